// The station's evaluation on a real X server, by real clicks, keys and
// drags (xdotool), against what velmora-export --evaluate prints for the
// same records and what the core draws for the same scans: five angle scans
// at five voltages measured at "sofort" give Duane and Hunt's page, a row's
// range dragged in the chart and restored by "Vorschlag"; records of three
// anodes written by the export tool and opened through the file dialog give
// Moseley's law from their K lines.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "form/evaluation_chart.h"
#include "form/evaluation_page.h"
#include "form_recorder.h"
#include "lab/counting_model.h"
#include "lab/evaluation_kind.h"
#include "lab/measurement_record.h"
#include "settings/state_text.h"
#include "ui/main_window.h"
#include "ui/station_window.h"
#include "ui_test_support.h"
#include "xserver_support.h"

namespace velmora {
namespace {

using form::Control;
using test::Click;
using test::ClickAt;
using test::DifferingPixels;
using test::Picture;
using test::ScreenPixels;
using test::Settle;
using test::WaitUntil;
using test::XDoTool;

// Runs velmora-export to its end; its standard output.
std::string Exported(const QStringList& arguments) {
  int exitCode = -1;
  const QByteArray out = test::RunProgram(QStringLiteral(VELMORA_EXPORT_PATH), arguments, exitCode);
  EXPECT_EQ(exitCode, 0) << arguments.join(' ').toStdString() << "\n" << out.toStdString();
  return out.toStdString();
}

// What velmora-export --evaluate KIND prints for the records in `paths`: a
// line for each row of the table, then after a blank line the result lines.
struct ExportedEvaluation {
  std::vector<std::string> rows;
  std::string result;
};

ExportedEvaluation Evaluated(const char* kind, const QStringList& paths) {
  const std::string text = Exported(QStringList{"--evaluate", kind} + paths);
  const std::size_t blank = text.find("\n\n");
  EXPECT_NE(blank, std::string::npos) << text;
  ExportedEvaluation out;
  for (std::size_t at = 0; at < blank;) {
    const std::size_t end = text.find('\n', at);
    out.rows.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  out.result = text.substr(blank + 2);
  while (!out.result.empty() && out.result.back() == '\n') out.result.pop_back();
  return out;
}

// The session's records written into files; their paths.
QStringList WrittenRecords(const form::ScanSession& session, const QTemporaryDir& folder) {
  QStringList paths;
  for (const form::SessionScan& s : session.Scans()) {
    paths << folder.filePath(QStringLiteral("dh-%1.csv").arg(s.number));
    QFile file(paths.back());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteMeasurementRecord(s.record)));
  }
  return paths;
}

// A scan measured by the counter's model as the station measures it, from a
// state text with the scan and its seed.
form::SessionScan Measured(const std::string& stateText) {
  const Result<StateSettings> state = ParseStateText(stateText, Language::English);
  EXPECT_TRUE(state && state.Value().scan) << stateText;
  const Scan scan = CheckScan(state.Value().controls, state.Value().scan->settings).Value();
  form::SessionScan s;
  s.record = MeasurementRecord{scan, "", MeasureScan(scan), Language::German};
  s.expected = ExpectScan(scan);
  return s;
}

// The station on screen, measured and evaluated by real clicks and keys.
using XServerEvaluationTest = test::StationOnScreen;

TEST_F(XServerEvaluationTest, FiveScansAtFiveVoltagesTheDuaneHuntPageARangeDraggedAndRestored) {
  // 4 to 12 degrees in steps of 0.1, 2 s a step, at "sofort".
  Type(Window().FromEdit, "4");
  Type(Window().ToEdit, "12");
  Type(Window().StepEdit, "0,1");
  Type(Window().GateEdit, "2");
  Click(Window().SpeedInstant);
  form::ScanSession expected;
  for (int k = 0; k < 5; ++k) {
    ControlState state = form->ReadControlState();
    state.voltagePosition = 200 + 30 * k;  // 20, 23, 26, 29, 32 kV
    state.currentPosition = 50;            // 1 mA
    form->Behaviour().ApplyControlState(state);
    Type(Window().SeedEdit, std::to_string(k + 1).c_str());
    ASSERT_TRUE(WaitUntil([&] { return Window().ScanSummary->Caption().startsWith(QStringLiteral("81 Punkte")); }))
        << Window().ScanSummary->Caption().toStdString();
    const Scan scan = CheckScan(form->ReadControlState(), Station().SettingsShown()).Value();
    Click(Window().StartButton);
    ASSERT_TRUE(WaitUntil([&] { return Station().Session().Scans().size() == static_cast<std::size_t>(k + 1); }));
    ASSERT_TRUE(WaitUntil([&] { return !Station().Running(); }));
    form::SessionScan s;
    s.record = MeasurementRecord{scan, "", MeasureScan(scan), Language::German};
    expected.Add(std::move(s), nullptr);
  }

  Click(Window().EvaluationButton);
  ASSERT_TRUE(WaitUntil([&] { return Window().EvaluationPanel->isVisible(); }));
  Settle();
  const std::string exported = Evaluated("duane-hunt", WrittenRecords(Station().Session(), folder)).result;
  EXPECT_TRUE(exported.starts_with("h = (6,")) << exported;
  EXPECT_EQ(Window().EvaluationResult->Caption().toStdString(), exported);
  ASSERT_EQ(Window().EvaluationTable->Items().size(), 5u);
  form::EvaluationPage page(expected);
  EXPECT_EQ(DifferingPixels(ScreenPixels(Window().EvaluationChart), Picture(DrawScanChart(ResultChartModel(page)))), 0)
      << "the result chart";

  // The first row: its scan with the flank in the chart.
  const QRect line = Window().EvaluationTable->LineRect(0);
  ClickAt(Window().EvaluationTable->mapToGlobal(line.center()));
  ASSERT_TRUE(WaitUntil([&] { return Window().ShowRangeChart->isChecked(); }));
  page.SelectRow(0);
  Settle();
  EXPECT_EQ(DifferingPixels(ScreenPixels(Window().EvaluationChart), Picture(DrawScanChart(page.RangeChartModel()))), 0)
      << "the range chart";

  // Its upper end dragged half a degree (28.9 pixels) to the right.
  const ScanRange flank = *page.RangeOf(0);
  const int column =
      static_cast<int>(std::lround(ChartColumn(AxesOf(page.RangeChartModel()), flank.to) + 0.5 * 481 / 8.32));
  const QPoint from = Window().EvaluationChart->mapToGlobal(
      QPoint(static_cast<int>(std::lround(ChartColumn(AxesOf(page.RangeChartModel()), flank.to))), 200));
  const QPoint to = Window().EvaluationChart->mapToGlobal(QPoint(column, 200));
  XDoTool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
  XDoTool({"mousemove", QString::number(from.x() + 10), QString::number(from.y())});
  XDoTool({"mousemove", QString::number(to.x()), QString::number(to.y()), "mouseup", "1"});
  ASSERT_TRUE(WaitUntil([&] {
    return Window().EvaluationTable->Items()[0].text.find("geändert") != std::string::npos;
  })) << Window().EvaluationTable->Items()[0].text;
  EXPECT_NEAR(Station().Evaluation().RangeOf(0)->to, flank.to + 0.5, 1e-9);
  EXPECT_NE(Window().EvaluationResult->Caption().toStdString(), exported);
  page.SetRange(0, {flank.from, flank.to + 0.5});
  Settle();
  EXPECT_EQ(DifferingPixels(ScreenPixels(Window().EvaluationChart), Picture(DrawScanChart(page.RangeChartModel()))), 0)
      << "the range dragged";

  Click(Window().ProposalButton);
  ASSERT_TRUE(WaitUntil([&] { return Window().EvaluationResult->Caption().toStdString() == exported; }));
  EXPECT_EQ(*Station().Evaluation().RangeOf(0), flank);
}

// Angle scans over the K lines of three anodes at 35 kV, which excites them
// all (Mo's K edge lies at 20 kV): Fe's Kβ and Kα near 25.9° and 28.7°, Cu's
// near 20.2° and 22.5°, Mo's near 9.0° and 10.1° (LiF, 2d = 4.027 Å).
struct LineScan {
  const char* anode;
  int fromDeg;
  int toDeg;
};
constexpr LineScan kMoseleyScans[] = {{"Fe", 25, 30}, {"Cu", 19, 24}, {"Mo", 8, 11}};

TEST_F(XServerEvaluationTest, RecordsOfThreeAnodesOpenedThroughTheDialogGiveMoseleysLawFromTheirKLines) {
  // Each record written by the export tool, a tenth of a degree a step and
  // a second each, with seeds 1, 2, 3; the same scans measured here.
  QStringList paths;
  form::ScanSession expected;
  for (int k = 0; k < 3; ++k) {
    const LineScan& line = kMoseleyScans[k];
    const QString range = QStringLiteral("%1:%2:0.1").arg(line.fromDeg).arg(line.toDeg);
    paths << folder.filePath(QStringLiteral("moseley-%1.csv").arg(line.anode));
    Exported({"--anode", line.anode, "--voltage", "35", "--scan", "angle:" + range, "--gate", "1", "--seed",
              QString::number(k + 1), "--date", "2026-01-01", "--csv-format", "de", "--csv", paths.back()});
    expected.Add(
        Measured("anode=" + std::string(line.anode) + "&voltage=35&scan=angle&from=" + std::to_string(line.fromDeg) +
                 "&to=" + std::to_string(line.toDeg) + "&step=0.1&gate=1&seed=" + std::to_string(k + 1)),
        nullptr);
  }
  const ExportedEvaluation exported = Evaluated("moseley-lines", paths);

  ASSERT_NO_FATAL_FAILURE(test::OpenRecords(Window(), paths));
  ASSERT_TRUE(WaitUntil([&] { return Station().Session().Scans().size() == 3; }))
      << Window().StationMessage->Caption().toStdString();
  Click(Window().EvaluationButton);
  ASSERT_TRUE(WaitUntil([&] { return Window().EvaluationPanel->isVisible(); }));
  Click(Window().EvaluateMoseleyLines);
  ASSERT_TRUE(WaitUntil([&] { return Station().Evaluation().Kind() == EvaluationKind::MoseleyLines; }));
  Settle();

  EXPECT_TRUE(exported.result.starts_with("Kα: R = (")) << exported.result;
  EXPECT_EQ(Window().EvaluationResult->Caption().toStdString(), exported.result);
  // The tool names each peak by its file, "FILE: Fe Kα, n = 1: ϑ = ...";
  // the table's row by its scan and range, "Messung 1 · Fe Kα, n = 1 · ... ·
  // ϑ = ...".
  const std::vector<form::ListItem> table = Window().EvaluationTable->Items();
  ASSERT_EQ(table.size(), 6u) << "Kα and Kβ of each anode";
  ASSERT_EQ(exported.rows.size(), table.size());
  const QRegularExpression peak(QStringLiteral("^.*/moseley-(\\w+)\\.csv: (.*): (ϑ = .*)$"));
  for (std::size_t row = 0; row < table.size(); ++row) {
    const QRegularExpressionMatch m = peak.match(QString::fromStdString(exported.rows[row]));
    ASSERT_TRUE(m.hasMatch()) << exported.rows[row];
    const auto* scan = std::find_if(std::begin(kMoseleyScans), std::end(kMoseleyScans),
                                    [&](const LineScan& l) { return m.captured(1) == QLatin1String(l.anode); });
    ASSERT_NE(scan, std::end(kMoseleyScans)) << exported.rows[row];
    const int number = static_cast<int>(scan - std::begin(kMoseleyScans)) + 1;
    const QString text = QString::fromStdString(table[row].text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Messung %1 · %2 · ").arg(number).arg(m.captured(2))))
        << table[row].text;
    EXPECT_TRUE(text.endsWith(" · " + m.captured(3))) << table[row].text;
  }

  form::EvaluationPage page(expected);
  page.ChooseKind(EvaluationKind::MoseleyLines);
  EXPECT_EQ(DifferingPixels(ScreenPixels(Window().EvaluationChart), Picture(DrawScanChart(ResultChartModel(page)))), 0)
      << "the result chart";
}

}  // namespace
}  // namespace velmora
