#include "tools/export/evaluate_command.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <variant>

#include "lab/evaluation_text.h"
#include "lab/import/imported_record.h"
#include "lab/import/imported_scan_rows.h"
#include "lab/measurement_record.h"
#include "lab/record_evaluation.h"
#include "tools/export/export_options.h"
#include "tools/export/export_run.h"

namespace velmora {
namespace {

constexpr std::string_view kEvaluateOption = "--evaluate";
constexpr std::string_view kLanguageOption = "--csv-format";
constexpr std::string_view kLangOption = "--lang";  // the same, by the name the window takes

struct KindWord {
  std::string_view word;
  EvaluationKind kind;
};
constexpr KindWord kKindWords[] = {
    {"duane-hunt", EvaluationKind::DuaneHunt},       {"isochromat", EvaluationKind::Isochromat},
    {"moseley-lines", EvaluationKind::MoseleyLines}, {"moseley-edges", EvaluationKind::MoseleyEdges},
    {"lattice", EvaluationKind::LatticeSpacing},     {"absorption", EvaluationKind::AbsorptionLaw},
};

struct LanguageWord {
  std::string_view word;
  Language language;
};
constexpr LanguageWord kLanguageWords[] = {{"de", Language::German}, {"en", Language::English}};

// A record is some 60 bytes a row and at most 20000 rows; the reader
// refuses anything longer than a few megabytes, so more is not read.
constexpr std::size_t kMostBytesRead = 16 << 20;

std::string KindChoices() {
  std::string words;
  for (const KindWord& k : kKindWords) words += (words.empty() ? "" : "|") + std::string(k.word);
  return words;
}

// "--name value" or "--name=value": the value, with i moved past it.
std::optional<std::string> ValueOf(const std::vector<std::string>& args, std::size_t& i, std::string_view name) {
  const std::string& arg = args[i];
  if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
    return arg.substr(name.size() + 1);
  }
  if (i + 1 < args.size()) return args[++i];
  return std::nullopt;
}

bool IsOption(const std::string& arg, std::string_view name) {
  return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=');
}

}  // namespace

std::optional<std::string> ReadRecordFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(kMostBytesRead + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

std::optional<EvaluationKind> EvaluationKindOfWord(std::string_view word) {
  for (const KindWord& k : kKindWords) {
    if (word == k.word) return k.kind;
  }
  return std::nullopt;
}

std::string EvaluationKindWords() { return KindChoices(); }

bool AsksForEvaluation(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (IsOption(arg, kEvaluateOption)) return true;
  }
  return false;
}

std::string EvaluateUsage() {
  return "\n"
         "Evaluating measurement records:\n"
         "  velmora-export --evaluate KIND [--csv-format de|en] RECORD.csv ...\n"
         "reads the records (German or English) and prints a line for each scan or peak\n"
         "found, then the result with its uncertainty. KIND is one of\n"
         "  duane-hunt     Planck's constant from angle scans at three or more voltages\n"
         "  isochromat     Planck's constant from a voltage scan at one angle (per record)\n"
         "  moseley-lines  Moseley's law from the K lines of angle scans of two or more anodes\n"
         "  moseley-edges  Moseley's law from the K edges of angle scans with two or more foils,\n"
         "                 each with a scan without a foil at the same settings\n"
         "  lattice        the crystal's lattice spacing from the K lines in the orders 1 to 3\n"
         "  absorption     the mass attenuation coefficient from a thickness scan (per record)\n"
         "  --csv-format de|en, --lang de|en   the lines in German (the default) or English\n"
         "Records that do not fit the evaluation are refused with exit status 2 and a line\n"
         "naming the file and the reason.\n";
}

Result<EvaluateOptions> ParseEvaluateCommandLine(const std::vector<std::string>& args) {
  using Parsed = Result<EvaluateOptions>;
  EvaluateOptions options;
  bool kindGiven = false, languageGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (IsOption(arg, kEvaluateOption)) {
      if (kindGiven) return Parsed::Failure("--evaluate is given twice");
      const std::optional<std::string> value = ValueOf(args, i, kEvaluateOption);
      bool known = false;
      for (const KindWord& k : kKindWords) {
        if (value == k.word) {
          options.kind = k.kind;
          known = true;
        }
      }
      if (!known) {
        return Parsed::Failure("--evaluate accepts " + KindChoices() + (value ? ", not '" + *value + "'" : ""));
      }
      kindGiven = true;
    } else if (IsOption(arg, kLanguageOption) || IsOption(arg, kLangOption)) {
      const std::string_view option = IsOption(arg, kLanguageOption) ? kLanguageOption : kLangOption;
      if (languageGiven) return Parsed::Failure("--csv-format or --lang is given twice");
      const std::optional<std::string> value = ValueOf(args, i, option);
      bool known = false;
      for (const LanguageWord& l : kLanguageWords) {
        if (value == l.word) {
          options.language = l.language;
          known = true;
        }
      }
      if (!known) return Parsed::Failure("--csv-format accepts de|en" + (value ? ", not '" + *value + "'" : ""));
      languageGiven = true;
    } else if (arg.rfind("-", 0) == 0 && arg != "-") {
      return Parsed::Failure("with --evaluate only --csv-format and record files may follow, not '" + arg + "'");
    } else {
      options.files.push_back(arg);
    }
  }
  if (options.files.empty()) return Parsed::Failure("--evaluate needs at least one record file; see --help");
  return Parsed::Success(std::move(options));
}

int RunEvaluate(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(ExportUsage().c_str(), out);
      return kExportOk;
    }
  }
  const Result<EvaluateOptions> parsed = ParseEvaluateCommandLine(args);
  if (!parsed) {
    std::fprintf(err, "velmora-export: %s\n", parsed.Error().c_str());
    return kExportBadInput;
  }
  const EvaluateOptions& options = parsed.Value();
  std::vector<NamedScan> scans;
  for (const std::string& file : options.files) {
    const std::optional<std::string> text = ReadRecordFile(file);
    if (!text) {
      std::fprintf(err, "velmora-export: %s\n", UnreadableFileText(file, options.language).c_str());
      return kExportBadInput;
    }
    const Result<AnyRecord> record = ReadAnyRecord(*text, file, options.language);
    if (!record) {
      std::fprintf(err, "velmora-export: %s\n", record.Error().c_str());
      return kExportBadInput;
    }
    if (const auto* simulated = std::get_if<MeasurementRecord>(&record.Value())) {
      scans.push_back({file, RowsOfRecord(*simulated)});
      continue;
    }
    // A measured scan: its settings must be known.
    const Result<ScanRows> rows =
        RowsOfImportedScan(std::get<ImportedRecord>(record.Value()).scan, file, options.language);
    if (!rows) {
      std::fprintf(err, "velmora-export: %s\n", rows.Error().c_str());
      return kExportBadInput;
    }
    scans.push_back({file, rows.Value()});
  }
  const Result<EvaluationReport> report = EvaluateScans(options.kind, scans, {}, options.language);
  if (!report) {
    std::fprintf(err, "velmora-export: %s\n", report.Error().c_str());
    return kExportBadInput;
  }
  std::string text;
  for (const EvaluationRow& row : report.Value().rows) text += row.line + "\n";
  text += "\n";
  for (const std::string& line : report.Value().resultLines) text += line + "\n";
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
    std::fprintf(err, "velmora-export: cannot write to standard output\n");
    return kExportWriteFailed;
  }
  return report.Value().hasResult ? kExportOk : kExportBadInput;
}

}  // namespace velmora
