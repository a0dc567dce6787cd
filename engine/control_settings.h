#pragma once
// The settings of the window's controls, described once: for each its name
// (the export tool's option --<name> and its name in a state text), the words
// or the numbers it takes, the value the window starts with, and a line of
// help. The start state (ControlState's defaults), the slider ranges the
// engine relies on, the command-line options of both programs with their
// help, the state text's reader and printer, and the layout's initial
// control states (form/bindings.h checks them) all come from this table.
//
// Other groups of settings get tables of their own beside this one (the
// counting scan's: scan_state_settings.h); the state text reads and prints
// every group by the same rules (state_text.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/control_values.h"
#include "engine/material_data.h"

namespace velmora {

// The control settings, in the order in which a state text lists them and
// in which they are applied to the window: the material before the
// thickness (its grid depends on the material), the axis before the energy
// scale, the filter switch before the curve choice (switching the filter
// off chooses "Spektrum").
enum class Setting : std::uint8_t {
  Anode,
  Crystal,
  Axis,
  Voltage,
  Current,
  Filter,
  Material,
  Thickness,
  X10,
  Alu2,
  Curves,
  Scale
};

enum class ValueForm : std::uint8_t {
  Word,       // one of the setting's words
  Switch,     // on or off
  Decimal,    // a decimal number on a grid: a whole number of units of the
              // last decimal, from minimum to maximum units
  Thickness,  // the foil's thickness in mm, a whole number of steps of its
              // material (FoilStepDecimals): the slider's positions, or with
              // x10 ten times them
  ScanValue,  // a value of the quantity a counting scan steps (degrees, kV,
              // mA or mm), on that quantity's grid (lab/scan_settings.h)
  Seed,       // a whole number from 0 to 2^32 - 1
};

// The start value of a setting that has none: the settings of a scan when
// the state holds no scan, a seed that is not given.
inline constexpr int kNoStart = -1;

// A word a setting takes and the value it stands for (the enumerator, the
// energy scale, 1 for on and 0 for off).
struct SettingWord {
  std::string_view word;
  int value;
};

// The description of one setting of a group whose settings `Id` names.
template <class Id>
struct SettingDescriptionOf {
  Id setting;
  std::string_view name;
  ValueForm form;
  std::span<const SettingWord> words{};  // Word and Switch
  // Decimal: units of the last decimal (the slider's positions); Thickness:
  // the slider's positions.
  int minimum = 0;
  int maximum = 0;
  int decimals = 0;                // Decimal: digits after the point
  std::string_view unit{};         // Decimal: of the number, "" for a plain count
  int start = 0;                   // the start state's value, as `value` above or in units
  bool bareOption = false;         // the command-line option takes no value: --alu2 means alu2=on
  std::string_view metavar{};      // Decimal and Thickness: the option's value in the help
  std::string_view help{};         // one line, English, for --help
  std::string_view germanLabel{};  // the setting's name for the window's users
  std::string_view option{};       // the command-line option that gives it, where not --<name>
};

// The words of the anodes, crystals and foils: their symbols and names in
// the material records, in the records' order.
template <typename Record, std::size_t N, typename NameOf, typename ValueOf>
constexpr std::array<SettingWord, N> WordsOfRecords(const std::array<Record, N>& records, NameOf name, ValueOf value) {
  std::array<SettingWord, N> words{};
  for (std::size_t i = 0; i < N; ++i) words[i] = {name(records[i]), static_cast<int>(value(records[i]))};
  return words;
}

inline constexpr auto kAnodeWords = WordsOfRecords(
    kAnodeData, [](const AnodeData& a) { return a.symbol; }, [](const AnodeData& a) { return a.anode; });
inline constexpr auto kCrystalWords = WordsOfRecords(
    kCrystalData, [](const CrystalData& c) { return c.name; }, [](const CrystalData& c) { return c.crystal; });
inline constexpr auto kMaterialWords = WordsOfRecords(
    kFoilData, [](const FoilData& f) { return f.symbol; }, [](const FoilData& f) { return f.material; });

using SettingDescription = SettingDescriptionOf<Setting>;

// clang-format off
inline constexpr SettingWord kAxisWords[] = {
    {"angle", static_cast<int>(AxisMode::Angle)}, {"wavelength", static_cast<int>(AxisMode::Wavelength)},
    {"energy", static_cast<int>(AxisMode::Energy)}};
inline constexpr SettingWord kSwitchWords[] = {{"on", 1}, {"off", 0}};
inline constexpr SettingWord kCurveWords[] = {
    {"spectrum", static_cast<int>(CurveChoice::Spectrum)}, {"filter", static_cast<int>(CurveChoice::FilterCurve)},
    {"both", static_cast<int>(CurveChoice::FilterAndSpectrum)}, {"compare", static_cast<int>(CurveChoice::CompareSpectra)}};
inline constexpr SettingWord kScaleWords[] = {{"1", 1}, {"2", 2}};

inline constexpr std::array kControlSettings = {
    SettingDescription{.setting = Setting::Anode, .name = "anode", .form = ValueForm::Word, .words = kAnodeWords,
        .start = static_cast<int>(Anode::Molybdenum), .help = "anode material", .germanLabel = "Anode"},
    SettingDescription{.setting = Setting::Crystal, .name = "crystal", .form = ValueForm::Word, .words = kCrystalWords,
        .start = static_cast<int>(Crystal::LiF), .help = "analysing crystal", .germanLabel = "Drehkristall"},
    SettingDescription{.setting = Setting::Axis, .name = "axis", .form = ValueForm::Word, .words = kAxisWords,
        .start = static_cast<int>(AxisMode::Angle), .help = "x axis", .germanLabel = "x-Achse"},
    // The slider's positions are tenths of a kilovolt (x 100 V).
    SettingDescription{.setting = Setting::Voltage, .name = "voltage", .form = ValueForm::Decimal,
        .minimum = 100, .maximum = 1200, .decimals = 1, .unit = "kV", .start = 350, .metavar = "KV",
        .help = "anode voltage", .germanLabel = "Anodenspannung (kV)"},
    // The zoom along the y axis: position / 50.
    SettingDescription{.setting = Setting::Current, .name = "current", .form = ValueForm::Decimal,
        .minimum = 1, .maximum = 500, .start = 31, .metavar = "N",
        .help = "tube current slider (zoom along the y axis)", .germanLabel = "Röhrenstrom"},
    SettingDescription{.setting = Setting::Filter, .name = "filter", .form = ValueForm::Switch, .words = kSwitchWords,
        .start = 0, .help = "apply the filter foil", .germanLabel = "Filter anwenden"},
    SettingDescription{.setting = Setting::Material, .name = "material", .form = ValueForm::Word,
        .words = kMaterialWords, .start = static_cast<int>(FilterMaterial::Aluminium), .help = "filter foil",
        .germanLabel = "Folie"},
    SettingDescription{.setting = Setting::Thickness, .name = "thickness", .form = ValueForm::Thickness,
        .minimum = 0, .maximum = 500, .start = 5, .metavar = "MM", .help = "foil thickness in mm",
        .germanLabel = "Dicke der Folie (mm)"},
    SettingDescription{.setting = Setting::X10, .name = "x10", .form = ValueForm::Switch, .words = kSwitchWords,
        .start = 0, .bareOption = true, .help = "\"X10\": the thickness slider counts in tens",
        .germanLabel = "X10"},
    SettingDescription{.setting = Setting::Alu2, .name = "alu2", .form = ValueForm::Switch, .words = kSwitchWords,
        .start = 0, .bareOption = true, .help = "\"+ 2mm Alu\": 2 mm of aluminium added to the copper foil",
        .germanLabel = "2 mm Aluminium zur Kupferfolie"},
    SettingDescription{.setting = Setting::Curves, .name = "curves", .form = ValueForm::Word, .words = kCurveWords,
        .start = static_cast<int>(CurveChoice::Spectrum), .help = "curves drawn with the filter on",
        .germanLabel = "Kurven-Auswahl"},
    SettingDescription{.setting = Setting::Scale, .name = "scale", .form = ValueForm::Word, .words = kScaleWords,
        .start = 1, .help = "energy scale, only with the energy axis", .germanLabel = "Energie-Skalierung"},
};
// clang-format on

// Each setting stands at the place of its enumerator.
constexpr bool SettingsFollowTheirOrder() {
  for (std::size_t i = 0; i < kControlSettings.size(); ++i) {
    if (static_cast<std::size_t>(kControlSettings[i].setting) != i) return false;
  }
  return true;
}
static_assert(SettingsFollowTheirOrder(), "kControlSettings must list the settings in the order of Setting");

constexpr const SettingDescription& DescriptionOf(Setting setting) {
  return kControlSettings[static_cast<std::size_t>(setting)];
}

constexpr int StartOf(Setting setting) { return DescriptionOf(setting).start; }

// Each start value is one the setting takes: a word's value, a number
// within the range.
constexpr bool StartValuesAreValid() {
  for (const SettingDescription& d : kControlSettings) {
    bool valid = false;
    switch (d.form) {
      case ValueForm::Word:
      case ValueForm::Switch:
        for (const SettingWord& w : d.words) valid = valid || w.value == d.start;
        break;
      case ValueForm::Decimal:
      case ValueForm::Thickness: valid = d.start >= d.minimum && d.start <= d.maximum; break;
      case ValueForm::ScanValue:
      case ValueForm::Seed: break;  // not a control's
    }
    if (!valid) return false;
  }
  return true;
}
static_assert(StartValuesAreValid(), "every start value must be one its setting takes");

// One step of the foil-thickness slider, in millimetres: 10^-decimals, that
// is 0.01 mm for beryllium and aluminium and 0.001 mm for the other foils.
constexpr int FoilStepDecimals(FilterMaterial material) { return FoilDataOf(material).thicknessStepDecimals; }

}  // namespace velmora
