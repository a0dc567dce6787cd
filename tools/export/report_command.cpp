#include "tools/export/report_command.h"

#include <ctime>
#include <optional>
#include <string_view>

#include "form/evaluation_page.h"
#include "form/scan_session.h"
#include "lab/evaluation_text.h"
#include "lab/record_evaluation.h"
#include "tools/export/evaluate_command.h"
#include "tools/export/export_run.h"

namespace velmora {
// Its own names: the export tool's files are compiled as one unit.
namespace report_command {

constexpr std::string_view kReportOption = "--report";
constexpr std::string_view kMeasurementsWord = "measurements";

bool IsOption(const std::string& arg, std::string_view name) {
  return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=');
}

// "--name value" or "--name=value": the value, with i moved past it.
std::optional<std::string> ValueOf(const std::vector<std::string>& args, std::size_t& i, std::string_view name) {
  const std::string& arg = args[i];
  if (arg.size() > name.size() && arg[name.size()] == '=') return arg.substr(name.size() + 1);
  if (i + 1 < args.size()) return args[++i];
  return std::nullopt;
}

// Today as the language writes a date: 03.01.2027, or 2027-01-03.
std::string Today(Language language) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, language == Language::German ? "%d.%m.%Y" : "%Y-%m-%d", &local);
  return text;
}

}  // namespace report_command

bool AsksForReport(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (report_command::IsOption(arg, report_command::kReportOption)) return true;
  }
  return false;
}

std::string ReportUsage() {
  return "\n"
         "The lab report as a PDF, as the desktop prints it:\n"
         "  velmora-export --report KIND RECORD.csv ... [--names TEXT] [--group TEXT] [--date D]\n"
         "                 [--lang de|en] --pdf FILE\n"
         "KIND as for --evaluate, or measurements for the scans alone; the head names the\n"
         "students (--names), their class or group (--group) and the date (--date, today\n"
         "by default). Records that do not fit the evaluation or give no result are refused\n"
         "with exit status 2, and no file is written.\n";
}

Result<ReportOptions> ParseReportCommandLine(const std::vector<std::string>& args) {
  using Parsed = Result<ReportOptions>;
  ReportOptions options;
  bool kindGiven = false, languageGiven = false;
  struct TextOption {
    std::string_view name;
    std::string* value;
    bool given;
  };
  TextOption texts[] = {{"--names", &options.head.names, false},
                        {"--group", &options.head.group, false},
                        {"--date", &options.head.date, false},
                        {"--pdf", &options.pdf, false}};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (report_command::IsOption(arg, report_command::kReportOption)) {
      if (kindGiven) return Parsed::Failure("--report is given twice");
      const std::optional<std::string> value = report_command::ValueOf(args, i, report_command::kReportOption);
      const std::optional<EvaluationKind> kind = value ? EvaluationKindOfWord(*value) : std::nullopt;
      if (value == report_command::kMeasurementsWord) {
        options.measurementsAlone = true;
      } else if (kind) {
        options.kind = *kind;
      } else {
        return Parsed::Failure("--report accepts " + EvaluationKindWords() + "|" +
                               std::string(report_command::kMeasurementsWord) +
                               (value ? ", not '" + *value + "'" : ""));
      }
      kindGiven = true;
      continue;
    }
    if (report_command::IsOption(arg, "--lang") || report_command::IsOption(arg, "--csv-format")) {
      const std::string_view name = report_command::IsOption(arg, "--lang") ? "--lang" : "--csv-format";
      if (languageGiven) return Parsed::Failure("--lang is given twice");
      const std::optional<std::string> value = report_command::ValueOf(args, i, name);
      if (value == "de") {
        options.language = Language::German;
      } else if (value == "en") {
        options.language = Language::English;
      } else {
        return Parsed::Failure(std::string(name) + " accepts de|en" + (value ? ", not '" + *value + "'" : ""));
      }
      languageGiven = true;
      continue;
    }
    bool matched = false;
    for (TextOption& t : texts) {
      if (!report_command::IsOption(arg, t.name)) continue;
      if (t.given) return Parsed::Failure(std::string(t.name) + " is given twice");
      const std::optional<std::string> value = report_command::ValueOf(args, i, t.name);
      if (!value) return Parsed::Failure(std::string(t.name) + " needs a value");
      *t.value = *value;
      t.given = true;
      matched = true;
    }
    if (matched) continue;
    if (arg.rfind("-", 0) == 0 && arg != "-") {
      return Parsed::Failure(
          "with --report only --names, --group, --date, --lang, --pdf and record files may follow, "
          "not '" +
          arg + "'");
    }
    options.files.push_back(arg);
  }
  if (!kindGiven) return Parsed::Failure("--report needs a kind: " + EvaluationKindWords() + "|measurements");
  if (options.files.empty()) return Parsed::Failure("--report needs at least one record file; see --help");
  if (!texts[3].given || options.pdf.empty()) return Parsed::Failure("--report needs --pdf FILE, the file to write");
  options.dateGiven = texts[2].given;
  if (!options.dateGiven) options.head.date = report_command::Today(options.language);
  return Parsed::Success(std::move(options));
}

Result<paper::Document> ReportOfRecords(const ReportOptions& options) {
  using Made = Result<paper::Document>;
  const Language language = options.language;
  form::ScanSession session(language);
  std::vector<NamedScan> named;
  for (const std::string& file : options.files) {
    const std::optional<std::string> text = ReadRecordFile(file);
    if (!text) return Made::Failure(UnreadableFileText(file, language));
    Result<form::SessionScan> scan = form::SessionScanOfRecord(*text, file, language);
    if (!scan) return Made::Failure(scan.Error());
    if (session.Full()) return Made::Failure("more than " + std::to_string(form::kMostSessionScans) + " records");
    named.push_back({file, scan.Value().Rows()});
    session.Add(std::move(scan).Value(), nullptr);
  }
  if (options.measurementsAlone) return Made::Success(paper::MeasurementsReportDocument(session, options.head));

  // The records are refused as --evaluate refuses them, by their files.
  const Result<EvaluationReport> evaluated = EvaluateScans(options.kind, named, {}, language);
  if (!evaluated) return Made::Failure(evaluated.Error());
  if (!evaluated.Value().hasResult) {
    std::string why;
    for (const std::string& line : evaluated.Value().resultLines) why += (why.empty() ? "" : "; ") + line;
    return Made::Failure(why.empty() ? NoRecordsText(language) : why);
  }
  form::EvaluationPage page(session);
  page.ChooseKind(options.kind);
  for (const form::SessionScan& s : session.Scans()) page.SetUsed(s.number, true);
  return Made::Success(paper::EvaluationReportDocument(page, options.head));
}

int RunReport(const std::vector<std::string>& args, const DocumentWriter& write, std::FILE* err) {
  const Result<ReportOptions> parsed = ParseReportCommandLine(args);
  if (!parsed) {
    std::fprintf(err, "velmora-export: %s\n", parsed.Error().c_str());
    return kExportBadInput;
  }
  const Result<paper::Document> document = ReportOfRecords(parsed.Value());
  if (!document) {
    std::fprintf(err, "velmora-export: %s\n", document.Error().c_str());
    return kExportBadInput;
  }
  const Result<void> written = write(document.Value(), parsed.Value().pdf);
  if (!written) {
    std::fprintf(err, "velmora-export: %s\n", written.Error().c_str());
    return kExportWriteFailed;
  }
  return kExportOk;
}

}  // namespace velmora
