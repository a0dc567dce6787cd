#pragma once
// The settings room (settings/): the state text (this file), the counting
// scan's settings in it (scan_state_settings.h), the contrast (contrast.h)
// and the command-line options built on them (control_options,
// scan_options). It uses base/, text/, engine/ and lab/.
//
// The state text: every state of the window as one short text that a link
// (as its fragment), both programs' command lines (--state) and the export
// tool's options all understand, e.g.
//   anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both
// name=value pairs joined by "&", with the export tool's option names and
// value forms (control_settings.h). A name that the text leaves out keeps
// its start value, so the start state is the empty text. Flags take "on":
// alu2=on. thickness is the foil's thickness in mm as the thickness box
// shows it; with x10=on the slider stands at a tenth of its steps.
//
// Reading: the pairs may come in any order, each name at most once; values
// equal to the start value are accepted; numbers take a decimal point or a
// comma. The values are taken in the order of the settings (the material
// before the thickness, whose grid it gives). A text is refused, with one
// line that names the pair, for an unknown name, a name given twice, a word
// the setting does not know, a number outside its range or off its grid
// (voltage=35.05; thickness=0.0123 for aluminium's 0.01 mm steps), an
// energy scale off the energy axis, a pair without "=", an empty pair, a
// character that no name or value holds, a percent escape, or a text longer
// than kStateTextMaxLength.
//
// Printing: the names in the order of the settings, only the values that
// differ from the start state; numbers with a decimal point and without
// trailing zeros. Every state the window can reach prints to a text that
// reads back to the same state.
//
// The settings come in groups, each a table of its own read and printed by
// the same rules: the controls (control_settings.h), then the counting scan
// (scan_state_settings.h: scan, from, to, step, angle, gate, deadtime,
// seed), then the view's settings (lang=de|en, printed where given;
// contrast=normal|high, printed where high). StateSettings holds one member per group. A scan's
// settings are read after the controls (the foil's grid and the filter come from them) and refused where a name of the
// scan comes without scan=, where angle is missing from a voltage, current or thickness scan or given to an angle scan,
// and where CheckScan refuses the scan (its line, in the language asked for); every scan a text gives can be measured
// with its controls.
//
// The refusals are in the language asked for: German for the window and
// the page, English for the export tool; each is a whole sentence of the
// catalogue (po/), a pair's worded for a state text or for a command-line
// option as the user gave it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "engine/control_settings.h"
#include "engine/control_state.h"
#include "settings/contrast.h"
#include "settings/scan_state_settings.h"
#include "text/language.h"

namespace velmora {

// Longer texts are refused before they are looked at: a whole state takes
// less than 200 characters.
inline constexpr std::size_t kStateTextMaxLength = 1000;

// How the page arranges the window's controls: as the desktop window, or
// the compact arrangement for phones and upright tablets, blocks under the
// diagram at the screen's width (form/arrangement.h).
enum class Arrangement : std::uint8_t { Window, Compact };

// Everything a state text sets, one member per group of settings.
struct StateSettings {
  ControlState controls;
  std::optional<StateScan> scan = std::nullopt;  // none: the text names no scan
  // The view's settings: lang=de|en, the language of the texts; none: the
  // language the view chose itself (the system's or the browser's).
  std::optional<Language> language = std::nullopt;
  // contrast=normal|high: the colours of the window's surfaces and texts
  // (form/palette.h); the diagram is the same in both.
  Contrast contrast = Contrast::Normal;
  // size=fit: the page's window scaled up or down to fill the browser's
  // window; without it the page keeps the window's real size (scaled down
  // only where the browser is narrower). The desktop takes no notice.
  bool fitToWindow = false;
  // layout=compact|window: the page's arrangement, chosen by the user; none:
  // the page chooses it for the browser window's size. The desktop takes
  // no notice.
  std::optional<Arrangement> arrangement = std::nullopt;

  friend bool operator==(const StateSettings&, const StateSettings&) = default;
};

// One name=value pair, as a state text holds it or as a command-line option
// gave it; `option` is set for the latter ("--voltage 30"), so that a
// message names it the way the user wrote it.
struct StatePair {
  std::string name;
  std::string value;
  bool option = false;

  friend bool operator==(const StatePair&, const StatePair&) = default;
};

// The pairs of a text in the order written, each with a known name given
// once, and of the characters names and values are made of; their values
// are checked by SettingsFromPairs.
Result<std::vector<StatePair>> SplitStateText(std::string_view text, Language language);

// The settings that the pairs give, every name not among them at its start
// value; for a name given more than once the last pair counts.
Result<StateSettings> SettingsFromPairs(std::span<const StatePair> pairs, Language language);

// Whether the pair's value is one its setting takes, as far as the value
// alone can tell (the thickness's grid depends on the material, the energy
// scale on the axis, a scan's range on its kind: those SettingsFromPairs
// checks).
Result<void> CheckPairValue(const StatePair& pair, Language language);

// SplitStateText and SettingsFromPairs in one.
Result<StateSettings> ParseStateText(std::string_view text, Language language);

// The language a text's lang= pair chooses, where it holds one that reads;
// the rest of the text is not looked at, so that a view can choose its
// language before it says what else it did not understand.
std::optional<Language> LanguageInStateText(std::string_view text);

// The text of the settings: the empty text for the start state.
std::string PrintStateText(const StateSettings& settings);
std::string PrintStateText(const ControlState& controls);

// The control setting of that name; nullptr for none (also for the names of
// the other groups).
const SettingDescription* FindSetting(std::string_view name);

// The value of one control setting in a state: the enumerator, the units
// (the slider's position), 1 or 0 for on or off, the thickness slider's
// position.
int SettingValue(const ControlState& controls, Setting setting);

// The value of one control setting as a state text writes it ("Cu", "35.5",
// "0.02", "on"), with `decimalSeparator` in numbers.
std::string ControlSettingValue(const ControlState& controls, Setting setting, char decimalSeparator = '.');

// A whole number of units of 10^-decimals as a decimal number without
// trailing zeros: 355 with 1 decimal is "35.5", 350 is "35", 2 with 3 is
// "0.002".
std::string UnitsText(long units, int decimals, char decimalSeparator = '.');

}  // namespace velmora
