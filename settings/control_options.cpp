/*
 * Collects settings from command-line options and state texts as name=value pairs, and writes the
 * help lines that describe those options. Whatever the source, a pair goes through Add, which
 * keeps one pair for each setting, the latest. Values given by an option of their own are checked
 * on arrival; Settings() turns the collected pairs into the final settings, so it belongs after
 * the last argument is taken. A separate list of option names catches an option written twice,
 * which is refused even though a later pair may replace an earlier one.
 */
#include "settings/control_options.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <span>

#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora {
namespace {

constexpr std::string_view kStateOption = "--state";

// The refusals of options, German as the catalogue's msgids: {0} the
// option, {1} the argument as given.
constexpr std::string_view kGivenTwice = Msg("Die Option »{0}« steht zweimal da.");
constexpr std::string_view kTakesNoValue = Msg("Die Option »{0}« steht ohne Wert, nicht »{1}«.");

// The option, and the value given with "=" if any.
struct Option {
  std::string name;
  // Empty when there was no "=", which differs from "--name=", where it holds an empty string.
  std::optional<std::string> inlineValue;
};

// Cuts at the first "=" only, so a state text keeps its own: "--state=anode=Cu&voltage=30" gives
// "--state" and "anode=Cu&voltage=30". An argument that does not begin with "--" stays whole.
Option Split(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  if (argument.rfind("--", 0) != 0 || equals == std::string::npos) return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// Where the text of every line of the help starts.
constexpr std::size_t kHelpColumn = 37;

std::string Joined(std::span<const SettingWord> words, std::string_view separator) {
  std::string out;
  for (const SettingWord& w : words) {
    if (!out.empty()) out += separator;
    out += w.word;
  }
  return out;
}

// The word whose value is the setting's start value, or an empty string if none of its words has
// that value.
std::string StartWord(const SettingDescription& d) {
  for (const SettingWord& w : d.words) {
    if (w.value == d.start) return std::string(w.word);
  }
  return {};
}

// The foils of each step, e.g. "0.01 mm for Be, Al; 0.001 mm for Ni, ...".
std::string FoilSteps() {
  std::string out;
  // Groups the materials by their step, coarsest first. A material whose step had more than 6
  // decimals would be left out of the help.
  for (int decimals = 0; decimals <= 6; ++decimals) {
    std::string foils;
    for (const SettingWord& w : kMaterialWords) {
      if (FoilStepDecimals(static_cast<FilterMaterial>(w.value)) != decimals) continue;
      if (!foils.empty()) foils += ", ";
      foils += w.word;
    }
    // A step that no material uses adds nothing, so no "mm for" is left without names.
    if (foils.empty()) continue;
    if (!out.empty()) out += "; ";
    out += UnitsText(1, decimals) + " mm for " + foils;
  }
  return out;
}

}  // namespace

void ControlOptions::Add(StatePair pair) {
  // A later one wins: the earlier pair of the setting goes.
  std::erase_if(pairs_, [&](const StatePair& earlier) { return earlier.name == pair.name; });
  // The new pair goes to the end, not into the old one's place: voltage=30, anode=Cu, then
  // voltage=35 leaves anode=Cu, voltage=35.
  pairs_.push_back(std::move(pair));
}

Result<bool> ControlOptions::Take(const std::vector<std::string>& args, std::size_t& i) {
  const bool german = language_ == Language::German;
  const Option option = Split(args[i]);
  const SettingDescription* setting =
      option.name.rfind("--", 0) == 0 ? FindSetting(std::string_view(option.name).substr(2)) : nullptr;
  // Nothing has changed yet, neither `i` nor the lists, so the caller can offer the same argument
  // to another parser.
  if (setting == nullptr && option.name != kStateOption) return Result<bool>::Success(false);

  // Compares names without their values, so "--voltage=30" followed by "--voltage 35" is refused.
  // Settings named inside a state text are not entered here, so "--voltage" may still follow a
  // text that sets the voltage.
  if (std::find(optionsGiven_.begin(), optionsGiven_.end(), option.name) != optionsGiven_.end()) {
    return Result<bool>::Failure(FillPattern(Text(language_, kGivenTwice), {option.name}));
  }
  // Noted before the value is checked, so an option counts as given even if its value is then
  // refused.
  optionsGiven_.push_back(option.name);

  if (setting != nullptr && setting->bareOption) {
    if (option.inlineValue) {
      return Result<bool>::Failure(FillPattern(Text(language_, kTakesNoValue), {option.name, args[i]}));
    }
    // The flag becomes the pair a state text would hold, e.g. "--alu2" becomes alu2=on. The next
    // argument is not touched.
    Add(StatePair{std::string(setting->name), "on", true});
    return Result<bool>::Success(true);
  }

  std::string value;
  if (option.inlineValue) {
    value = *option.inlineValue;
  } else if (i + 1 < args.size()) {
    // Leaves `i` on the value, so the caller's own step forward reaches the next option. The
    // following argument is taken whatever it looks like, even if it begins with "--"; with none
    // left the value stays empty and goes on to the checks below.
    value = args[++i];
  }
  if (setting != nullptr) {
    // What the value alone can tell is checked here, where it was given;
    // the rest once all are read.
    StatePair pair{std::string(setting->name), value, true};
    if (const Result<void> checked = CheckPairValue(pair, language_); !checked) {
      return Result<bool>::Failure(checked.Error());
    }
    Add(std::move(pair));
    return Result<bool>::Success(true);
  }
  const Result<void> taken = TakeStateText(value);
  if (!taken) return Result<bool>::Failure(german ? taken.Error() : "--state: " + taken.Error());
  return Result<bool>::Success(true);
}

Result<void> ControlOptions::TakeStateText(std::string_view text) {
  const Result<std::vector<StatePair>> pairs = SplitStateText(text, language_);
  if (!pairs) return Result<void>::Failure(pairs.Error());
  // Reached only once the whole text has been split, so a text refused there leaves the earlier
  // pairs as they were.
  for (const StatePair& pair : pairs.Value()) Add(pair);
  return Result<void>::Success();
}

// Shares the list of given names with Take, so both ways refuse repeats alike. The check comes
// before the first Add: a repeated option changes no pair. The values are taken as they are, so
// the caller checks them first.
Result<void> ControlOptions::TakeOptionPairs(const std::string& option, const std::vector<StatePair>& pairs) {
  if (std::find(optionsGiven_.begin(), optionsGiven_.end(), option) != optionsGiven_.end()) {
    return Result<void>::Failure(FillPattern(Text(language_, kGivenTwice), {option}));
  }
  optionsGiven_.push_back(option);
  for (const StatePair& pair : pairs) Add(pair);
  return Result<void>::Success();
}

// Works on a copy of nothing given away: the pairs stay, and more options may be taken before it
// is called again.
Result<StateSettings> ControlOptions::Settings() const { return SettingsFromPairs(pairs_, language_); }

void AppendHelpLine(std::string& out, const std::string& option, const std::string& text) {
  std::string line = "  " + option;
  // Pads to the help column, or sets two blanks where the option leaves less room than that. "
  // --state TEXT" has 14 characters and gets 23 blanks; a line of 36 gets two, and its text starts
  // one column late.
  line += line.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - line.size(), ' ') : "  ";
  out += line + text + "\n";
}

void AppendHelpContinuation(std::string& out, const std::string& text) {
  out += std::string(kHelpColumn, ' ') + text + "\n";
}

std::string ControlOptionsHelp() {
  std::string out;
  AppendHelpLine(out, "--state TEXT", "a state text: name=value pairs joined by &, the names");
  AppendHelpContinuation(out, "and values of the options below, e.g. anode=Cu&voltage=30");
  for (const SettingDescription& d : kControlSettings) {
    const std::string option = "--" + std::string(d.name);
    switch (d.form) {
      case ValueForm::Word:
        AppendHelpLine(out, option + " " + Joined(d.words, "|"), std::string(d.help) + " (" + StartWord(d) + ")");
        break;
      case ValueForm::Switch:
        // A bare flag shows no values to choose from, as Take refuses one, but names the pair it
        // stands for.
        if (d.bareOption) {
          AppendHelpLine(out, option, std::string(d.help) + " (" + std::string(d.name) + "=on)");
        } else {
          AppendHelpLine(out, option + " " + Joined(d.words, "|"), std::string(d.help) + " (" + StartWord(d) + ")");
        }
        break;
      case ValueForm::Decimal: {
        std::string range = UnitsText(d.minimum, d.decimals) + " to " + UnitsText(d.maximum, d.decimals);
        if (!d.unit.empty()) range += " " + std::string(d.unit);
        // Whole-number settings leave the step out; with two decimals it reads "in steps of 0.01".
        if (d.decimals > 0) range += " in steps of " + UnitsText(1, d.decimals);
        AppendHelpLine(out, option + " " + std::string(d.metavar),
                       std::string(d.help) + ", " + range + " (" + UnitsText(d.start, d.decimals) + ")");
        break;
      }
      case ValueForm::Thickness:
        AppendHelpLine(out, option + " " + std::string(d.metavar), std::string(d.help) + ", whole steps of the foil:");
        AppendHelpContinuation(out, FoilSteps() + ";");
        AppendHelpContinuation(out, "up to " + std::to_string(d.maximum) + " steps, or in tens up to " +
                                        std::to_string(10 * d.maximum) + " (\"X10\") (" + std::to_string(d.start) +
                                        " steps)");
        break;
      case ValueForm::ScanValue:
      // These forms belong to scan settings. Where asserts are compiled out, such a setting would
      // simply add no line.
      case ValueForm::Seed: assert(false && "not a control's form"); break;
    }
  }
  return out;
}

}  // namespace velmora
