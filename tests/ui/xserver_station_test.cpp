// The measuring station on a real X server, by real clicks and keys
// (xdotool): opened from the diagram's menu and with Ctrl+M, closed again;
// an angle scan at "sofort" and at "100×", one stopped, with its marks over
// the diagram and its chart on the screen compared with what the core
// computes from the counter's model for the same seed; the refusals typed
// in; the colours in the list and the legend; the transmission; a record
// saved and opened again; the session after a restart.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>
#include <string>

#include "engine/spectrum.h"
#include "form/station_chart.h"
#include "form_recorder.h"
#include "lab/counting_model.h"
#include "lab/measurement_record.h"
#include "render/diagram.h"
#include "ui/bitmap_image.h"
#include "ui/controls/colour.h"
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

// The diagram's pixels where the readout boxes above it leave it visible;
// the boxes' places painted black.
QImage DiagramPart(TForm1& form, QImage image) {
  image = test::AsRgb888(image);
  for (QWidget* above : {static_cast<QWidget*>(form.Edit4), static_cast<QWidget*>(form.Edit5)}) {
    const QRect area = above->geometry().translated(-form.PaintBox1->pos());
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) image.setPixelColor(x, y, Qt::black);
  }
  return image;
}

// The session the station should hold: counting scans measured by the
// counter's model with their seeds, in the order of `scans`.
struct Expected {
  form::ScanSession session;

  void Measure(const Scan& scan) {
    form::SessionScan s;
    s.record = MeasurementRecord{scan, "", MeasureScan(scan), Language::German};
    s.expected = ExpectScan(scan);
    session.Add(std::move(s), nullptr);
  }
  // The main diagram of `state` with the marks of the shown angle scans.
  QImage Diagram(const ControlState& state) const {
    DiagramBitmap diagram;
    ComposeDiagram(state, ComputeSpectrum(state), diagram);
    DrawScanMarks(diagram, form::MainDiagramMarks(session));
    return CopyOf(diagram);
  }
  QImage Chart() const { return Picture(DrawScanChart(form::StationChart(session, false, true))); }
};

class XServerStationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool is needed";
    ShowMainWindow();
  }

  void ShowMainWindow() {
    form = std::make_unique<TForm1>(&recorder);
    form->SetStationFolder(folder.filePath(QStringLiteral("Messplatz")));
    form->move(0, 0);
    form->resize(form::kLayoutWidth, form::kLayoutHeight);
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->isVisible() && form->windowHandle()->isExposed(); }));
    form->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return recorder.presentations >= 1; }));
    Settle();
  }

  // Opens the station with Ctrl+M on the main window.
  TForm2* OpenByKey() {
    XDoTool({"mousemove", "500", "300"});
    form->activateWindow();
    WaitUntil([&] { return form->isActiveWindow(); }, 2000);
    XDoTool({"key", "ctrl+m"});
    EXPECT_TRUE(WaitUntil([&] { return Shown(); }));
    Settle();
    return form->Station();
  }

  bool Shown() const {
    return form->Station() != nullptr && form->Station()->isVisible() && form->Station()->windowHandle()->isExposed();
  }

  form::Station& Station() { return form->Station()->Behaviour(); }
  TForm2& Window() { return *form->Station(); }

  // The scan the station's controls set now, as the core checks it.
  Scan ScanShown() { return CheckScan(form->ReadControlState(), Station().SettingsShown()).Value(); }

  // Clicks "Start" at `speed` and waits for the scan to begin.
  Scan StartAt(QWidget* speed) {
    Click(speed);
    EXPECT_TRUE(WaitUntil([&] { return static_cast<RadioButton*>(speed)->isChecked(); }));
    const Scan scan = ScanShown();
    const std::size_t before = Station().Session().Scans().size();
    Click(Window().StartButton);
    EXPECT_TRUE(WaitUntil([&] { return Station().Session().Scans().size() == before + 1; }));
    return scan;
  }

  void ExpectScreenShows(const Expected& expected) {
    EXPECT_EQ(DifferingPixels(DiagramPart(*form, ScreenPixels(form->PaintBox1)),
                              DiagramPart(*form, expected.Diagram(form->ReadControlState()))),
              0)
        << "the marks over the diagram";
    EXPECT_EQ(DifferingPixels(ScreenPixels(Window().ChartBox), expected.Chart()), 0) << "the chart";
  }

  QTemporaryDir folder;
  test::FormRecorder recorder;
  std::unique_ptr<TForm1> form;
};

TEST_F(XServerStationTest, TheStationOpensFromTheMenuAndWithCtrlMAndClosingLeavesTheMainWindowAsItWas) {
  const QImage bare = CopyOf(form->Diagram());
  ClickAt(form->PaintBox1->mapToGlobal(QPoint(360, 200)), "3");
  ASSERT_TRUE(WaitUntil([&] { return form->DiagramMenu() != nullptr && form->DiagramMenu()->isVisible(); }));
  QMenu* menu = form->DiagramMenu();
  QAction* open = menu->findChild<QAction*>(QStringLiteral("openStation"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), QStringLiteral("Messplatz …"));
  ClickAt(menu->mapToGlobal(menu->actionGeometry(open).center()));
  ASSERT_TRUE(WaitUntil([&] { return Shown(); }));
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Velmora – Messplatz"));
  EXPECT_EQ(Window().geometry().left(), form->frameGeometry().right() + 8) << "beside the main window";

  // A scan's marks, then "Schließen": the diagram is the sweep's again.
  StartAt(Window().SpeedInstant);
  EXPECT_FALSE(form->Behaviour().ScanMarks().empty());
  Click(Window().CloseStationButton);
  ASSERT_TRUE(WaitUntil([&] { return !Window().isVisible(); }));
  Settle();
  EXPECT_EQ(DifferingPixels(DiagramPart(*form, ScreenPixels(form->PaintBox1)), DiagramPart(*form, bare)), 0);
  EXPECT_EQ(DifferingPixels(CopyOf(form->Diagram()), bare), 0);

  OpenByKey();
  EXPECT_EQ(Station().Session().Scans().size(), 1u) << "the scans of the session are still there";
}

TEST_F(XServerStationTest, AnAngleScanAtSofortAndOneAt100TimesStoppedShowTheirPointsOverTheCurveAndInTheChart) {
  OpenByKey();
  Expected expected;
  expected.Measure(StartAt(Window().SpeedInstant));
  EXPECT_TRUE(WaitUntil([&] { return !Station().Running(); }));
  Settle();
  ExpectScreenShows(expected);
  // What "Diagramm kopieren" copies holds the marks.
  EXPECT_EQ(DifferingPixels(CopyOf(form->Diagram()), expected.Diagram(form->ReadControlState())), 0);

  // 100x: a step each 50 ms; stopped once some points are in.
  const Scan fast = StartAt(Window().Speed100);
  ASSERT_TRUE(WaitUntil([&] { return Station().Session().Scans().back().record.rows.size() >= 8; }));
  EXPECT_TRUE(Station().Running());
  Click(Window().StopButton);
  ASSERT_TRUE(WaitUntil([&] { return !Station().Running(); }));
  const form::SessionScan& stopped = Station().Session().Scans().back();
  const int measured = stopped.record.scan.rows;
  ASSERT_GE(measured, 8);
  ASSERT_LT(measured, fast.rows);
  EXPECT_EQ(Window().StationMessage->Caption().toStdString(),
            "Messung 2 gestoppt: " + std::to_string(measured) + " von 96 Punkten gemessen.");
  expected.Measure(form::FirstRows(fast, measured));
  Settle();
  ExpectScreenShows(expected);
}

TEST_F(XServerStationTest, ARefusalTypedIntoTheSettingsIsShownAndStartMeasuresNothing) {
  OpenByKey();
  Click(Window().FromEdit);
  XDoTool({"key", "ctrl+a", "type", "3,05"});
  const std::string refusal =
      "Von 3,05° bis 22,00° sind es keine ganzen Schritte von 0,20°: das Ende muss auf einem Schritt liegen.";
  ASSERT_TRUE(WaitUntil([&] { return Window().StationMessage->Caption().toStdString() == refusal; }))
      << Window().StationMessage->Caption().toStdString();
  EXPECT_EQ(Window().ScanSummary->Caption(), QString());
  Click(Window().StartButton);
  Settle();
  EXPECT_TRUE(Station().Session().Scans().empty());
  Click(Window().ToEdit);
  XDoTool({"key", "ctrl+a", "type", "22,05"});
  ASSERT_TRUE(WaitUntil([&] { return Window().StationMessage->Caption().isEmpty(); }));
  EXPECT_EQ(Window().ScanSummary->Caption().toStdString(), "96 Punkte, Messzeit 8 min 0 s; bei 10×: 48 s");
}

TEST_F(XServerStationTest, ScansWithAndWithoutTheFilterGiveTheTransmissionEachInItsColour) {
  OpenByKey();
  Expected expected;
  expected.Measure(StartAt(Window().SpeedInstant));
  Click(form->CheckBox1);  // the aluminium foil in the beam
  ASSERT_TRUE(WaitUntil([&] { return form->ReadControlState().filterOn; }));
  expected.Measure(StartAt(Window().SpeedInstant));
  Click(Window().TransmissionButton);
  ASSERT_TRUE(WaitUntil([&] { return Station().Session().Scans().size() == 3; }));
  ASSERT_TRUE(expected.session.AddTransmission(2, nullptr));
  Settle();
  // The chart shows the transmission (the selected scan's axes).
  ExpectScreenShows(expected);
  // The list: each scan's swatch in its place's colour beside its line.
  const QImage list = ScreenPixels(Window().ScanList);
  for (int line = 0; line < 3; ++line) {
    const QPoint swatch = Window().ScanList->LineRect(line).topLeft() +
                          QPoint(form::kListSwatchLeft + kSwatchSize / 2, form::kListLineHeight / 2);
    EXPECT_EQ(list.pixelColor(swatch), ColourFromBgr(kMarkColours[static_cast<std::size_t>(line)])) << line;
  }
  EXPECT_EQ(Window().ScanList->Items()[2].text, "3  T Al 0,05 mm (2/1)");
}

TEST_F(XServerStationTest, ARecordIsSavedAndOpenedAgainAndTheSessionOutlivesARestart) {
  OpenByKey();
  StartAt(Window().SpeedInstant);
  const MeasurementRecord measured = Station().Session().Scans().back().record;
  Click(Window().SaveRecordButton);
  QFileDialog* save = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    save = Window().findChild<QFileDialog*>(QStringLiteral("RecordSaveDialog"));
    return save != nullptr && save->isVisible();
  }));
  EXPECT_EQ(QFileInfo(save->selectedFiles().value(0)).fileName(), QStringLiteral("velmora-messung-1-Mo-35kV.csv"));
  const QString path = folder.filePath(QStringLiteral("velmora-messung-1-Mo-35kV.csv"));
  save->selectFile(path);
  static_cast<QDialog*>(save)->accept();
  ASSERT_TRUE(WaitUntil([&] { return QFile::exists(path); }));
  EXPECT_EQ(Window().StationMessage->Caption(), QStringLiteral("Gespeichert: ") + path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), WriteMeasurementRecord(measured));

  ASSERT_NO_FATAL_FAILURE(test::OpenRecords(Window(), {path}));
  ASSERT_TRUE(WaitUntil([&] { return Station().Session().Scans().size() == 2; }))
      << Window().StationMessage->Caption().toStdString();
  EXPECT_EQ(Station().Session().Scans()[1].record.rows, measured.rows);
  EXPECT_EQ(Window().StationMessage->Caption(), QStringLiteral("velmora-messung-1-Mo-35kV.csv geöffnet: Messung 2."));
  const std::vector<form::ListItem> lines = Station().Items(Control::ScanList);

  // The program ends and starts again: the station opens with the session.
  form.reset();
  recorder.Clear();
  ShowMainWindow();
  OpenByKey();
  EXPECT_EQ(Station().Items(Control::ScanList), lines);
  EXPECT_EQ(Station().Session().Scans()[0].record, measured);
}

TEST(XServerStationStartTest, TheProgramStartedWithAScanInItsStateOpensTheStationReadyToMeasureIt) {
  QTemporaryDir data;
  QProcess velmora;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
  velmora.setProcessEnvironment(environment);
  velmora.start(QStringLiteral(VELMORA_PROGRAM_PATH),
                {"--state", "anode=Cu&scan=voltage&from=20&to=30&step=1&angle=6&gate=2&seed=5"});
  ASSERT_TRUE(velmora.waitForStarted(5000));
  int exitCode = 0;
  const QByteArray found = test::RunProgram(
      QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Velmora – Messplatz$"}, exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(found.trimmed().isEmpty()) << "the station's window shows";
  velmora.kill();
  velmora.waitForFinished(5000);
}

}  // namespace
}  // namespace velmora
