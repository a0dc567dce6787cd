#pragma once
// A measured scan through the import for the checks that two builds
// (hardware and software extended format, native and WebAssembly) compute
// the same: an angle scan over the first two orders counted about the model's rates, scaled and
// shifted as a real apparatus's are, written as a plain table, read,
// imported, written as a record of version 2 and read back; its lattice
// spacing, and the model laid beside it.

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "lab/counting_model.h"
#include "lab/import/file_recognition.h"
#include "lab/import/imported_record.h"
#include "lab/import/imported_scan_rows.h"
#include "lab/model_comparison.h"
#include "lab/poisson_sampler.h"
#include "lab/record_evaluation.h"
#include "text/csv_dialect.h"

namespace velmora::test {

inline std::vector<std::string> ImportSampleLines() {
  ControlState state;
  state.anode = Anode::Molybdenum;
  state.voltagePosition = 350;
  state.currentPosition = 50;
  const AngleIntensity model(state);
  std::mt19937_64 random(2016);
  // The table a spreadsheet writes: "b [°]<TAB>R [1/s]", decimal commas.
  std::string table = "b [°]\tR [1/s]\r\n";
  for (int i = 0; i <= 270; ++i) {
    const double beta = (800 + 5 * i) / 100.0;
    const double mean = (0.35 * kCountsPerIntensityPerMilliampere * std::max(0.0, model.At(beta + 0.1)) + 40) * 5;
    table += FormatShortest(beta, ',') + "\t" + FormatShortest(DrawPoisson(random, mean) / 5.0, ',') + "\r\n";
  }
  std::vector<std::string> lines;
  const Result<ImportedFile> file = RecogniseFile({"lif.txt", table}, Language::German);
  if (!file) return {file.Error()};
  const Result<ImportedScan> scan = ImportScan(
      file.Value(), {.anode = Anode::Molybdenum, .crystal = Crystal::LiF, .voltageKv = 35, .currentMa = 1, .gateS = 5},
      Language::German);
  if (!scan) return {scan.Error()};
  const std::string record = WriteImportedRecord({scan.Value(), Language::German});
  lines.push_back(record);
  const Result<AnyRecord> read = ReadAnyRecord(record, "lif.csv", Language::German);
  if (!read) return {read.Error()};
  const Result<ScanRows> rows =
      RowsOfImportedScan(std::get<ImportedRecord>(read.Value()).scan, "lif.csv", Language::German);
  if (!rows) return {rows.Error()};
  const std::vector<NamedScan> scans = {{"lif.csv", rows.Value()}};
  const Result<EvaluationReport> report = EvaluateScans(EvaluationKind::LatticeSpacing, scans, {}, Language::English);
  if (!report) return {report.Error()};
  for (const EvaluationRow& row : report.Value().rows) lines.push_back(row.line);
  for (const std::string& line : report.Value().resultLines) lines.push_back(line);
  const Fitted<ModelComparison> beside = CompareWithModel(rows.Value(), 1.0);
  if (!beside) return lines;
  const ModelComparison& c = beside.Value();
  for (double v : {c.factor.value, c.factor.sigma, c.backgroundPerS.value, c.backgroundPerS.sigma,
                   c.offsetDegrees.value, c.offsetDegrees.sigma, c.chiSquare}) {
    lines.push_back("model " + FormatShortest(v, '.'));
  }
  return lines;
}

}  // namespace velmora::test
