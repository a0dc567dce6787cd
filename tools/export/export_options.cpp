#include "tools/export/export_options.h"

#include <set>
#include <string_view>

#include "engine/spectrum.h"
#include "settings/control_options.h"
#include "text/language_choice.h"
#include "tools/export/evaluate_command.h"
#include "tools/export/export_scan.h"
#include "tools/export/import_command.h"
#include "tools/export/report_command.h"

namespace velmora {
namespace {

// The choices of --csv-format.
struct FormatWord {
  std::string_view word;
  Language language;
};
constexpr FormatWord kCsvFormats[] = {{"de", Language::German}, {"en", Language::English}};

// Bad input: the message names the option and what it accepts.
ParsedCommandLine Refuse(std::string message) { return ParsedCommandLine::Failure(std::move(message)); }

}  // namespace

std::string ExportUsage() {
  return "Usage: velmora-export [options] --csv FILE|- [--png FILE|-]\n"
         "       velmora-export [options] --scan KIND:FROM:TO:STEP [scan options] --csv FILE|-\n"
         "Writes the numbers (CSV) and/or the picture (PNG) of one diagram; or measures a\n"
         "counting scan as the apparatus does and writes its measurement record (CSV).\n"
         "The options up to --scale set the controls of the window; the defaults are the\n"
         "window's start state. Options and --state take effect in the order given, a\n"
         "later one winning.\n" +
         ControlOptionsHelp() + ExportScanUsage() +
         "  --csv FILE|-                       write the steps, or a scan's record, as CSV (- for standard output)\n"
         "  --csv-format de|en                 the CSV for a German or an English spreadsheet, with the\n"
         "                                     settings above the table, as the window's \"Messwerte\n"
         "                                     speichern\" writes it (default: the plain table; a\n"
         "                                     scan's record: en)\n"
         "  --lang de|en                       the language of the picture's axis titles, and of the CSV\n"
         "                                     and the record where --csv-format is not given (also\n"
         "                                     lang= in --state)\n"
         "  --png FILE|-                       write the 720 x 520 diagram as PNG\n"
         "  --png-scale 1|2|3                  the picture drawn for that device pixel ratio, 720 r x 520 r\n"
         "                                     pixels with every line and letter at that size (default 1)\n"
         "  --help                             show this text\n" +
         EvaluateUsage() + ImportUsage() + ReportUsage();
}

ParsedCommandLine ParseExportCommandLine(const std::vector<std::string>& args) {
  ExportOptions options;
  ControlOptions controls(Language::English);
  std::set<std::string> seen;
  std::optional<Language> language;

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "--help" || name == "-h") return ParsedCommandLine::Success(ShowHelp{});

    const Result<bool> taken = controls.Take(args, i);
    if (!taken) return Refuse(taken.Error());
    if (taken.Value()) continue;
    const Result<bool> scanTaken = TakeExportScanOption(args, i, controls, options);
    if (!scanTaken) return Refuse(scanTaken.Error());
    if (scanTaken.Value()) continue;

    if (!seen.insert(name).second) return Refuse(name + " is given twice");
    const auto takeValue = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (name == "--csv" || name == "--png") {
      const auto value = takeValue();
      if (!value || value->empty()) return Refuse(name + " accepts a file name or - for standard output");
      (name == "--csv" ? options.csvPath : options.pngPath) = *value;
    } else if (name == "--csv-format") {
      const auto value = takeValue();
      bool known = false;
      for (const FormatWord& f : kCsvFormats) {
        if (value == f.word) {
          options.csvLanguage = f.language;
          known = true;
        }
      }
      if (!known) return Refuse("--csv-format accepts de|en" + (value ? ", not '" + *value + "'" : std::string()));
    } else if (name == "--png-scale") {
      const auto value = takeValue();
      if (value == "1" || value == "2" || value == "3") {
        options.pngScale = (*value)[0] - '0';
      } else {
        return Refuse("--png-scale accepts 1|2|3" + (value ? ", not '" + *value + "'" : std::string()));
      }
    } else if (name == "--lang") {
      const auto value = takeValue();
      language = value ? LanguageOfWord(*value) : std::nullopt;
      if (!language) return Refuse("--lang accepts de|en" + (value ? ", not '" + *value + "'" : std::string()));
    } else {
      return Refuse("unknown option '" + args[i] + "'; see --help");
    }
  }

  const Result<StateSettings> settings = controls.Settings();
  if (!settings) return Refuse(settings.Error());
  options.state = settings.Value().controls;
  options.scan = settings.Value().scan;
  // --lang, else the state text's lang=, chooses the CSV's language where
  // --csv-format does not.
  if (!language) language = settings.Value().language;
  if (!options.csvLanguage && language && options.csvPath) options.csvLanguage = language;
  options.pictureLanguage = language.value_or(Language::German);

  if (!options.csvPath && !options.pngPath) return Refuse("give --csv FILE|- or --png FILE|- (or both); see --help");
  if (options.csvPath == "-" && options.pngPath == "-") {
    return Refuse("--csv and --png cannot both write to standard output");
  }
  if (seen.count("--csv-format") && !options.csvPath) return Refuse("--csv-format needs --csv FILE|-");
  if (seen.count("--png-scale") && !options.pngPath) return Refuse("--png-scale needs --png FILE|-");
  if (const Result<void> scan = CheckExportScan(options); !scan) return Refuse(scan.Error());
  // The settings keep every control within the slider's range; the sweeps
  // rely on that.
  if (!IsWithinControlRanges(options.state)) return Refuse("the options give controls outside the window's ranges");
  return ParsedCommandLine::Success(options);
}

}  // namespace velmora
