/*
 * Reads the options of a counting scan and hands their settings on as state pairs, and writes the
 * help for them. An option either gives one setting, found through the table of scan settings, or
 * is --scan, whose value packs four settings between colons. Both ways end in one list of checked
 * pairs that goes to ControlOptions in a single call, so scan and control options share the same
 * order of precedence and the same refusal of repeats.
 */
#include "settings/scan_options.h"

#include <optional>
#include <string_view>

#include "settings/scan_state_settings.h"
#include "settings/state_text.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora {
namespace {

// The option's name and the value given with "=" if any.
struct Option {
  std::string name;
  std::optional<std::string> inlineValue;
};

// Cuts at the first "=", so later ones stay in the value; without a leading "--" the argument is
// not cut at all.
Option Split(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  if (argument.rfind("--", 0) != 0 || equals == std::string::npos) return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// The table's own option spelling where it has one, otherwise "--" and the setting's name.
std::string OptionName(const ScanSettingDescription& d) {
  return d.option.empty() ? "--" + std::string(d.name) : std::string(d.option);
}

// The setting an option gives alone: --angle, --gate, --seed, --dead-time
// (--scan gives four).
const ScanSettingDescription* SingleOption(std::string_view name) {
  for (const ScanSettingDescription& d : kScanStateSettings) {
    // The settings that share the kind's option are passed over, so --scan finds nothing here and
    // is left to ScanPairs.
    if (OptionName(d) == name && d.option != DescriptionOf(ScanSetting::Kind).option) return &d;
  }
  return nullptr;
}

std::string KindWords(std::string_view separator) {
  std::string out;
  for (const SettingWord& w : kScanKindWords) {
    if (!out.empty()) out += separator;
    out += w.word;
  }
  return out;
}

constexpr std::string_view kScanOption = "--scan";
constexpr std::string_view kScanExample = "angle:3:22:0.2";
// The refusal of a --scan value, German as the catalogue's msgid: {0} the
// kinds, {1} the example, {2} the value as given.
constexpr std::string_view kScanRefused =
    Msg("Die Option »--scan« erwartet ART:VON:BIS:SCHRITT mit ART {0} und Zahlen, etwa --scan {1}, nicht »{2}«.");

// The pairs of --scan KIND:FROM:TO:STEP, or why the value is not that.
Result<std::vector<StatePair>> ScanPairs(const std::string& value, Language language) {
  // Starts with one empty part and opens another at each colon, so empty parts are kept:
  // "angle:3:22:0.2" gives four, while a colon added at the end gives a fifth, empty one and the
  // value is refused.
  std::vector<std::string> parts(1);
  for (char c : value) {
    if (c == ':') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  // The order of the parts in the value; the loop below pairs part k with setting k.
  const ScanSetting order[] = {ScanSetting::Kind, ScanSetting::From, ScanSetting::To, ScanSetting::Step};
  std::vector<StatePair> pairs;
  if (parts.size() == 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      StatePair pair{std::string(DescriptionOf(order[k]).name), parts[k], true};
      // The check's own message is dropped: stopping early leaves fewer than four pairs, and that
      // alone leads to the refusal below, which shows the whole form expected.
      if (!CheckPairValue(pair, language)) break;
      pairs.push_back(std::move(pair));
    }
  }
  if (pairs.size() == 4) return Result<std::vector<StatePair>>::Success(std::move(pairs));
  // Quoted as the user wrote it, at most 40 bytes of it.
  const std::string shown = value.size() > 40 ? value.substr(0, 40) + "..." : value;
  // The kinds listed as the language's sentence lists them.
  const std::string kinds = KindWords(language == Language::German ? ", " : "|");
  return Result<std::vector<StatePair>>::Failure(
      FillPattern(Text(language, kScanRefused), {kinds, kScanExample, shown}));
}

}  // namespace

// Answers false for an argument that is no scan option, leaving `i` and `options` alone. On
// success `i` stands on the last argument used, the value if it was given separately. After a
// failure `i` may already have moved on to the value.
Result<bool> TakeScanOption(const std::vector<std::string>& args, std::size_t& i, ControlOptions& options) {
  const Option option = Split(args[i]);
  const ScanSettingDescription* single = SingleOption(option.name);
  if (single == nullptr && option.name != kScanOption) return Result<bool>::Success(false);
  std::string value;
  if (option.inlineValue) {
    value = *option.inlineValue;
  } else if (i + 1 < args.size()) {
    // Takes the next argument unseen, even one beginning with "--". An option at the very end
    // keeps an empty value, which the checks below judge like any other.
    value = args[++i];
  }
  const Language language = options.TextLanguage();
  std::vector<StatePair> pairs;
  if (single != nullptr) {
    // Stored under the setting's name, not the option's spelling, so that it replaces the same
    // setting from an earlier state text.
    StatePair pair{std::string(single->name), value, true};
    if (const Result<void> checked = CheckPairValue(pair, language); !checked) {
      return Result<bool>::Failure(checked.Error());
    }
    pairs.push_back(std::move(pair));
  } else {
    Result<std::vector<StatePair>> scan = ScanPairs(value, language);
    if (!scan) return Result<bool>::Failure(scan.Error());
    pairs = std::move(scan.Value());
  }
  // Comes after the value checks, so a repeated option with a bad value is refused for the value
  // first. The four pairs of --scan go in together or not at all.
  const Result<void> taken = options.TakeOptionPairs(option.name, pairs);
  if (!taken) return Result<bool>::Failure(taken.Error());
  return Result<bool>::Success(true);
}

std::string ScanOptionsHelp() {
  std::string out;
  AppendHelpLine(out, std::string(kScanOption) + " KIND:FROM:TO:STEP",
                 "measure a counting scan and write its record to --csv:");
  AppendHelpContinuation(out, "KIND " + KindWords("|") + "; FROM, TO and STEP");
  AppendHelpContinuation(out, "in degrees, kV, mA or mm on the grid of its control");
  AppendHelpContinuation(out, "(0.01 degrees, 0.1 kV, 0.02 mA, the foil's step),");
  AppendHelpContinuation(out, "e.g. " + std::string(kScanExample));
  for (const ScanSettingDescription& d : kScanStateSettings) {
    // Leaves out the settings that --scan gives, which the lines above have described.
    if (SingleOption(OptionName(d)) == nullptr) continue;
    switch (d.form) {
      case ValueForm::Decimal: {
        std::string range = UnitsText(d.minimum, d.decimals) + " to " + UnitsText(d.maximum, d.decimals) + " " +
                            std::string(d.unit) + " in steps of " + UnitsText(1, d.decimals);
        // A setting without a start value gets no brackets, rather than a default that does not
        // exist.
        if (d.start != kNoStart) range += " (" + UnitsText(d.start, d.decimals) + ")";
        AppendHelpLine(out, OptionName(d) + " " + std::string(d.metavar), std::string(d.help) + ",");
        AppendHelpContinuation(out, range);
        break;
      }
      case ValueForm::Switch:
        for (const SettingWord& w : d.words) {
          // Runs through the words only to find the one for the start value, which the second line
          // shows in brackets.
          if (w.value != d.start) continue;
          AppendHelpLine(out, OptionName(d) + " on|off", std::string(d.help));
          AppendHelpContinuation(out, "(" + std::string(w.word) + ")");
        }
        break;
      // Prints fixed text for the default, since a seed not given is drawn anew and has no start
      // value to show.
      case ValueForm::Seed:
        AppendHelpLine(out, OptionName(d) + " " + std::string(d.metavar), std::string(d.help) + ";");
        AppendHelpContinuation(out, "the same seed and settings give the same counts");
        AppendHelpContinuation(out, "(default: a new seed from the system's random source,");
        AppendHelpContinuation(out, "written into the record so that it can be measured again)");
        break;
      default: break;
    }
  }
  return out;
}

}  // namespace velmora
