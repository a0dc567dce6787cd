// The measuring station's pixels as the core computes them, for the page's
// tests to compare the canvases with: the main diagram of a state with the
// marks of the scans shown, and the station's chart, written as PNG files.
//
//   velmora-station-reference --state TEXT
//       [--scan TEXT [--rows N]]... [--record FILE]... [--transmission]
//       [--compare [--compare-range FROM:TO]]
//       [--diagram FILE] [--chart FILE]
//       [--moseley-lines] [--result-chart FILE]
//       [--row N [--range FROM:TO] --range-chart FILE]
//       [--import FILE]... [--preview-chart FILE]
//
// A FILE ending in .rgb gets the plain RGB bytes, row after row, instead.
//
// Each --scan is a state text with a scan and its seed; the scan is measured
// at that state's controls by the counter's model, as the station measures
// it, and added to the session in order (numbered from 1, each shown);
// --rows keeps its first N rows, as "Stopp" does. --transmission derives the
// transmission of the last scan and its partner. --record opens a record
// file (of a simulated or a measured scan) as the station does. The chart's
// axes are the last scan's, linear, with the model's line; with --compare
// the model fitted beside the last scan, a measured angle scan, over the
// proposed range or FROM:TO in degrees, as "Modell vergleichen" shows it.
//
// The evaluation's charts are Duane and Hunt's of the session's scans, or
// with --moseley-lines Moseley's from their K lines: the result's, and the
// scan of table row N (from 0) with its range, the one proposed or FROM:TO
// in degrees.
//
// --import names a measurement file of another program (twice: a report
// page and its .txt); --preview-chart writes the import dialog's preview
// of it as it opens, with the station's start state's anode and crystal
// (Mo, LiF), in German.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/spectrum.h"
#include "form/evaluation_chart.h"
#include "form/evaluation_page.h"
#include "form/import_dialog.h"
#include "form/scan_session.h"
#include "form/station_chart.h"
#include "lab/counting_model.h"
#include "lab/evaluation_kind.h"
#include "render/diagram.h"
#include "render/png_writer.h"
#include "settings/state_text.h"

namespace {

using namespace velmora;

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "velmora-station-reference: %s\n", message.c_str());
  std::exit(2);
}

bool Raw(const std::string& file) { return file.size() > 4 && file.substr(file.size() - 4) == ".rgb"; }

void WriteRaw(std::span<const std::uint8_t> bytes, const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) Fail("cannot write " + file);
  std::fclose(out);
}

StateSettings Parsed(const std::string& text) {
  Result<StateSettings> settings = ParseStateText(text, Language::English);
  if (!settings) Fail(settings.Error());
  return settings.Value();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ControlState state;
  form::ScanSession session;
  std::string diagramFile;
  std::string chartFile;
  std::string resultChartFile;
  std::string rangeChartFile;
  int row = -1;
  std::optional<ScanRange> range;
  EvaluationKind kind = EvaluationKind::DuaneHunt;
  bool compare = false;
  std::optional<ScanRange> compareRange;
  const auto parseRange = [](const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) Fail("a range is FROM:TO");
    return ScanRange{std::atof(text.substr(0, colon).c_str()), std::atof(text.substr(colon + 1).c_str())};
  };
  std::vector<std::string> importNames;
  std::string previewChartFile;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) Fail(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--state") {
      state = Parsed(value()).controls;
    } else if (arg == "--scan") {
      const StateSettings s = Parsed(value());
      if (!s.scan || !s.scan->seedGiven) Fail("--scan needs a scan with its seed");
      const Result<Scan> scan = CheckScan(s.controls, s.scan->settings);
      if (!scan) Fail(scan.Error());
      form::SessionScan measured;
      measured.record = MeasurementRecord{scan.Value(), "", MeasureScan(scan.Value()), Language::German};
      measured.expected = ExpectScan(scan.Value());
      session.Add(std::move(measured), nullptr);
    } else if (arg == "--rows") {
      const int rows = std::atoi(value().c_str());
      if (session.Scans().empty()) Fail("--rows after a --scan");
      form::SessionScan& last = *session.Find(session.Scans().back().number);
      if (rows < 1 || rows > last.record.scan.rows) Fail("--rows out of range");
      last.record.scan = form::FirstRows(last.record.scan, rows);
      last.record.rows.resize(static_cast<std::size_t>(rows));
      last.expected.resize(static_cast<std::size_t>(rows));
    } else if (arg == "--record") {
      const std::string file = value();
      std::ifstream in(file, std::ios::binary);
      if (!in) Fail("cannot read " + file);
      std::ostringstream text;
      text << in.rdbuf();
      Result<form::SessionScan> opened = form::SessionScanOfRecord(text.str(), file, Language::German);
      if (!opened) Fail(opened.Error());
      session.Add(std::move(opened).Value(), nullptr);
    } else if (arg == "--compare") {
      compare = true;
    } else if (arg == "--compare-range") {
      compareRange = parseRange(value());
    } else if (arg == "--transmission") {
      const Result<int> t = session.AddTransmission(session.Selected(), nullptr);
      if (!t) Fail(t.Error());
    } else if (arg == "--diagram") {
      diagramFile = value();
    } else if (arg == "--chart") {
      chartFile = value();
    } else if (arg == "--moseley-lines") {
      kind = EvaluationKind::MoseleyLines;
    } else if (arg == "--result-chart") {
      resultChartFile = value();
    } else if (arg == "--range-chart") {
      rangeChartFile = value();
    } else if (arg == "--row") {
      row = std::atoi(value().c_str());
    } else if (arg == "--import") {
      importNames.push_back(value());
    } else if (arg == "--preview-chart") {
      previewChartFile = value();
    } else if (arg == "--range") {
      range = parseRange(value());
    } else {
      Fail("unknown argument " + arg);
    }
  }
  DiagramBitmap diagram;
  ComposeDiagram(state, ComputeSpectrum(state), diagram);
  DrawScanMarks(diagram, form::MainDiagramMarks(session));
  if (!diagramFile.empty()) {
    if (Raw(diagramFile)) {
      WriteRaw(diagram.Bytes(), diagramFile);
    } else if (const Result<void> w = WritePng(diagram, diagramFile); !w) {
      Fail(w.Error());
    }
  }
  const auto write = [](const RgbImage& chart, const std::string& file) {
    if (file.empty()) return;
    if (Raw(file)) {
      WriteRaw(chart.Bytes(), file);
    } else if (const Result<void> w = WritePng(chart, file); !w) {
      Fail(w.Error());
    }
  };
  if (compareRange) {
    if (session.Scans().empty() || !session.Scans().back().Imported()) Fail("--compare-range after a measured scan");
    form::SessionScan& last = *session.Find(session.Scans().back().number);
    if (!form::FitModelBeside(last, last.Rows(), *compareRange)) Fail("the model is not fitted over --compare-range");
  }
  write(DrawScanChart(form::StationChart(session, false, true, compare)), chartFile);
  form::EvaluationPage page(session);
  page.ChooseKind(kind);
  write(DrawScanChart(form::ResultChartModel(page)), resultChartFile);
  if (!previewChartFile.empty()) {
    std::vector<std::string> bytes;
    std::vector<SourceFile> files;
    for (const std::string& name : importNames) {
      std::ifstream in(name, std::ios::binary);
      if (!in) Fail("cannot read " + name);
      bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (std::size_t i = 0; i < importNames.size(); ++i) {
      const std::string& name = importNames[i];
      files.push_back({name.substr(name.find_last_of('/') + 1), bytes[i]});
    }
    const ControlState start;
    const Result<form::ImportDialog> dialog =
        form::ImportDialog::Open(files, start.anode, start.crystal, Language::German);
    if (!dialog) Fail(dialog.Error());
    write(DrawScanChart(dialog.Value().Preview()), previewChartFile);
  }
  if (!rangeChartFile.empty()) {
    page.SelectRow(row);
    if (page.SelectedRow() < 0) Fail("--row is no row of the table");
    if (range) page.SetRange(row, *range);
    write(DrawScanChart(page.RangeChartModel()), rangeChartFile);
  }
  return 0;
}
