#pragma once
// velmora-export --report: the student's lab report of measurement records
// as a PDF, the same paper the desktop prints (paper/lab_report.h):
//   velmora-export --report KIND RECORD.csv ... [--names TEXT] [--group TEXT]
//                  [--date D] [--lang de|en] --pdf FILE
// KIND as --evaluate names it, or "measurements" for the scans alone
// without an evaluation. Records that do not fit the evaluation, or give
// no result, are refused with the line --evaluate gives (exit status 2), and
// no file is written.
//
// The options and the paper are plain C++ here; the PDF is drawn by the
// desktop's painter (ui/paper_printer.h), which the program hands in, so
// that the command line's PDF is the desktop's.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "lab/evaluation_kind.h"
#include "paper/document.h"
#include "paper/lab_report.h"
#include "text/language.h"

namespace velmora {

struct ReportOptions {
  bool measurementsAlone = false;  // KIND "measurements"
  EvaluationKind kind = EvaluationKind::DuaneHunt;
  std::vector<std::string> files;
  paper::ReportHead head;
  bool dateGiven = false;
  Language language = Language::German;
  std::string pdf;
};

// Whether the arguments ask for a report: one of them is --report.
bool AsksForReport(const std::vector<std::string>& args);

// The options, or one line that names the option and what it accepts.
Result<ReportOptions> ParseReportCommandLine(const std::vector<std::string>& args);

// The lines of --help for --report.
std::string ReportUsage();

// The report of the records, or the one line that says which file does not
// fit and why.
Result<paper::Document> ReportOfRecords(const ReportOptions& options);

using DocumentWriter = std::function<Result<void>(const paper::Document&, const std::filesystem::path&)>;

// Reads the records, makes the report and writes it with `write`; a
// refusal to `err`. 0 when written, 1 when the file could not be written,
// 2 for bad options or records.
int RunReport(const std::vector<std::string>& args, const DocumentWriter& write, std::FILE* err);

}  // namespace velmora
