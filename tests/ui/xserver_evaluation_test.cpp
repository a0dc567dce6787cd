// The station's evaluation on a real X server, by real clicks and drags
// (xdotool): five angle scans at five voltages measured at "sofort", the
// Duane-Hunt evaluation opened, its result line against what
// velmora-export --evaluate prints for the same records, a row's range
// dragged in the chart and restored by "Vorschlag", and both charts on the
// screen against what the core draws for the same scans.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>
#include <string>

#include "engine/counting_model.h"
#include "engine/measurement_record.h"
#include "form/evaluation_chart.h"
#include "form/evaluation_page.h"
#include "form_recorder.h"
#include "ui/main_window.h"
#include "ui/station_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using form::Control;
using test::DifferingPixels;
using test::WaitUntil;

void XDoTool(const QStringList& arguments) {
  int exitCode = 0;
  test::RunProgram(QStringLiteral("xdotool"), arguments, exitCode);
  ASSERT_EQ(exitCode, 0) << "xdotool " << arguments.join(' ').toStdString();
}

void ClickAt(QPoint at) { XDoTool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}); }
void Click(QWidget* widget) { ClickAt(widget->mapToGlobal(widget->rect().center())); }

void Settle() {
  WaitUntil([] { return false; }, 300);
}

QImage ScreenPixels(QWidget* widget) {
  const QPoint at = widget->mapToGlobal(QPoint(0, 0));
  return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), widget->width(), widget->height()).toImage();
}

QImage Picture(const RgbImage& image) {
  return QImage(image.Bytes().data(), image.Width(), image.Height(), static_cast<qsizetype>(image.BytesPerRow()),
                QImage::Format_RGB888)
      .copy();
}

class XServerEvaluationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool is needed";
    form = std::make_unique<TForm1>(&recorder);
    form->SetStationFolder(folder.filePath(QStringLiteral("Messplatz")));
    form->move(0, 0);
    form->resize(form::kLayoutWidth, form::kLayoutHeight);
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->isVisible() && form->windowHandle()->isExposed(); }));
    form->activateWindow();
    Settle();
    XDoTool({"mousemove", "500", "300"});
    WaitUntil([&] { return form->isActiveWindow(); }, 2000);
    XDoTool({"key", "ctrl+m"});
    ASSERT_TRUE(WaitUntil([&] { return form->Station() != nullptr && form->Station()->isVisible(); }));
    Settle();
  }

  form::Station& Station() { return form->Station()->Behaviour(); }
  TForm2& Window() { return *form->Station(); }

  void Type(QWidget* box, const char* text) {
    Click(box);
    XDoTool({"key", "ctrl+a", "type", text});
  }

  QTemporaryDir folder;
  test::FormRecorder recorder;
  std::unique_ptr<TForm1> form;
};

// What velmora-export --evaluate duane-hunt prints for the session's
// records, written into files.
std::string ExportedResult(const form::ScanSession& session, const QTemporaryDir& folder) {
  QStringList arguments{"--evaluate", "duane-hunt"};
  for (const form::SessionScan& s : session.Scans()) {
    const QString path = folder.filePath(QStringLiteral("dh-%1.csv").arg(s.number));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteMeasurementRecord(s.record)));
    arguments << path;
  }
  int exitCode = -1;
  const QByteArray out = test::RunProgram(QStringLiteral(VELMORA_EXPORT_PATH), arguments, exitCode);
  EXPECT_EQ(exitCode, 0) << out.toStdString();
  // The result lines follow the table's, after a blank line.
  const std::string text = out.toStdString();
  std::string result = text.substr(text.find("\n\n") + 2);
  while (!result.empty() && result.back() == '\n') result.pop_back();
  return result;
}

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
  const std::string exported = ExportedResult(Station().Session(), folder);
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

}  // namespace
}  // namespace velmora
