// The state text and the diagram's context menu on a real X server: the
// program started with --state shows the export tool's diagram (read back
// through the clipboard, as another program would), and the menu opens by
// a right click, by the Menu key and Shift+F10 on the focused diagram and
// by a long touch, and does what its entries say.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPointingDevice>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>

#include "engine/spectrum.h"
#include "form/layout.h"
#include "form/numbers_csv.h"
#include "form_recorder.h"
#include "render/diagram.h"
#include "render/scaled_diagram.h"
#include "settings/state_text.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui_test_support.h"
#include "xserver_support.h"

namespace velmora {
namespace {

using test::DifferingPixels;
using test::Settle;
using test::WaitUntil;
using test::XDoTool;

constexpr const char* kLesson = "anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both";

QByteArray RunOk(const QString& program, const QStringList& arguments) {
  int exitCode = 0;
  const QByteArray out = test::RunProgram(program, arguments, exitCode);
  EXPECT_EQ(exitCode, 0) << program.toStdString() << " " << arguments.join(' ').toStdString();
  return out;
}

QImage ClipboardImage() {
  int exitCode = 0;
  const QByteArray png =
      test::RunProgram(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"}, exitCode);
  return exitCode == 0 ? QImage::fromData(png, "PNG") : QImage();
}

QString ClipboardText() {
  return QString::fromUtf8(RunOk(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "UTF8_STRING", "-o"}));
}

QImage DiagramOf(const std::string& stateText) {
  const Result<StateSettings> state = ParseStateText(stateText, Language::English);
  EXPECT_TRUE(state);
  DiagramBitmap diagram;
  ComposeDiagram(state.Value().controls, ComputeSpectrum(state.Value().controls), diagram);
  return CopyOf(diagram);
}

TEST(XServerStateTest, TheProgramStartedWithAStateShowsTheExportToolsDiagram) {
  QProcess velmora;
  velmora.start(QStringLiteral(VELMORA_PROGRAM_PATH), {"--state", kLesson});
  ASSERT_TRUE(velmora.waitForStarted(5000));
  const QString window =
      QString::fromUtf8(RunOk(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Velmora$"})
                            .split('\n')
                            .first());
  // Without a window manager the window becomes active when it gets the
  // input focus; then it draws its first diagram. "Diagramm Clipboard"
  // (Button1, 113 x 25 at (24, 16) in Panel7 at (840, 542)) copies it.
  XDoTool({"windowfocus", "--sync", window});
  const QImage expected = DiagramOf(kLesson);
  const bool shown = WaitUntil(
      [&] {
        XDoTool({"mousemove", "--window", window, "920", "570", "click", "1"});
        return DifferingPixels(ClipboardImage(), expected) == 0;
      },
      10000);
  EXPECT_TRUE(shown) << "the clipboard never held the export tool's diagram of " << kLesson;
  velmora.kill();
  velmora.waitForFinished(5000);
}

// The program at --zoom 200 on a screen of ratio 1: the diagram, PaintBox1
// at (8, 8) of the window's client area, lies at (16, 16) in device pixels
// and shows the core's picture drawn for ratio 2, 1440 x 1040, pixel for
// pixel; the zoom is remembered, and the next start without the option
// shows the same.
TEST(XServerZoomTest, AtZoom200TheDiagramIsDrawnForRatio2AndTheZoomIsRemembered) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const Result<StateSettings> state = ParseStateText(kLesson, Language::English);
  ASSERT_TRUE(state);
  QImage expected = test::Picture(DrawDiagram(state.Value().controls, ComputeSpectrum(state.Value().controls), 2.0));
  ASSERT_EQ(expected.size(), QSize(1440, 1040));
  // The two readout boxes lie over the diagram's corners: left out of the
  // comparison, in the diagram's device pixels.
  const auto coverReadouts = [](QImage& image) {
    QPainter painter(&image);
    const form::Rect diagram = form::RowOf(form::Control::PaintBox1).bounds;
    for (const form::Control box : {form::Control::Edit4, form::Control::Edit5}) {
      const form::Rect r = form::RowOf(box).bounds;
      painter.fillRect(2 * (r.left - diagram.left), 2 * (r.top - diagram.top), 2 * r.width, 2 * r.height, Qt::black);
    }
  };
  coverReadouts(expected);
  for (const bool withOption : {true, false}) {
    QProcess velmora;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    velmora.setProcessEnvironment(environment);
    QStringList arguments{"--state", kLesson};
    if (withOption)
      arguments << "--zoom"
                << "200";
    velmora.start(QStringLiteral(VELMORA_PROGRAM_PATH), arguments);
    ASSERT_TRUE(velmora.waitForStarted(5000));
    const QString window =
        QString::fromUtf8(RunOk(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Velmora$"})
                              .split('\n')
                              .first());
    // The window at 200 % is larger than the test's screen: its corner,
    // with the diagram, moved into view.
    XDoTool({"windowmove", "--sync", window, "0", "0"});
    XDoTool({"windowfocus", "--sync", window});
    const QList<QByteArray> geometry =
        RunOk(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window}).split('\n');
    int left = 0;
    int top = 0;
    for (const QByteArray& line : geometry) {
      if (line.startsWith("X=")) left = line.mid(2).toInt();
      if (line.startsWith("Y=")) top = line.mid(2).toInt();
    }
    QImage shown;
    const bool sharp = WaitUntil(
        [&] {
          shown = QGuiApplication::primaryScreen()
                      ->grabWindow(0, left + 16, top + 16, 1440, 1040)
                      .toImage()
                      .convertToFormat(QImage::Format_RGB888);
          coverReadouts(shown);
          return DifferingPixels(shown, expected) == 0;
        },
        10000);
    EXPECT_TRUE(sharp) << (withOption ? "with --zoom 200" : "with the remembered zoom") << ": "
                       << DifferingPixels(shown, expected) << " pixels differ";
    velmora.kill();
    velmora.waitForFinished(5000);
  }
  QFile remembered(config.filePath(QStringLiteral("velmora/velmora.conf")));
  ASSERT_TRUE(remembered.open(QIODevice::ReadOnly));
  EXPECT_TRUE(remembered.readAll().contains("zoom=200"));
}

TEST(XServerStateTest, AStateNotUnderstoodIsReportedOnStandardError) {
  QProcess velmora;
  velmora.start(QStringLiteral(VELMORA_PROGRAM_PATH), {"--voltage", "35.05"});
  ASSERT_TRUE(velmora.waitForStarted(5000));
  QByteArray err;
  WaitUntil([&] {
    err += velmora.readAllStandardError();
    return err.contains("velmora: ");
  });
  velmora.kill();
  velmora.waitForFinished(5000);
  err += velmora.readAllStandardError();
  const QByteArray line = err.mid(err.indexOf("velmora: "));
  EXPECT_TRUE(line.startsWith("velmora: Einstellung »--voltage 35.05« nicht verstanden")) << line.toStdString();
  EXPECT_EQ(line.count('\n'), 1) << line.toStdString();
}

class XServerMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form->move(0, 0);
    form->resize(1300, 800);
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->isVisible() && form->windowHandle()->isExposed(); }));
    form->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return recorder.presentations >= 1; }));
    Settle();
  }

  QPoint OnDiagram(QPoint at) const { return form->PaintBox1->mapToGlobal(at); }

  void MouseAt(QPoint at, const char* button) {
    XDoTool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", button});
  }

  bool MenuOpen() {
    return WaitUntil([&] { return form->DiagramMenu() != nullptr && form->DiagramMenu()->isVisible(); });
  }

  QStringList Captions() {
    QStringList captions;
    for (QAction* action : form->DiagramMenu()->actions()) captions << action->text();
    return captions;
  }

  void CloseByEscape() {
    XDoTool({"key", "Escape"});
    EXPECT_TRUE(WaitUntil([&] { return form->DiagramMenu() == nullptr; }));
  }

  // Opens the menu with a right click and clicks the entry.
  void Choose(const char* id) {
    MouseAt(OnDiagram({360, 200}), "3");
    ASSERT_TRUE(MenuOpen());
    QMenu* menu = form->DiagramMenu();
    QAction* action = menu->findChild<QAction*>(QString::fromUtf8(id));
    ASSERT_NE(action, nullptr) << id;
    MouseAt(menu->mapToGlobal(menu->actionGeometry(action).center()), "1");
    EXPECT_TRUE(WaitUntil([&] { return form->DiagramMenu() == nullptr; }));
  }

  // The save dialog the entry opened: where it starts, and the file it
  // writes once a name is chosen.
  QByteArray SaveThroughTheDialog(const char* id, const QString& name) {
    Choose(id);
    QFileDialog* dialog = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
      dialog = form->findChild<QFileDialog*>(QStringLiteral("SaveDialog"));
      return dialog != nullptr && dialog->isVisible();
    }));
    if (dialog == nullptr) return {};
    EXPECT_TRUE(dialog->selectedFiles().value(0).endsWith(QStringLiteral("/") + name))
        << dialog->selectedFiles().value(0).toStdString();
    const QString path = folder.filePath(name);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as its Save button
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(path); }));
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }

  test::FormRecorder recorder;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(&recorder);
  QTemporaryDir folder;
};

const QStringList kEntries = {"Diagramm kopieren",
                              "Diagramm speichern …",
                              "Diagramm doppelt groß speichern …",
                              "Messwerte speichern …",
                              "Einstellung kopieren",
                              "Hoher Kontrast",
                              "Vergrößerung",
                              "Zum Arbeitsblatt hinzufügen …",
                              "Arbeitsblatt …",
                              "Messplatz …"};

TEST_F(XServerMenuTest, TheMenuOpensByRightClickByTheKeysOnTheFocusedDiagramAndByALongTouch) {
  MouseAt(OnDiagram({300, 200}), "3");
  ASSERT_TRUE(MenuOpen());
  EXPECT_EQ(Captions(), kEntries) << "no QR code on the desktop";
  CloseByEscape();

  // The diagram's place in the keyboard order: the first of its panel,
  // just before Edit5.
  form->Edit5->setFocus(Qt::TabFocusReason);
  XDoTool({"key", "shift+Tab"});
  ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == form->PaintBox1; }));
  for (const char* key : {"shift+F10", "Menu"}) {
    SCOPED_TRACE(key);
    XDoTool({"key", key});
    ASSERT_TRUE(MenuOpen());
    Settle();
    // The zoom's submenu is the menu's child, not the window's.
    EXPECT_EQ(form->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 1) << "one menu for one key";
    CloseByEscape();
  }
  // Chosen by the keyboard: the fifth entry copies the command line.
  XDoTool({"key", "Menu"});
  ASSERT_TRUE(MenuOpen());
  XDoTool({"key", "Down", "Down", "Down", "Down", "Down", "Return"});
  EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == QStringLiteral("velmora --state ''"); }));

  // A touch held still opens it; a short one, or one that moves on, drives
  // the readout.
  // Ours to delete: the window system forgets it when it goes.
  const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
  QPointingDevice* touchScreen = device.get();
  QTest::touchEvent(form->PaintBox1, touchScreen).press(0, {110, 490});
  QTest::touchEvent(form->PaintBox1, touchScreen).release(0, {110, 490});
  Settle();
  EXPECT_EQ(form->DiagramMenu(), nullptr);
  EXPECT_EQ(form->Edit4->text(), QStringLiteral("5"));
  QTest::touchEvent(form->PaintBox1, touchScreen).press(0, {210, 490});
  QTest::touchEvent(form->PaintBox1, touchScreen).move(0, {230, 490});
  Settle();
  Settle();
  EXPECT_EQ(form->DiagramMenu(), nullptr);
  QTest::touchEvent(form->PaintBox1, touchScreen).release(0, {230, 490});
  EXPECT_EQ(form->Edit4->text(), QStringLiteral("11"));
  QTest::touchEvent(form->PaintBox1, touchScreen).press(0, {310, 490});
  QTest::touchEvent(form->PaintBox1, touchScreen).move(0, {314, 493});
  ASSERT_TRUE(MenuOpen());
  QTest::touchEvent(form->PaintBox1, touchScreen).release(0, {314, 493});
  CloseByEscape();
  EXPECT_EQ(recorder.sweeps.size(), 1u) << "the menu recomputes nothing";
}

TEST_F(XServerMenuTest, TheEntriesCopyAndSaveTheDiagramTheNumbersAndTheSetting) {
  const ControlState lesson = ParseStateText(kLesson, Language::English).Value().controls;
  form->Behaviour().ApplyControlState(lesson);
  ASSERT_TRUE(WaitUntil([&] { return recorder.presentations >= 2; }));

  Choose("copyDiagram");
  EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(ClipboardImage(), DiagramOf(kLesson)) == 0; }));
  Choose("copySetting");
  EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == QStringLiteral("velmora --state '") + kLesson + "'"; }));

  const QByteArray png = SaveThroughTheDialog("saveDiagram", QStringLiteral("velmora-Cu-30kV.png"));
  EXPECT_EQ(DifferingPixels(QImage::fromData(png, "PNG"), DiagramOf(kLesson)), 0);
  // At double size: the core's picture for ratio 2, 1440 x 1040.
  const QByteArray large = SaveThroughTheDialog("saveLargeDiagram", QStringLiteral("velmora-Cu-30kV-2x.png"));
  const QImage expectedLarge = test::Picture(DrawDiagram(lesson, ComputeSpectrum(lesson), 2.0));
  ASSERT_EQ(expectedLarge.size(), QSize(1440, 1040));
  EXPECT_EQ(DifferingPixels(QImage::fromData(large, "PNG"), expectedLarge), 0);
  const QByteArray csv = SaveThroughTheDialog("saveNumbers", QStringLiteral("velmora-Cu-30kV.csv"));
  EXPECT_EQ(csv.toStdString(), NumbersCsv(lesson, ComputeSpectrum(lesson), Language::German));
}

}  // namespace
}  // namespace velmora
