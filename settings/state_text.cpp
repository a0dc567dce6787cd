#include "settings/state_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "text/csv_dialect.h"
#include "text/language_choice.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora {
namespace {

using Refusal = Result<StateSettings>;

// --- Numbers ---

// A non-negative decimal number as an exact count of units of 10^-decimals:
// "35.5" with 1 decimal gives 355. A point or a comma separates the
// decimals. Refuses anything finer than the unit, signs, exponents, a
// separator without digits after it, and more than six digits before it.
std::optional<std::int64_t> DecimalUnits(std::string_view text, int decimals) {
  const std::size_t separator = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, separator);
  std::string_view fraction = separator == std::string_view::npos ? std::string_view{} : text.substr(separator + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (whole.size() > 6) return std::nullopt;
  const auto allDigits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!allDigits(whole) || !allDigits(fraction)) return std::nullopt;
  if (separator != std::string_view::npos && fraction.empty()) return std::nullopt;  // "35."
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  if (static_cast<int>(fraction.size()) > decimals) return std::nullopt;
  assert(decimals <= 6 && "six digits before the separator and six after fit");
  std::int64_t units = 0;
  for (char c : whole) units = units * 10 + (c - '0');
  for (int i = 0; i < decimals; ++i) {
    units = units * 10 + (i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0);
  }
  return units;
}

// --- The refusals' sentences ---

// Every sentence of a refusal, whole, as the catalogue holds it (German the
// msgid). German names a pair the same way wherever the user gave it;
// English words a refusal of a command-line option apart from one of a
// state text ("--voltage accepts ..., not '1'" beside "'voltage=1':
// voltage accepts ..."), so the sentences about a pair's value come in two
// contexts of the catalogue, one for each use.
//
// The places of every sentence about a pair (AboutPair): {0} the pair as
// the user gave it, quoted ('voltage=1', '--voltage 1'); {1} the same
// unquoted; {2} the setting's name as the user wrote it (voltage,
// --voltage); {3} the value, quoted; from {4} on what the sentence adds.
struct PairSentence {
  TextInContext stateText;
  TextInContext option;
};

// {4} the setting's German label (the German CSV's), {5} what it accepts.
constexpr PairSentence kBadValue = {MsgIn("state text", "Einstellung {0} nicht verstanden – {4}: {5}."),
                                    MsgIn("command-line option", "Einstellung {0} nicht verstanden – {4}: {5}.")};
// {4} the energy axis as the user would give it (axis=energy, --axis energy).
constexpr PairSentence kScaleOffEnergyAxis = {
    MsgIn("state text", "Einstellung {0} nicht verstanden – die Energie-Skalierung gibt es nur mit axis=energy."),
    MsgIn("command-line option",
          "Einstellung {0} nicht verstanden – die Energie-Skalierung gibt es nur mit axis=energy.")};
// {4} the kinds of scan.
constexpr PairSentence kNeedsScan = {
    MsgIn("state text", "Einstellung {0} nicht verstanden – das gibt es nur zusammen mit scan={4}."),
    MsgIn("command-line option", "Einstellung {0} nicht verstanden – das gibt es nur zusammen mit scan={4}.")};
constexpr PairSentence kAngleInAngleScan = {
    MsgIn("state text",
          "Einstellung {0} nicht verstanden – der Kristallwinkel steht nur bei einer Messung über Spannung, Strom "
          "oder Dicke fest; eine Winkelmessung fährt ihn durch."),
    MsgIn("command-line option",
          "Einstellung {0} nicht verstanden – der Kristallwinkel steht nur bei einer Messung über Spannung, Strom "
          "oder Dicke fest; eine Winkelmessung fährt ihn durch.")};
// About the scan's kind: {4} the kind, {5} an angle as the user would give
// it (angle=10.14, --angle 10.14).
constexpr PairSentence kAngleMissing = {
    MsgIn("state text",
          "Einstellung {0} nicht verstanden – bei dieser Messung steht der Kristall fest: dazu gehört sein Winkel, "
          "etwa angle=10.14."),
    MsgIn("command-line option",
          "Einstellung {0} nicht verstanden – bei dieser Messung steht der Kristall fest: dazu gehört sein Winkel, "
          "etwa angle=10.14.")};
// The view's settings, worded alike for both uses.
constexpr std::string_view kNoLanguage = Msg("Einstellung {0} nicht verstanden – die Sprache ist de oder en.");
constexpr std::string_view kNoContrast = Msg("Einstellung {0} nicht verstanden – der Kontrast ist normal oder high.");
constexpr std::string_view kNoSize = Msg("Einstellung {0} nicht verstanden – die Größe ist fit.");
constexpr std::string_view kNoLayout = Msg("Einstellung {0} nicht verstanden – die Anordnung ist compact oder window.");

// A state text that does not split into pairs: {0} the pair, quoted, where
// the sentence names one.
constexpr std::string_view kTooLong = Msg("Einstellung nicht verstanden – sie ist länger als {0} Zeichen.");
constexpr std::string_view kEmptyPair =
    Msg("Einstellung nicht verstanden – sie enthält ein leeres Paar (»&&«, oder »&« am Anfang oder Ende).");
constexpr std::string_view kPercentEscape =
    Msg("Einstellung {0} nicht verstanden – Prozent-Kodierungen (%..) gehören nicht hinein.");
// {1} the character, named (kSpaceName, kCharacterName, kByteName).
constexpr std::string_view kForeignCharacter = Msg("Einstellung {0} nicht verstanden – {1} gehört nicht hinein.");
constexpr std::string_view kNoEquals =
    Msg("Einstellung {0} nicht verstanden – ein Paar schreibt sich Name=Wert, etwa anode=Cu.");
// {1} the name, quoted; {2} the name.
constexpr std::string_view kUnknownName = Msg("Einstellung {0} nicht verstanden – {1} ist keine Einstellung.");
constexpr std::string_view kNameTwice = Msg("Einstellung {0} nicht verstanden – {1} steht zweimal darin.");

// The parts the sentences are made of. The user's text quoted, whole or
// cut short: {0} the text.
constexpr std::string_view kQuoted = Msg("»{0}«");
constexpr std::string_view kQuotedCut = Msg("»{0}…«");
// A character that no name or value holds: {0} the character, quoted, or
// the byte in hexadecimal.
constexpr std::string_view kSpaceName = Msg("ein Leerzeichen");
constexpr std::string_view kCharacterName = Msg("das Zeichen {0}");
constexpr std::string_view kByteName = Msg("das Byte {0}");
// The words a setting takes, one by one onto the list: {0} the list so far,
// {1} the next word.
constexpr std::string_view kNextWord = Msg("{0}, {1}");
constexpr std::string_view kLastWord = Msg("{0} oder {1}");
// What a setting accepts: {0} and {1} the least and the greatest value,
// {2} the step, {3} the unit.
constexpr std::string_view kScanValueAccepted = Msg("eine Zahl in Grad, kV, mA oder mm, je nach Messung");
constexpr std::string_view kWholeNumberAccepted = Msg("eine ganze Zahl von {0} bis {1}");
constexpr std::string_view kDecimalAccepted = Msg("von {0} bis {1} in Schritten von {2}");
// What the thickness accepts for the material: {0} a step of the foil, {1}
// the slider's end; {2} and {3} the same with x10.
constexpr std::string_view kThicknessAccepted =
    Msg("für diese Folie ein Vielfaches von {0} mm bis {1} mm, oder von {2} mm bis {3} mm");
constexpr std::string_view kThicknessWithX10Accepted =
    Msg("mit x10 für diese Folie ein Vielfaches von {2} mm bis {3} mm");
constexpr std::string_view kThicknessWithoutX10Accepted =
    Msg("ohne x10 für diese Folie ein Vielfaches von {0} mm bis {1} mm");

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
  return FillPattern(Text(language, text.size() > kShown ? kQuotedCut : kQuoted), {shown});
}

std::string CharacterName(char c, Language language) {
  const unsigned char byte = static_cast<unsigned char>(c);
  if (c == ' ') return std::string(Text(language, kSpaceName));
  if (byte > 0x20 && byte < 0x7f) {
    return FillPattern(Text(language, kCharacterName), {Quoted(std::string_view(&c, 1), language)});
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02x", byte);
  return FillPattern(Text(language, kByteName), {hex});
}

// The command-line option that gives a setting: --<name>, or the one its
// description names (--dead-time for deadtime).
std::string OptionOf(std::string_view name);

// How the user gave a pair: "voltage=35.05" in a state text, "--voltage
// 35.05" on the command line.
std::string Given(const StatePair& pair) {
  return pair.option ? OptionOf(pair.name) + (pair.value.empty() ? "" : " " + pair.value)
                     : pair.name + "=" + pair.value;
}

// A sentence about a pair, with the places every such sentence has (above)
// and the ones it adds.
std::string AboutPair(std::string_view pattern, const StatePair& pair, Language language,
                      std::initializer_list<std::string_view> more = {}) {
  const std::string given = Given(pair);
  const std::string quotedGiven = Quoted(given, language);
  const std::string name = pair.option ? OptionOf(pair.name) : pair.name;
  const std::string quotedValue = Quoted(pair.value, language);
  std::vector<std::string_view> values = {quotedGiven, given, name, quotedValue};
  values.insert(values.end(), more.begin(), more.end());
  return FillPattern(pattern, values);
}

std::string AboutPair(const PairSentence& sentence, const StatePair& pair, Language language,
                      std::initializer_list<std::string_view> more = {}) {
  return AboutPair(Text(language, pair.option ? sentence.option : sentence.stateText), pair, language, more);
}

// --- What a setting accepts ---

template <class Description>
std::string WordList(const Description& d, Language language) {
  std::string out;
  for (std::size_t i = 0; i < d.words.size(); ++i) {
    const std::string_view word = d.words[i].word;
    out = i == 0 ? std::string(word)
                 : FillPattern(Text(language, i + 1 == d.words.size() ? kLastWord : kNextWord), {out, word});
  }
  return out;
}

template <class Description>
std::string Accepted(const Description& d, Language language) {
  if (d.form == ValueForm::ScanValue) return std::string(Text(language, kScanValueAccepted));
  if (d.form == ValueForm::Seed) {
    return FillPattern(Text(language, kWholeNumberAccepted), {"0", std::to_string(UINT32_MAX)});
  }
  const char separator = DecimalSeparator(language);
  const std::string from = UnitsText(d.minimum, d.decimals, separator);
  const std::string to = UnitsText(d.maximum, d.decimals, separator);
  if (d.decimals == 0) return FillPattern(Text(language, kWholeNumberAccepted), {from, to});
  const std::string step = UnitsText(1, d.decimals, separator);
  return FillPattern(Text(language, kDecimalAccepted), {from, to, step, d.unit});
}

// What the thickness takes for the material: whole steps of the material,
// up to the slider's end, or with "X10" whole tens of steps up to ten times
// that. `x10` is empty where the text does not say.
std::string AcceptedThickness(FilterMaterial material, std::optional<bool> x10, Language language) {
  const SettingDescription& d = DescriptionOf(Setting::Thickness);
  const int decimals = FoilStepDecimals(material);
  const char separator = DecimalSeparator(language);
  const std::string step = UnitsText(1, decimals, separator);
  const std::string limit = UnitsText(d.maximum, decimals, separator);
  const std::string step10 = UnitsText(10, decimals, separator);
  const std::string limit10 = UnitsText(10L * d.maximum, decimals, separator);
  const std::string_view pattern = x10 == true    ? kThicknessWithX10Accepted
                                   : x10 == false ? kThicknessWithoutX10Accepted
                                                  : kThicknessAccepted;
  return FillPattern(Text(language, pattern), {step, limit, step10, limit10});
}

// The line about a value the setting does not take.
template <class Description>
std::string BadValue(const StatePair& pair, const Description& d, const std::string& accepted, Language language) {
  return AboutPair(kBadValue, pair, language, {d.germanLabel, accepted});
}

// --- The groups of settings ---

// The pair of each setting of a group, by the setting's place in its table;
// nullptr where the text leaves the setting out.
using GivenPairs = std::vector<const StatePair*>;

// A group of settings: the names in its table, how its member of
// StateSettings is read from the pairs given (in the order of the table,
// refusing what does not fit), and how it is printed.
struct SettingGroup {
  std::size_t size;
  std::string_view (*nameAt)(std::size_t index);
  Result<void> (*read)(const GivenPairs& given, Language language, StateSettings& into);
  void (*print)(const StateSettings& settings, std::string& text);
};

template <const auto& kTable>
std::string_view NameIn(std::size_t index) {
  return kTable[index].name;
}

// The value a setting's text stands for: a word's value, or units.
template <class Description>
Result<int> ReadValue(const StatePair& pair, const Description& d, Language language) {
  switch (d.form) {
    case ValueForm::Word:
    case ValueForm::Switch:
      for (const SettingWord& w : d.words) {
        if (w.word == pair.value) return Result<int>::Success(w.value);
      }
      return Result<int>::Failure(BadValue(pair, d, WordList(d, language), language));
    case ValueForm::Decimal: {
      const std::optional<std::int64_t> units = DecimalUnits(pair.value, d.decimals);
      if (units && *units >= d.minimum && *units <= d.maximum) return Result<int>::Success(static_cast<int>(*units));
      return Result<int>::Failure(BadValue(pair, d, Accepted(d, language), language));
    }
    case ValueForm::Thickness:  // read with its material, by the group
    case ValueForm::ScanValue:  // read with the scan's kind, by the group
    case ValueForm::Seed: break;
  }
  assert(false && "read by its group");
  return Result<int>::Failure(std::string(d.name));
}

}  // namespace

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

Result<void> ReadControls(const GivenPairs& given, Language language, StateSettings& into) {
  ControlState& s = into.controls;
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
    const std::optional<bool> x10 =
        pairOf(Setting::X10) != nullptr ? std::optional<bool>(s.thicknessTimes10) : std::nullopt;
    const std::optional<std::int64_t> steps = DecimalUnits(pair->value, FoilStepDecimals(s.material));
    std::optional<int> position;
    bool times10 = false;
    if (steps && x10 != true && *steps <= d.maximum) {
      position = static_cast<int>(*steps);
    } else if (steps && x10 != false && *steps % 10 == 0 && *steps / 10 <= d.maximum) {
      // "X10": from the command line's --thickness without it, too.
      position = static_cast<int>(*steps / 10);
      times10 = true;
    }
    if (!position) {
      return Result<void>::Failure(BadValue(*pair, d, AcceptedThickness(s.material, x10, language), language));
    }
    s.thicknessPosition = *position;
    s.thicknessTimes10 = times10;
  }
  // The energy scale can be set on the energy axis only; elsewhere it is 1.
  if (const StatePair* pair = pairOf(Setting::Scale);
      pair != nullptr && s.energyScale != 1 && s.axis != AxisMode::Energy) {
    const std::string energyAxis = Given(StatePair{"axis", "energy", pair->option});
    return Result<void>::Failure(AboutPair(kScaleOffEnergyAxis, *pair, language, {energyAxis}));
  }
  return Result<void>::Success();
}

void AppendPair(std::string& text, std::string_view name, const std::string& value) {
  if (!text.empty()) text += '&';
  text += name;
  text += '=';
  text += value;
}

void PrintControls(const StateSettings& settings, std::string& text) {
  const ControlState& s = settings.controls;
  for (const SettingDescription& d : kControlSettings) {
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
  constexpr int kDecimals = 6;
  const std::optional<std::int64_t> units = DecimalUnits(pair.value, kDecimals);
  if (!units) {
    return Result<double>::Failure(BadValue(pair, d, Accepted(d, language), language));
  }
  // Both exact, so the quotient is the double nearest to the decimal.
  return Result<double>::Success(static_cast<double>(*units) / 1e6);
}

// A seed: digits only, 0 to 2^32 - 1.
Result<std::uint32_t> ReadSeed(const StatePair& pair, const ScanSettingDescription& d, Language language) {
  const std::string& text = pair.value;
  const bool digits = !text.empty() && text.size() <= 10 &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || std::stoull(text) > UINT32_MAX) {
    return Result<std::uint32_t>::Failure(BadValue(pair, d, Accepted(d, language), language));
  }
  return Result<std::uint32_t>::Success(static_cast<std::uint32_t>(std::stoull(text)));
}

// The line about a name of the scan given without scan=.
std::string NeedsScan(const StatePair& pair, Language language) {
  return AboutPair(kNeedsScan, pair, language, {WordList(DescriptionOf(ScanSetting::Kind), language)});
}

// The line about the crystal angle given to an angle scan, or missing from
// another scan (`pair` is then the scan's kind).
std::string AngleDoesNotFit(const StatePair& pair, bool given, Language language) {
  if (given) return AboutPair(kAngleInAngleScan, pair, language);
  const std::string example = Given(StatePair{"angle", "10.14", pair.option});
  return AboutPair(kAngleMissing, pair, language, {pair.value, example});
}

Result<void> ReadScan(const GivenPairs& given, Language language, StateSettings& into) {
  const auto pairOf = [&](ScanSetting setting) { return given[static_cast<std::size_t>(setting)]; };
  const StatePair* kindPair = pairOf(ScanSetting::Kind);
  if (kindPair == nullptr) {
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
      scan.seedGiven = true;
    } else {
      const Result<int> value = ReadValue(*pair, d, language);
      if (!value) return Result<void>::Failure(value.Error());
      switch (d.setting) {
        case ScanSetting::Kind: s.kind = static_cast<ScanKind>(value.Value()); break;
        case ScanSetting::Angle: s.angleDegrees = value.Value() / 100.0; break;
        case ScanSetting::Gate: s.gateTimeS = value.Value() / 10.0; break;
        case ScanSetting::DeadTime: s.deadTime = value.Value() != 0; break;
        default: assert(false && "a setting of the scan"); break;
      }
    }
  }
  const StatePair* anglePair = pairOf(ScanSetting::Angle);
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
  long scale = 1;
  for (int i = 0; i < grid.decimals; ++i) scale *= 10;
  return UnitsText(std::lround(value * scale), grid.decimals);
}

void PrintScan(const StateSettings& settings, std::string& text) {
  if (!settings.scan) return;
  const ScanSettings& s = settings.scan->settings;
  assert(CheckScan(settings.controls, s).Ok() && "a scan that can be measured");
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
// texts (text/language_choice.h), printed where it was given, and the
// contrast of its colours (settings/contrast.h), printed where it is high.
struct ViewSetting {
  std::string_view name;
};
constexpr std::array<ViewSetting, 4> kViewSettings = {{{"lang"}, {"contrast"}, {"size"}, {"layout"}}};
constexpr std::size_t kLanguageSetting = 0;
constexpr std::size_t kContrastSetting = 1;
constexpr std::size_t kSizeSetting = 2;
constexpr std::size_t kLayoutSetting = 3;
constexpr std::string_view kFitWord = "fit";
// The words of layout=, in the order of Arrangement.
constexpr std::array<std::string_view, 2> kArrangementWords = {"window", "compact"};

Result<Language> ReadLanguage(const StatePair& pair, Language language) {
  if (const std::optional<Language> chosen = LanguageOfWord(pair.value)) return Result<Language>::Success(*chosen);
  return Result<Language>::Failure(AboutPair(Text(language, kNoLanguage), pair, language));
}

Result<Contrast> ReadContrast(const StatePair& pair, Language language) {
  if (const std::optional<Contrast> chosen = ContrastOfWord(pair.value)) return Result<Contrast>::Success(*chosen);
  return Result<Contrast>::Failure(AboutPair(Text(language, kNoContrast), pair, language));
}

Result<bool> ReadSize(const StatePair& pair, Language language) {
  if (pair.value == kFitWord) return Result<bool>::Success(true);
  return Result<bool>::Failure(AboutPair(Text(language, kNoSize), pair, language));
}

Result<Arrangement> ReadLayout(const StatePair& pair, Language language) {
  for (std::size_t i = 0; i < kArrangementWords.size(); ++i) {
    if (pair.value == kArrangementWords[i]) return Result<Arrangement>::Success(static_cast<Arrangement>(i));
  }
  return Result<Arrangement>::Failure(AboutPair(Text(language, kNoLayout), pair, language));
}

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
  if (const StatePair* pair = given[kSizeSetting]) {
    const Result<bool> fit = ReadSize(*pair, language);
    if (!fit) return Result<void>::Failure(fit.Error());
    into.fitToWindow = fit.Value();
  }
  if (const StatePair* pair = given[kLayoutSetting]) {
    const Result<Arrangement> chosen = ReadLayout(*pair, language);
    if (!chosen) return Result<void>::Failure(chosen.Error());
    into.arrangement = chosen.Value();
  }
  return Result<void>::Success();
}

void PrintView(const StateSettings& settings, std::string& text) {
  if (settings.language) {
    AppendPair(text, kViewSettings[kLanguageSetting].name, std::string(WordOf(*settings.language)));
  }
  if (settings.contrast != Contrast::Normal) {
    AppendPair(text, kViewSettings[kContrastSetting].name, std::string(WordOf(settings.contrast)));
  }
  if (settings.fitToWindow) AppendPair(text, kViewSettings[kSizeSetting].name, std::string(kFitWord));
  if (settings.arrangement) {
    AppendPair(text, kViewSettings[kLayoutSetting].name,
               std::string(kArrangementWords[static_cast<std::size_t>(*settings.arrangement)]));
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

std::optional<Place> PlaceOf(std::string_view name) {
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    for (std::size_t i = 0; i < kGroups[g].size; ++i) {
      if (kGroups[g].nameAt(i) == name) return Place{g, i};
    }
  }
  return std::nullopt;
}

std::string OptionOf(std::string_view name) {
  const ScanSettingDescription* scan = FindScanSetting(name);
  return scan != nullptr && !scan->option.empty() ? std::string(scan->option) : "--" + std::string(name);
}

// The characters of names (lower-case letters and digits) and values
// (letters, digits, a decimal point or comma).
bool IsTextCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == ',';
}

}  // namespace

std::string UnitsText(long units, int decimals, char decimalSeparator) {
  assert(units >= 0 && decimals >= 0 && "a count of units, not negative");
  std::string text = FormatFixedUnits(units, decimals, decimalSeparator);
  if (decimals == 0) return text;
  while (text.back() == '0') text.pop_back();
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
    case ValueForm::Thickness: return UnitsText(ThicknessSteps(s), FoilStepDecimals(s.material), decimalSeparator);
    case ValueForm::ScanValue:
    case ValueForm::Seed: break;  // not a control's
  }
  assert(false && "every value of a state has its word");
  return {};
}

Result<std::vector<StatePair>> SplitStateText(std::string_view text, Language language) {
  using Split = Result<std::vector<StatePair>>;
  if (text.size() > kStateTextMaxLength) {
    return Split::Failure(FillPattern(Text(language, kTooLong), {std::to_string(kStateTextMaxLength)}));
  }
  std::vector<StatePair> pairs;
  if (text.empty()) return Split::Success(pairs);
  std::vector<bool> seen;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('&', start), text.size());
    const std::string_view pair = text.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) return Split::Failure(std::string(Text(language, kEmptyPair)));
    const std::size_t equals = pair.find('=');
    for (std::size_t i = 0; i < pair.size(); ++i) {
      const char c = pair[i];
      if (c == '%') return Split::Failure(FillPattern(Text(language, kPercentEscape), {Quoted(pair, language)}));
      if (!IsTextCharacter(c) && i != equals) {
        return Split::Failure(
            FillPattern(Text(language, kForeignCharacter), {Quoted(pair, language), CharacterName(c, language)}));
      }
    }
    if (equals == std::string_view::npos) {
      return Split::Failure(FillPattern(Text(language, kNoEquals), {Quoted(pair, language)}));
    }
    const std::string_view name = pair.substr(0, equals);
    const std::optional<Place> place = PlaceOf(name);
    if (!place) {
      return Split::Failure(
          FillPattern(Text(language, kUnknownName), {Quoted(pair, language), Quoted(name, language)}));
    }
    for (const StatePair& earlier : pairs) {
      if (earlier.name == name) {
        return Split::Failure(
            FillPattern(Text(language, kNameTwice), {Quoted(pair, language), Quoted(name, language), name}));
      }
    }
    pairs.push_back(StatePair{std::string(name), std::string(pair.substr(equals + 1))});
  }
  return Split::Success(std::move(pairs));
}

Result<StateSettings> SettingsFromPairs(std::span<const StatePair> pairs, Language language) {
  StateSettings settings;
  std::vector<GivenPairs> given(kGroups.size());
  for (std::size_t g = 0; g < kGroups.size(); ++g) given[g].assign(kGroups[g].size, nullptr);
  for (const StatePair& pair : pairs) {
    const std::optional<Place> place = PlaceOf(pair.name);
    assert(place && "pairs name settings (SplitStateText, the command line check)");
    if (place) given[place->group][place->index] = &pair;  // the last pair of a name counts
  }
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    const Result<void> read = kGroups[g].read(given[g], language, settings);
    if (!read) return Refusal::Failure(read.Error());
  }
  return Refusal::Success(settings);
}

Result<void> CheckPairValue(const StatePair& pair, Language language) {
  const auto checked = [](const auto& read) {
    return read ? Result<void>::Success() : Result<void>::Failure(read.Error());
  };
  if (pair.name == kViewSettings[kLanguageSetting].name) return checked(ReadLanguage(pair, language));
  if (pair.name == kViewSettings[kContrastSetting].name) return checked(ReadContrast(pair, language));
  if (pair.name == kViewSettings[kSizeSetting].name) return checked(ReadSize(pair, language));
  if (pair.name == kViewSettings[kLayoutSetting].name) return checked(ReadLayout(pair, language));
  if (const ScanSettingDescription* d = FindScanSetting(pair.name)) {
    switch (d->form) {
      case ValueForm::ScanValue: return checked(ReadScanValue(pair, *d, language));
      case ValueForm::Seed: return checked(ReadSeed(pair, *d, language));
      default: return checked(ReadValue(pair, *d, language));
    }
  }
  const SettingDescription* d = FindSetting(pair.name);
  assert(d != nullptr && "a pair names a setting");
  if (d == nullptr || d->form == ValueForm::Thickness) return Result<void>::Success();
  return checked(ReadValue(pair, *d, language));
}

Result<StateSettings> ParseStateText(std::string_view text, Language language) {
  const Result<std::vector<StatePair>> pairs = SplitStateText(text, language);
  if (!pairs) return Refusal::Failure(pairs.Error());
  return SettingsFromPairs(pairs.Value(), language);
}

std::optional<Language> LanguageInStateText(std::string_view text) {
  const Result<std::vector<StatePair>> pairs = SplitStateText(text, Language::German);
  if (!pairs) return std::nullopt;
  for (const StatePair& pair : pairs.Value()) {
    if (pair.name == kViewSettings[kLanguageSetting].name) return LanguageOfWord(pair.value);
  }
  return std::nullopt;
}

std::string PrintStateText(const StateSettings& settings) {
  std::string text;
  for (const SettingGroup& group : kGroups) group.print(settings, text);
  return text;
}

std::string PrintStateText(const ControlState& controls) {
  return PrintStateText(StateSettings{.controls = controls, .scan = std::nullopt});
}

}  // namespace velmora
