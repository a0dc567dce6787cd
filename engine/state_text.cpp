/*
 * Turns a text such as anode=Cu&voltage=35.5 into checked settings and prints settings back as
 * such a text, with refusals worded in German or English. Reading has two stages: SplitStateText
 * cuts the text into pairs and checks characters, names and repeats, then SettingsFromPairs sorts
 * the pairs by table place and hands them to the readers of three groups: controls, scan and view.
 * The groups run in that order because the scan is checked against the controls already read.
 * Numbers travel as whole counts of their smallest step, so ranges and grids are compared without
 * rounding. Printing walks the same tables and leaves out most settings that stand at their start
 * value.
 */
#include "engine/state_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "engine/csv_dialect.h"
#include "engine/language_choice.h"
#include "engine/text_catalogue.h"

namespace velmora {
namespace {

using Refusal = Result<StateSettings>;

// --- Numbers ---

// A non-negative decimal number as an exact count of units of 10^-decimals:
// "35.5" with 1 decimal gives 355. A point or a comma separates the
// decimals. Refuses anything finer than the unit, signs, exponents, a
// separator without digits after it, and more than six digits before it.
std::optional<std::int64_t> DecimalUnits(std::string_view text, int decimals) {
  // Only the first separator splits the text. A second one stays in the fraction and fails the
  // digit test, so "1.2.3" and "1,234.5" are refused instead of being read as thousands.
  const std::size_t separator = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, separator);
  std::string_view fraction = separator == std::string_view::npos ? std::string_view{} : text.substr(separator + 1);
  // Catches the empty text and a lone separator. A number without digits before the separator
  // passes: ".5" with 1 decimal gives 5.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  // Leading zeros count towards the six digits. The limit keeps the result below 10^12 with six
  // decimals, so the sum in 64 bits cannot overflow.
  if (whole.size() > 6) return std::nullopt;
  const auto allDigits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!allDigits(whole) || !allDigits(fraction)) return std::nullopt;
  if (separator != std::string_view::npos && fraction.empty()) return std::nullopt;  // "35."
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  // Measured after the trailing zeros are gone, so with 1 decimal "35.50" passes as 355 while
  // "35.05" is refused. Nothing is ever rounded to the grid.
  if (static_cast<int>(fraction.size()) > decimals) return std::nullopt;
  assert(decimals <= 6 && "six digits before the separator and six after fit");
  std::int64_t units = 0;
  for (char c : whole) units = units * 10 + (c - '0');
  // Runs over the decimals of the unit, not the digits given, and fills up with zeros: "35" with 1
  // decimal becomes 350, the same count as "35.0".
  for (int i = 0; i < decimals; ++i) {
    units = units * 10 + (i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0);
  }
  return units;
}

// --- Quoting the user's text in a message ---

// The text as a message shows it: on one line, in plain ASCII (the state
// text's own characters are ASCII; anything else shows as '?'), and cut
// short after 40 characters.
std::string Quoted(std::string_view text, Language language) {
  constexpr std::size_t kShown = 40;
  std::string shown;
  for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    shown += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  }
  if (text.size() > kShown) shown += language == Language::German ? "…" : "...";
  return language == Language::German ? "»" + shown + "«" : "'" + shown + "'";
}

// Names one byte so that it can be seen in a message: a space by its word, visible ASCII in
// quotes, and the rest by number, so a tab reads 0x09. A letter outside ASCII is named by the
// single byte that was refused.
std::string CharacterName(char c, Language language) {
  const unsigned char byte = static_cast<unsigned char>(c);
  if (c == ' ') return language == Language::German ? "ein Leerzeichen" : "a space";
  if (byte > 0x20 && byte < 0x7f) {
    return (language == Language::German ? "das Zeichen " : "the character ") +
           Quoted(std::string_view(&c, 1), language);
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02x", byte);
  return (language == Language::German ? "das Byte " : "the byte ") + std::string(hex);
}

// The command-line option that gives a setting: --<name>, or the one its
// description names (--dead-time for deadtime).
std::string OptionOf(std::string_view name);

// How the user gave a pair: "voltage=35.05" in a state text, "--voltage
// 35.05" on the command line.
std::string Given(const StatePair& pair) {
  // An option without a value is shown without the blank after it, while a pair of a state text
  // keeps its "=" even when the value is empty.
  return pair.option ? OptionOf(pair.name) + (pair.value.empty() ? "" : " " + pair.value)
                     : pair.name + "=" + pair.value;
}

// The German line about a pair: what was not understood, and why.
std::string GermanAbout(std::string_view given, std::string_view why) {
  return "Einstellung " + Quoted(given, Language::German) + " nicht verstanden – " + std::string(why) + ".";
}

std::string GermanAboutText(std::string_view why) { return "Einstellung nicht verstanden – " + std::string(why) + "."; }

// --- What a setting accepts ---

template <class Description>
std::string WordList(const Description& d, Language language) {
  // Three words a, b and c come out as "a|b|c" in English and as "a, b oder c" in German; the
  // German "oder" stands before the last word only.
  std::string out;
  for (std::size_t i = 0; i < d.words.size(); ++i) {
    if (i > 0) out += language == Language::English ? "|" : i + 1 == d.words.size() ? " oder " : ", ";
    out += d.words[i].word;
  }
  return out;
}

// Describes the range of settings written as a number. Words and switches are described by
// WordList and the thickness by AcceptedThickness, because its steps depend on the material;
// neither form should be passed in here.
template <class Description>
std::string Accepted(const Description& d, Language language) {
  const bool german = language == Language::German;
  if (d.form == ValueForm::ScanValue) {
    return german ? "eine Zahl in Grad, kV, mA oder mm, je nach Messung"
                  : "a number in degrees, kV, mA or mm, as the scan's kind has it";
  }
  if (d.form == ValueForm::Seed) {
    const std::string most = std::to_string(UINT32_MAX);
    return german ? "eine ganze Zahl von 0 bis " + most : "a whole number from 0 to " + most;
  }
  const char separator = DecimalSeparator(language);
  const std::string from = UnitsText(d.minimum, d.decimals, separator);
  const std::string to = UnitsText(d.maximum, d.decimals, separator);
  if (d.decimals == 0) {
    return language == Language::German ? "eine ganze Zahl von " + from + " bis " + to
                                        : "a whole number from " + from + " to " + to;
  }
  // One unit is the smallest step the reader takes, so the text follows from the table: with 1
  // decimal it reads 0.1, or 0,1 where the language has a comma.
  const std::string step = UnitsText(1, d.decimals, separator);
  return language == Language::German ? "von " + from + " bis " + to + " in Schritten von " + step
                                      : std::string(d.unit) + " from " + from + " to " + to + " in steps of " + step;
}

// What the thickness takes for the material: whole steps of the material,
// up to the slider's end, or with "X10" whole tens of steps up to ten times
// that. `x10` is empty where the text does not say.
std::string AcceptedThickness(FilterMaterial material, std::optional<bool> x10, Language language) {
  // The slider's maximum is a count of steps, the same for every material; only the decimals turn
  // it into millimetres. With 2 decimals, for example, a maximum of 100 steps would read 1 mm, or
  // 10 mm with "X10", and the step would grow from 0.01 to 0.1.
  const SettingDescription& d = DescriptionOf(Setting::Thickness);
  const int decimals = FoilStepDecimals(material);
  const char separator = DecimalSeparator(language);
  const std::string step = UnitsText(1, decimals, separator);
  const std::string limit = UnitsText(d.maximum, decimals, separator);
  const std::string step10 = UnitsText(10, decimals, separator);
  const std::string limit10 = UnitsText(10L * d.maximum, decimals, separator);
  if (language == Language::German) {
    if (x10 == true) return "mit x10 für diese Folie ein Vielfaches von " + step10 + " mm bis " + limit10 + " mm";
    if (x10 == false) return "ohne x10 für diese Folie ein Vielfaches von " + step + " mm bis " + limit + " mm";
    return "für diese Folie ein Vielfaches von " + step + " mm bis " + limit + " mm, oder von " + step10 + " mm bis " +
           limit10 + " mm";
  }
  if (x10 == true) return "for this material with x10 a multiple of " + step10 + " mm up to " + limit10 + " mm";
  if (x10 == false) return "for this material without x10 a multiple of " + step + " mm up to " + limit + " mm";
  return "for this material a multiple of " + step + " mm up to " + limit + " mm, or a multiple of ten steps up to " +
         limit10 + " mm";
}

// The line about a value the setting does not take.
template <class Description>
std::string BadValue(const StatePair& pair, const Description& d, const std::string& accepted,
                     const std::string& acceptedGerman, Language language) {
  // Takes the accepted values in both languages, since the sentence around them differs. For an
  // option the English line names the option and quotes the value alone; for a state text it
  // quotes the whole pair.
  if (language == Language::German) return GermanAbout(Given(pair), std::string(d.germanLabel) + ": " + acceptedGerman);
  if (pair.option) return OptionOf(pair.name) + " accepts " + accepted + ", not " + Quoted(pair.value, language);
  return Quoted(Given(pair), language) + ": " + pair.name + " accepts " + accepted;
}

// --- The groups of settings ---

// The pair of each setting of a group, by the setting's place in its table;
// nullptr where the text leaves the setting out.
using GivenPairs = std::vector<const StatePair*>;

// A group of settings: the names in its table, how its member of
// StateSettings is read from the pairs given (in the order of the table,
// refusing what does not fit), and how it is printed.
struct SettingGroup {
  // Number of names in the table, and so the length of the GivenPairs that `read` receives;
  // `nameAt` takes indexes below it and checks nothing.
  std::size_t size;
  std::string_view (*nameAt)(std::size_t index);
  // May have changed part of `into` by the time it refuses, so a caller must drop the settings
  // after a failure, as SettingsFromPairs does. It may rely on the groups before it in kGroups
  // having been read.
  Result<void> (*read)(const GivenPairs& given, Language language, StateSettings& into);
  // Appends to what earlier groups have printed, and must write names and values that `read` takes
  // back.
  void (*print)(const StateSettings& settings, std::string& text);
};

// The table is a template argument, so each table gets a plain function of its own that fits the
// pointer in SettingGroup although the element types differ.
template <const auto& kTable>
std::string_view NameIn(std::size_t index) {
  return kTable[index].name;
}

// The value a setting's text stands for: a word's value, or units.
template <class Description>
Result<int> ReadValue(const StatePair& pair, const Description& d, Language language) {
  // Used for both control and scan settings. The int returned has already been matched to a word
  // of the table or to the range, which lets the callers cast it to an enum without a further
  // check.
  switch (d.form) {
    case ValueForm::Word:
    case ValueForm::Switch:
      for (const SettingWord& w : d.words) {
        // The comparison is exact, so upper and lower case matter: where the table says Cu, "cu"
        // is refused.
        if (w.word == pair.value) return Result<int>::Success(w.value);
      }
      return Result<int>::Failure(
          BadValue(pair, d, WordList(d, Language::English), WordList(d, Language::German), language));
    case ValueForm::Decimal: {
      const std::optional<std::int64_t> units = DecimalUnits(pair.value, d.decimals);
      // Compared in 64 bits before narrowing. The largest number DecimalUnits can return does not
      // fit an int, so the range test has to come before the cast.
      if (units && *units >= d.minimum && *units <= d.maximum) return Result<int>::Success(static_cast<int>(*units));
      return Result<int>::Failure(
          BadValue(pair, d, Accepted(d, Language::English), Accepted(d, Language::German), language));
    }
    case ValueForm::Thickness:  // read with its material, by the group
    case ValueForm::ScanValue:  // read with the scan's kind, by the group
    case ValueForm::Seed: break;
  }
  // These three forms need more than their description to be read. A call with one of them stops a
  // debug build, and otherwise still ends in a refusal rather than a made-up value.
  assert(false && "read by its group");
  return Result<int>::Failure(std::string(d.name));
}

}  // namespace

// Brings every control to an int in the same coding as the words' values and the start values in
// the table: enums by their number, switches as 1 or 0, sliders by position. SetControlValue is
// the reverse, so a new setting needs its case in both.
int SettingValue(const ControlState& s, Setting setting) {
  switch (setting) {
    case Setting::Anode: return static_cast<int>(s.anode);
    case Setting::Crystal: return static_cast<int>(s.crystal);
    case Setting::Axis: return static_cast<int>(s.axis);
    case Setting::Voltage: return s.voltagePosition;
    case Setting::Current: return s.currentPosition;
    case Setting::Filter: return s.filterOn ? 1 : 0;
    case Setting::Material: return static_cast<int>(s.material);
    case Setting::Thickness: return s.thicknessPosition;
    case Setting::X10: return s.thicknessTimes10 ? 1 : 0;
    case Setting::Alu2: return s.plusTwoMmAluminium ? 1 : 0;
    case Setting::Curves: return static_cast<int>(s.curves);
    case Setting::Scale: return s.energyScale;
  }
  return 0;
}

namespace {

// Stores the value without checking it; ReadControls passes only what ReadValue has accepted.
// Casting an unchecked number here could give an enum value that has no name.
void SetControlValue(ControlState& s, Setting setting, int value) {
  switch (setting) {
    case Setting::Anode: s.anode = static_cast<Anode>(value); break;
    case Setting::Crystal: s.crystal = static_cast<Crystal>(value); break;
    case Setting::Axis: s.axis = static_cast<AxisMode>(value); break;
    case Setting::Voltage: s.voltagePosition = value; break;
    case Setting::Current: s.currentPosition = value; break;
    case Setting::Filter: s.filterOn = value != 0; break;
    case Setting::Material: s.material = static_cast<FilterMaterial>(value); break;
    case Setting::Thickness: s.thicknessPosition = value; break;
    case Setting::X10: s.thicknessTimes10 = value != 0; break;
    case Setting::Alu2: s.plusTwoMmAluminium = value != 0; break;
    case Setting::Curves: s.curves = static_cast<CurveChoice>(value); break;
    case Setting::Scale: s.energyScale = value; break;
  }
}

// The thickness in the material's steps: the slider's position, and with
// "X10" ten times it.
long ThicknessSteps(const ControlState& s) { return s.thicknessPosition * (s.thicknessTimes10 ? 10L : 1L); }

// Changes only the settings that were given, so those left out keep what `into` held before the
// call. The order of the pairs in the text plays no part, because the loop follows the table.
Result<void> ReadControls(const GivenPairs& given, Language language, StateSettings& into) {
  ControlState& s = into.controls;
  // `given` is filled by place in the table but looked up here by the enum's number. The table
  // must therefore list its settings in the order of the enum, or values would be read with
  // another setting's description.
  const auto pairOf = [&](Setting setting) { return given[static_cast<std::size_t>(setting)]; };
  // Every setting but the thickness in the order of the table; the
  // thickness once its material and "X10" are known.
  for (const SettingDescription& d : kControlSettings) {
    const StatePair* pair = pairOf(d.setting);
    if (pair == nullptr || d.form == ValueForm::Thickness) continue;
    const Result<int> value = ReadValue(*pair, d, language);
    if (!value) return Result<void>::Failure(value.Error());
    SetControlValue(s, d.setting, value.Value());
  }
  if (const StatePair* pair = pairOf(Setting::Thickness)) {
    const SettingDescription& d = DescriptionOf(Setting::Thickness);
    // Three states matter below: on, off, and not said. The switch itself was set in the loop
    // above, so it holds the given value by now.
    const std::optional<bool> x10 =
        pairOf(Setting::X10) != nullptr ? std::optional<bool>(s.thicknessTimes10) : std::nullopt;
    // Counts steps of the material chosen in this same text, or of the one already in the state if
    // none is given. The same number can fit one foil and be too fine for another.
    const std::optional<std::int64_t> steps = DecimalUnits(pair->value, FoilStepDecimals(s.material));
    std::optional<int> position;
    bool times10 = false;
    // An empty x10 differs from both true and false, so both branches are open and the plain one
    // is tried first. Supposing a maximum of 100: 50 steps give position 50; 250 give position 25
    // with "X10"; 255 are refused. With x10=on, 50 steps give position 5.
    if (steps && x10 != true && *steps <= d.maximum) {
      position = static_cast<int>(*steps);
    } else if (steps && x10 != false && *steps % 10 == 0 && *steps / 10 <= d.maximum) {
      // "X10": from the command line's --thickness without it, too.
      position = static_cast<int>(*steps / 10);
      times10 = true;
    }
    if (!position) {
      return Result<void>::Failure(BadValue(*pair, d, AcceptedThickness(s.material, x10, Language::English),
                                            AcceptedThickness(s.material, x10, Language::German), language));
    }
    // Position and switch are set together, since the thickness is their product: changing one
    // without the other would change it tenfold.
    s.thicknessPosition = *position;
    s.thicknessTimes10 = times10;
  }
  // The energy scale can be set on the energy axis only; elsewhere it is 1.
  if (const StatePair* pair = pairOf(Setting::Scale);
      pair != nullptr && s.energyScale != 1 && s.axis != AxisMode::Energy) {
    // Reached only for a scale other than 1 away from the energy axis; scale=1 is accepted with
    // every axis. The test comes after the loop, when both the scale and the axis are known.
    if (language == Language::German) {
      return Result<void>::Failure(GermanAbout(Given(*pair), "die Energie-Skalierung gibt es nur mit axis=energy"));
    }
    if (pair->option) return Result<void>::Failure("--scale applies to the energy axis only; add --axis energy");
    return Result<void>::Failure(Quoted(Given(*pair), language) +
                                 ": scale applies to the energy axis only; add axis=energy");
  }
  return Result<void>::Success();
}

// The "&" depends on the text already there, so pairs join correctly across groups too. Nothing is
// escaped: names and values must consist of characters that IsTextCharacter accepts, or the text
// could not be read back.
void AppendPair(std::string& text, std::string_view name, const std::string& value) {
  if (!text.empty()) text += '&';
  text += name;
  text += '=';
  text += value;
}

void PrintControls(const StateSettings& settings, std::string& text) {
  const ControlState& s = settings.controls;
  for (const SettingDescription& d : kControlSettings) {
    // The thickness is judged by its slider position alone. If that stands at its start while
    // "X10" is on, only x10=on is printed, and reading it sets the switch and leaves the position
    // as it was.
    if (SettingValue(s, d.setting) == d.start) continue;
    AppendPair(text, d.name, ControlSettingValue(s, d.setting));
  }
}

// --- The counting scan ---

const ScanSettingDescription* FindScanSetting(std::string_view name) {
  for (const ScanSettingDescription& d : kScanStateSettings) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

// A number of the scanned quantity, as the text writes it (a decimal point
// or comma, at most six decimals); whether it lies on the quantity's grid
// and within its range CheckScan says, with the scan's kind.
Result<double> ReadScanValue(const StatePair& pair, const ScanSettingDescription& d, Language language) {
  // Finer than the kind of scan may allow. The kind can still be unknown when a single pair is
  // checked, so the number is taken as it is and fitted to the grid later.
  constexpr int kDecimals = 6;
  const std::optional<std::int64_t> units = DecimalUnits(pair.value, kDecimals);
  if (!units) {
    return Result<double>::Failure(
        BadValue(pair, d, Accepted(d, Language::English), Accepted(d, Language::German), language));
  }
  // Both exact, so the quotient is the double nearest to the decimal.
  return Result<double>::Success(static_cast<double>(*units) / 1e6);
}

// A seed: digits only, 0 to 2^32 - 1.
Result<std::uint32_t> ReadSeed(const StatePair& pair, const ScanSettingDescription& d, Language language) {
  const std::string& text = pair.value;
  // Ten digits at most keep std::stoull from throwing, as 9999999999 fits its type. The comparison
  // after it then refuses 4294967296 and above. Leading zeros count as digits, so eleven zeros are
  // refused.
  const bool digits = !text.empty() && text.size() <= 10 &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || std::stoull(text) > UINT32_MAX) {
    return Result<std::uint32_t>::Failure(
        BadValue(pair, d, Accepted(d, Language::English), Accepted(d, Language::German), language));
  }
  return Result<std::uint32_t>::Success(static_cast<std::uint32_t>(std::stoull(text)));
}

// The line about a name of the scan given without scan=.
std::string NeedsScan(const StatePair& pair, Language language) {
  const std::string kinds = WordList(DescriptionOf(ScanSetting::Kind), language);
  if (language == Language::German) {
    return GermanAbout(Given(pair), "das gibt es nur zusammen mit scan=" + kinds);
  }
  if (pair.option) return OptionOf(pair.name) + " needs a scan: --scan KIND:FROM:TO:STEP";
  return Quoted(Given(pair), language) + ": " + pair.name + " needs a scan: scan=" + kinds;
}

// The line about the crystal angle given to an angle scan, or missing from
// another scan (`pair` is then the scan's kind).
std::string AngleDoesNotFit(const StatePair& pair, bool given, Language language) {
  if (language == Language::German) {
    return GermanAbout(Given(pair), given ? "der Kristallwinkel steht nur bei einer Messung über Spannung, Strom oder "
                                            "Dicke fest; eine Winkelmessung fährt ihn durch"
                                          : "bei dieser Messung steht der Kristall fest: dazu gehört sein Winkel, "
                                            "etwa angle=10.14");
  }
  const std::string example = pair.option ? OptionOf("angle") + " 10.14" : "angle=10.14";
  const std::string what =
      given ? "the crystal angle is fixed in voltage, current and thickness scans only; an angle scan steps it"
            : "the crystal stands still in a " + pair.value + " scan; give its Bragg angle, e.g. " + example;
  return (pair.option ? Given(pair) : Quoted(Given(pair), language)) + ": " + what;
}

// Needs the controls already read into `into`, because CheckScan judges the scan together with
// them. The scan is built in a local value and stored only after all checks, so a refused scan
// leaves `into` as it was.
Result<void> ReadScan(const GivenPairs& given, Language language, StateSettings& into) {
  const auto pairOf = [&](ScanSetting setting) { return given[static_cast<std::size_t>(setting)]; };
  const StatePair* kindPair = pairOf(ScanSetting::Kind);
  if (kindPair == nullptr) {
    // Without a kind, any other scan setting is refused rather than ignored. The message names the
    // first one in the order of the table, which need not be the first in the text.
    for (const ScanSettingDescription& d : kScanStateSettings) {
      if (const StatePair* pair = pairOf(d.setting)) return Result<void>::Failure(NeedsScan(*pair, language));
    }
    into.scan.reset();
    return Result<void>::Success();
  }
  StateScan scan;
  ScanSettings& s = scan.settings;
  for (const ScanSettingDescription& d : kScanStateSettings) {
    const StatePair* pair = pairOf(d.setting);
    if (pair == nullptr) continue;
    if (d.form == ValueForm::ScanValue) {
      const Result<double> value = ReadScanValue(*pair, d, language);
      if (!value) return Result<void>::Failure(value.Error());
      (d.setting == ScanSetting::From ? s.from : d.setting == ScanSetting::To ? s.to : s.step) = value.Value();
    } else if (d.form == ValueForm::Seed) {
      const Result<std::uint32_t> seed = ReadSeed(*pair, d, language);
      if (!seed) return Result<void>::Failure(seed.Error());
      s.seed = seed.Value();
      // Remembered apart from the number, because a seed equal to the start value cannot otherwise
      // be told from none; PrintScan writes the seed only if this is set.
      scan.seedGiven = true;
    } else {
      const Result<int> value = ReadValue(*pair, d, language);
      if (!value) return Result<void>::Failure(value.Error());
      switch (d.setting) {
        case ScanSetting::Kind: s.kind = static_cast<ScanKind>(value.Value()); break;
        // ReadValue returns hundredths of a degree here, so 10.14 arrives as 1014; the gate time
        // below comes in tenths of a second. The divisors must match the decimals in the table and
        // the factors in PrintScan.
        case ScanSetting::Angle: s.angleDegrees = value.Value() / 100.0; break;
        case ScanSetting::Gate: s.gateTimeS = value.Value() / 10.0; break;
        case ScanSetting::DeadTime: s.deadTime = value.Value() != 0; break;
        default: assert(false && "a setting of the scan"); break;
      }
    }
  }
  const StatePair* anglePair = pairOf(ScanSetting::Angle);
  // True in exactly two cases: an angle scan with a fixed angle, or another scan without one. An
  // angle scan without it gives true != true and passes.
  if ((s.kind == ScanKind::Angle) != (anglePair == nullptr)) {
    return Result<void>::Failure(anglePair != nullptr ? AngleDoesNotFit(*anglePair, true, language)
                                                      : AngleDoesNotFit(*kindPair, false, language));
  }
  const Result<Scan> checked = CheckScan(into.controls, s, language);
  if (!checked) return Result<void>::Failure(checked.Error());
  s = checked.Value().settings;  // the same values, as their grids give them
  into.scan = scan;
  return Result<void>::Success();
}

// A value of the scanned quantity as the state text writes it: its grid's
// decimals, without trailing zeros.
std::string ScanValueText(double value, const ScanQuantityGrid& grid) {
  // The value times the scale can land just beside the whole number, as 0.29 * 100 gives slightly
  // less than 29. Rounding restores 29, where cutting off would print 28.
  long scale = 1;
  for (int i = 0; i < grid.decimals; ++i) scale *= 10;
  return UnitsText(std::lround(value * scale), grid.decimals);
}

// From, to, step and gate time are left out where they equal a default ScanSettings, which is also
// what ReadScan starts from. The kind is printed for every scan, since no other name of the scan
// is accepted without it.
void PrintScan(const StateSettings& settings, std::string& text) {
  if (!settings.scan) return;
  const ScanSettings& s = settings.scan->settings;
  assert(CheckScan(settings.controls, s).Ok() && "a scan that can be measured");
  // The decimals of from, to and step depend on the kind of scan and, through the material, on the
  // foil.
  const ScanQuantityGrid grid = GridOf(s.kind, settings.controls.material);
  const ScanSettings start;
  for (const ScanSettingDescription& d : kScanStateSettings) {
    switch (d.setting) {
      case ScanSetting::Kind:
        for (const SettingWord& w : d.words) {
          if (w.value == static_cast<int>(s.kind)) AppendPair(text, d.name, std::string(w.word));
        }
        break;
      case ScanSetting::From:
        if (s.from != start.from) AppendPair(text, d.name, ScanValueText(s.from, grid));
        break;
      case ScanSetting::To:
        if (s.to != start.to) AppendPair(text, d.name, ScanValueText(s.to, grid));
        break;
      case ScanSetting::Step:
        if (s.step != start.step) AppendPair(text, d.name, ScanValueText(s.step, grid));
        break;
      case ScanSetting::Angle:
        // Written even if it equals the start value, because ReadScan refuses a scan of this kind
        // without an angle. An angle scan must not carry it, for the opposite reason.
        if (s.kind != ScanKind::Angle) AppendPair(text, d.name, UnitsText(std::lround(s.angleDegrees * 100), 2));
        break;
      case ScanSetting::Gate:
        if (s.gateTimeS != start.gateTimeS) AppendPair(text, d.name, UnitsText(std::lround(s.gateTimeS * 10), 1));
        break;
      case ScanSetting::DeadTime:
        if (s.deadTime) AppendPair(text, d.name, "on");
        break;
      case ScanSetting::Seed:
        if (settings.scan->seedGiven) AppendPair(text, d.name, std::to_string(s.seed));
        break;
    }
  }
}

// --- The view's settings ---

// How the view shows the state, not the state itself: the language of its
// texts (engine/language_choice.h), printed where it was given, and the
// contrast of its colours (engine/contrast.h), printed where it is high.
struct ViewSetting {
  // A name is all the table needs: there are only two settings, and each has its own reader for
  // its words.
  std::string_view name;
};
constexpr std::array<ViewSetting, 2> kViewSettings = {{{"lang"}, {"contrast"}}};
// Places in kViewSettings, and so in the pairs given to ReadView as well. Whoever reorders the
// table must change both numbers with it.
constexpr std::size_t kLanguageSetting = 0;
constexpr std::size_t kContrastSetting = 1;

constexpr std::string_view kNoLanguage = Msg("die Sprache ist de oder en");
constexpr std::string_view kNoContrast = Msg("der Kontrast ist normal oder high");

// Two languages meet here: `language` is the one a refusal is written in, the result is the one
// the pair asks for.
Result<Language> ReadLanguage(const StatePair& pair, Language language) {
  if (const std::optional<Language> chosen = LanguageOfWord(pair.value)) return Result<Language>::Success(*chosen);
  return Result<Language>::Failure(language == Language::German
                                       ? GermanAbout(Given(pair), Text(language, kNoLanguage))
                                       : Quoted(Given(pair), language) + ": the language is de or en");
}

Result<Contrast> ReadContrast(const StatePair& pair, Language language) {
  if (const std::optional<Contrast> chosen = ContrastOfWord(pair.value)) return Result<Contrast>::Success(*chosen);
  return Result<Contrast>::Failure(language == Language::German
                                       ? GermanAbout(Given(pair), Text(language, kNoContrast))
                                       : Quoted(Given(pair), language) + ": the contrast is normal or high");
}

// A text without lang leaves the language unset instead of choosing one, so that PrintView can
// tell a chosen language from none.
Result<void> ReadView(const GivenPairs& given, Language language, StateSettings& into) {
  if (const StatePair* pair = given[kLanguageSetting]) {
    const Result<Language> chosen = ReadLanguage(*pair, language);
    if (!chosen) return Result<void>::Failure(chosen.Error());
    into.language = chosen.Value();
  }
  if (const StatePair* pair = given[kContrastSetting]) {
    const Result<Contrast> chosen = ReadContrast(*pair, language);
    if (!chosen) return Result<void>::Failure(chosen.Error());
    into.contrast = chosen.Value();
  }
  return Result<void>::Success();
}

void PrintView(const StateSettings& settings, std::string& text) {
  if (settings.language) {
    AppendPair(text, kViewSettings[kLanguageSetting].name, std::string(WordOf(*settings.language)));
  }
  // contrast=normal is accepted on reading but not printed again, unlike a given language, which
  // is printed whichever it is.
  if (settings.contrast != Contrast::Normal) {
    AppendPair(text, kViewSettings[kContrastSetting].name, std::string(WordOf(settings.contrast)));
  }
}

// --- All groups ---

const std::array<SettingGroup, 3> kGroups = {{
    {kControlSettings.size(), NameIn<kControlSettings>, ReadControls, PrintControls},
    {kScanStateSettings.size(), NameIn<kScanStateSettings>, ReadScan, PrintScan},
    {kViewSettings.size(), NameIn<kViewSettings>, ReadView, PrintView},
}};

// The group and the place in it of a setting's name.
struct Place {
  std::size_t group;
  std::size_t index;
};

// Searches the groups in order and stops at the first match, so a name must occur in one table
// only; a second setting of that name could never be reached.
std::optional<Place> PlaceOf(std::string_view name) {
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    for (std::size_t i = 0; i < kGroups[g].size; ++i) {
      if (kGroups[g].nameAt(i) == name) return Place{g, i};
    }
  }
  return std::nullopt;
}

// Defined down here because it needs the scan's table, and declared above for the messages.
// Control and view settings take "--" and their name; only a scan setting can bring an option of
// its own.
std::string OptionOf(std::string_view name) {
  const ScanSettingDescription* scan = FindScanSetting(name);
  return scan != nullptr && !scan->option.empty() ? std::string(scan->option) : "--" + std::string(name);
}

// The characters of names (lower-case letters and digits) and values
// (letters, digits, a decimal point or comma).
bool IsTextCharacter(char c) {
  // The "=" is missing on purpose: SplitStateText lets the first one through by its position.
  // Fixed ASCII ranges keep the answer independent of the locale, and a minus sign is refused here
  // before a number is read.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == ',';
}

}  // namespace

std::string UnitsText(long units, int decimals, char decimalSeparator) {
  assert(units >= 0 && decimals >= 0 && "a count of units, not negative");
  std::string text = FormatFixedUnits(units, decimals, decimalSeparator);
  // Without this return, the loop below would eat zeros of the whole number and turn 100 into 10
  // and then 1.
  if (decimals == 0) return text;
  while (text.back() == '0') text.pop_back();
  // The loop stops at the separator, which goes too if no decimal is left: 350 units with 1
  // decimal go from 35.0 over "35." to 35, and 0 ends as a single 0.
  if (text.back() == decimalSeparator) text.pop_back();
  return text;
}

const SettingDescription* FindSetting(std::string_view name) {
  for (const SettingDescription& d : kControlSettings) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

std::string ControlSettingValue(const ControlState& s, Setting setting, char decimalSeparator) {
  const SettingDescription& d = DescriptionOf(setting);
  const int value = SettingValue(s, setting);
  switch (d.form) {
    case ValueForm::Word:
    case ValueForm::Switch:
      for (const SettingWord& w : d.words) {
        if (w.value == value) return std::string(w.word);
      }
      break;
    case ValueForm::Decimal: return UnitsText(value, d.decimals, decimalSeparator);
    // Prints the real thickness, not the slider's position: position 25 with "X10" is 250 steps,
    // which reads 2.5 with 2 decimals.
    case ValueForm::Thickness: return UnitsText(ThicknessSteps(s), FoilStepDecimals(s.material), decimalSeparator);
    case ValueForm::ScanValue:
    case ValueForm::Seed: break;  // not a control's
  }
  assert(false && "every value of a state has its word");
  return {};
}

// Checks everything that can be judged without the values' meaning and stops at the first problem.
// An empty text is valid and gives no pairs. The pairs hold their own copies of names and values,
// so they may outlive `text`.
Result<std::vector<StatePair>> SplitStateText(std::string_view text, Language language) {
  using Split = Result<std::vector<StatePair>>;
  const bool german = language == Language::German;
  // Comes before any splitting, so the work done on one text is bounded.
  if (text.size() > kStateTextMaxLength) {
    const std::string limit = std::to_string(kStateTextMaxLength);
    return Split::Failure(german ? GermanAboutText("sie ist länger als " + limit + " Zeichen")
                                 : "the state text is longer than " + limit + " characters");
  }
  std::vector<StatePair> pairs;
  if (text.empty()) return Split::Success(pairs);
  std::vector<bool> seen;
  std::size_t start = 0;
  // The "<=" is what catches an "&" at the end: for "a=1&" the next start equals the size, and the
  // empty rest is refused. After a last pair without "&", start is size + 1 and the loop ends.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('&', start), text.size());
    const std::string_view pair = text.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) {
      return Split::Failure(german ? GermanAboutText("sie enthält ein leeres Paar (»&&«, oder »&« am Anfang oder Ende)")
                                   : "the state text has an empty pair ('&&', or '&' at its start or end)");
    }
    const std::size_t equals = pair.find('=');
    for (std::size_t i = 0; i < pair.size(); ++i) {
      const char c = pair[i];
      if (c == '%') {
        return Split::Failure(german ? GermanAbout(pair, "Prozent-Kodierungen (%..) gehören nicht hinein")
                                     : Quoted(pair, language) + ": percent escapes are not part of a state text");
      }
      // Excuses only the first "=", so "a=b=c" is refused at the second one. Characters are
      // checked before the missing "=" and the name, so a stray blank is reported as such and not
      // as an unknown name.
      if (!IsTextCharacter(c) && i != equals) {
        return Split::Failure(german ? GermanAbout(pair, CharacterName(c, language) + " gehört nicht hinein")
                                     : Quoted(pair, language) + ": " + CharacterName(c, language) +
                                           " is not part of a state text");
      }
    }
    if (equals == std::string_view::npos) {
      return Split::Failure(german ? GermanAbout(pair, "ein Paar schreibt sich Name=Wert, etwa anode=Cu")
                                   : Quoted(pair, language) + ": a pair is name=value, e.g. anode=Cu");
    }
    const std::string_view name = pair.substr(0, equals);
    const std::optional<Place> place = PlaceOf(name);
    if (!place) {
      return Split::Failure(german ? GermanAbout(pair, Quoted(name, language) + " ist keine Einstellung")
                                   : Quoted(pair, language) + ": unknown name " + Quoted(name, language));
    }
    for (const StatePair& earlier : pairs) {
      if (earlier.name == name) {
        return Split::Failure(german ? GermanAbout(pair, Quoted(name, language) + " steht zweimal darin")
                                     : Quoted(pair, language) + ": " + std::string(name) + " is given twice");
      }
    }
    // An empty value, as in "anode=", gets through; the setting's reader decides about it later.
    pairs.push_back(StatePair{std::string(name), std::string(pair.substr(equals + 1))});
  }
  return Split::Success(std::move(pairs));
}

// Sorts the pairs into one slot for each setting, then lets each group read its slots. The slots
// point into `pairs`, which must stay unchanged during the call. The first refusal ends it, and
// the half-filled settings are dropped.
Result<StateSettings> SettingsFromPairs(std::span<const StatePair> pairs, Language language) {
  StateSettings settings;
  std::vector<GivenPairs> given(kGroups.size());
  for (std::size_t g = 0; g < kGroups.size(); ++g) given[g].assign(kGroups[g].size, nullptr);
  for (const StatePair& pair : pairs) {
    const std::optional<Place> place = PlaceOf(pair.name);
    assert(place && "pairs name settings (SplitStateText, the command line check)");
    // A repeated name is possible only for pairs that did not come from SplitStateText, which
    // refuses it. An unknown name stops a debug build and is passed over otherwise.
    if (place) given[place->group][place->index] = &pair;  // the last pair of a name counts
  }
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    const Result<void> read = kGroups[g].read(given[g], language, settings);
    if (!read) return Refusal::Failure(read.Error());
  }
  return Refusal::Success(settings);
}

// Judges one pair by itself, with no knowledge of the others. Success does not mean that the whole
// is valid: whether a scale fits the axis, or a scan value its grid, shows only in
// SettingsFromPairs.
Result<void> CheckPairValue(const StatePair& pair, Language language) {
  const auto checked = [](const auto& read) {
    return read ? Result<void>::Success() : Result<void>::Failure(read.Error());
  };
  if (pair.name == kViewSettings[kLanguageSetting].name) return checked(ReadLanguage(pair, language));
  if (pair.name == kViewSettings[kContrastSetting].name) return checked(ReadContrast(pair, language));
  if (const ScanSettingDescription* d = FindScanSetting(pair.name)) {
    switch (d->form) {
      case ValueForm::ScanValue: return checked(ReadScanValue(pair, *d, language));
      case ValueForm::Seed: return checked(ReadSeed(pair, *d, language));
      default: return checked(ReadValue(pair, *d, language));
    }
  }
  const SettingDescription* d = FindSetting(pair.name);
  assert(d != nullptr && "a pair names a setting");
  // The thickness passes unread, because its step depends on a material and an "X10" that this
  // function does not see.
  if (d == nullptr || d->form == ValueForm::Thickness) return Result<void>::Success();
  return checked(ReadValue(pair, *d, language));
}

Result<StateSettings> ParseStateText(std::string_view text, Language language) {
  const Result<std::vector<StatePair>> pairs = SplitStateText(text, language);
  if (!pairs) return Refusal::Failure(pairs.Error());
  return SettingsFromPairs(pairs.Value(), language);
}

std::optional<Language> LanguageInStateText(std::string_view text) {
  // The German is only for a message that is thrown away here. A text that cannot be split yields
  // no language even if it has a lang pair, but a wrong value in another pair does no harm.
  const Result<std::vector<StatePair>> pairs = SplitStateText(text, Language::German);
  if (!pairs) return std::nullopt;
  for (const StatePair& pair : pairs.Value()) {
    if (pair.name == kViewSettings[kLanguageSetting].name) return LanguageOfWord(pair.value);
  }
  return std::nullopt;
}

// The reverse of ParseStateText. Groups and settings print in table order, so the order in which
// the user wrote the pairs is not kept.
std::string PrintStateText(const StateSettings& settings) {
  std::string text;
  for (const SettingGroup& group : kGroups) group.print(settings, text);
  return text;
}

// For a caller that has controls only: the scan is left out, and the view settings keep the
// defaults of StateSettings.
std::string PrintStateText(const ControlState& controls) {
  return PrintStateText(StateSettings{.controls = controls, .scan = std::nullopt});
}

}  // namespace velmora
