// libFuzzer target: the recogniser and every reader of other programs'
// measurement files (lab/import/), on any bytes; a NUL byte splits them into
// a report page and the .txt beside it. A file is read or refused with a
// line that begins with its name; what is read holds the checks every
// series passes (x one way, no negative value, at most 20 000 rows), its
// series make scans whose records (version 2) read back as written and
// write to the same text again, and the evaluations take them or refuse
// them with a line naming them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lab/import/file_recognition.h"
#include "lab/import/imported_record.h"
#include "lab/import/imported_scan_rows.h"
#include "lab/import/recognition_lines.h"
#include "lab/record_evaluation.h"

using namespace velmora;

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckRead(const ImportedFile& file) {
  for (const ImportedSeries& series : file.series) {
    Check(series.points.size() <= static_cast<std::size_t>(kMostScanRows));
    for (std::size_t i = 0; i < series.points.size(); ++i) {
      const ImportedPoint& p = series.points[i];
      Check(std::isfinite(p.x) && std::isfinite(p.y) && p.y >= 0 && p.line >= 1);
      if (i >= 2) Check((series.points[1].x > series.points[0].x) == (p.x > series.points[i - 1].x));
      if (i >= 1) Check(p.x != series.points[i - 1].x);
    }
  }
}

void CheckScan(const ImportedFile& file, const ImportChoices& choices) {
  const Result<ImportedScan> scan = ImportScan(file, choices, Language::English);
  if (!scan) {
    Check(scan.Error().rfind(file.fileName, 0) == 0);
    return;
  }
  const std::vector<ImportedRow>& rows = scan.Value().rows;
  Check(!rows.empty());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Check(rows[i].counts >= 0 && rows[i].gateS > 0 && (i == 0 || rows[i].x > rows[i - 1].x));
  }
  for (Language language : {Language::German, Language::English}) {
    const ImportedRecord record{scan.Value(), language};
    const std::string text = WriteImportedRecord(record);
    const Result<AnyRecord> again = ReadAnyRecord(text, "fuzz.csv", Language::English);
    Check(again.Ok() && std::holds_alternative<ImportedRecord>(again.Value()));
    Check(std::get<ImportedRecord>(again.Value()) == record);
    Check(WriteImportedRecord(std::get<ImportedRecord>(again.Value())) == text);
  }
  const Result<ScanRows> rowsForEvaluation = RowsOfImportedScan(scan.Value(), "fuzz.csv", Language::English);
  if (!rowsForEvaluation) {
    Check(rowsForEvaluation.Error().rfind("fuzz.csv", 0) == 0);
    return;
  }
  const NamedScan named{"fuzz.csv", rowsForEvaluation.Value()};
  const NamedScan scans[] = {named, named};
  for (EvaluationKind kind : {EvaluationKind::DuaneHunt, EvaluationKind::Isochromat, EvaluationKind::MoseleyEdges,
                              EvaluationKind::LatticeSpacing}) {
    const Result<EvaluationReport> report =
        EvaluateScans(kind, std::span(scans).first(kind == EvaluationKind::MoseleyEdges ? 2 : 1), {}, Language::German);
    if (!report) Check(report.Error().rfind("fuzz.csv", 0) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\0');
  Result<ImportedFile> read = Result<ImportedFile>::Failure("-");
  if (split == std::string_view::npos) {
    read = RecogniseFile({"fuzz.txt", bytes}, Language::German);
    if (!read) Check(read.Error().rfind("fuzz.txt", 0) == 0);
  } else {
    const SourceFile files[] = {{"fuzz.htm", bytes.substr(0, split)}, {"fuzz.txt", bytes.substr(split + 1)}};
    read = RecogniseFiles(files, Language::German);
    if (!read) Check(read.Error().rfind("fuzz.", 0) == 0);
  }
  if (!read) return 0;
  const ImportedFile& file = read.Value();
  CheckRead(file);
  Check(!RecognitionLines(file, {}, Language::English).empty());
  ImportChoices choices;
  choices.anode = Anode::Molybdenum;
  choices.crystal = Crystal::LiF;
  choices.voltageKv = 35;
  choices.angleDegrees = 10;
  choices.gateS = 1;
  for (int s = 0; s < static_cast<int>(file.series.size()) && s < 3; ++s) {
    choices.series = {s};
    CheckScan(file, choices);
  }
  if (file.series.size() >= 2) {
    choices.series = {0, 1};
    CheckScan(file, choices);
  }
  // The file's own settings alone, where it states a gate.
  CheckScan(file, {});
  return 0;
}
