// The windows from the keyboard alone on a real X server, every key sent
// through the server as a user's (xdotool): a Duane–Hunt series of five
// angle scans at five voltages and its evaluation, counted key by key; the
// focus going into what opens and back to what opened it, Escape closing
// the innermost; the Tab key never landing on a control that a cover hides;
// the mark of the focus around the control, the diagram's pixels as the
// renderer drew them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "form/covers.h"
#include "form/focus_order.h"
#include "form/layout.h"
#include "form_recorder.h"
#include "ui/bitmap_image.h"
#include "ui/controls/focus_mark.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/station_window.h"
#include "ui_test_support.h"
#include "xserver_support.h"

namespace velmora {
namespace {

using form::Control;
using test::DifferingPixels;
using test::ScreenPixels;
using test::Settle;
using test::WaitUntil;
using test::XDoTool;

class XServerKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool is needed";
    form = std::make_unique<TForm1>(&recorder);
    form->SetStationFolder(folder.filePath(QStringLiteral("Messplatz")));
    form->move(0, 0);
    form->resize(form::kLayoutWidth, form::kLayoutHeight);
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->isVisible() && form->windowHandle()->isExposed(); }));
    // The pointer away from the windows: nothing but the keys.
    XDoTool({"mousemove", "1900", "1400"});
    form->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return form->isActiveWindow() && recorder.presentations >= 1; }));
    Settle();
  }

  // One press of a key (a chord such as ctrl+m counts as one), and the time
  // for the program to take it.
  void Press(const char* key) {
    XDoTool({"key", key});
    ++presses;
    WaitUntil([] { return false; }, 40);
  }
  void Press(const char* key, int times) {
    for (int i = 0; i < times; ++i) Press(key);
  }
  // Typed key by key.
  void Type(const QString& text) {
    for (const QChar c : text) {
      XDoTool({"type", QString(c)});
      ++presses;
    }
    WaitUntil([] { return false; }, 40);
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  bool FocusOn(QWidget* widget) const {
    return WaitUntil([&] { return QApplication::focusWidget() == widget; }, 3000);
  }
  QString Named(QWidget* widget) const { return widget != nullptr ? widget->objectName() : QStringLiteral("nothing"); }

  QTemporaryDir folder;
  test::FormRecorder recorder;
  std::unique_ptr<TForm1> form;
  int presses = 0;
};

// What a student does at the keyboard alone, as a new user would: the
// current to 1 mA on its slider, 20 kV typed, the station by Ctrl+M, the
// scan typed in (4 to 12 degrees in steps of 0.1, 2 s), "sofort", five
// scans at 20 to 32 kV with Escape back to the main window and Ctrl+M to
// the station, then the evaluation, which shows h.
TEST_F(XServerKeyboardTest, ADuaneHuntSeriesByTheKeyboardAloneTakesAtMost120Keys) {
  const QString comma(DecimalSeparator(ProgramLanguage()));
  ASSERT_TRUE(FocusOn(form->PaintBox1)) << "the keyboard starts at the diagram, not " << Named(Focus()).toStdString();
  Press("Tab", 7);  // Edit5, Edit4, the filter's switch, the x axis, the voltage, its box, the current
  ASSERT_TRUE(FocusOn(form->ScrollBar2)) << Named(Focus()).toStdString();
  Press("Next", 2);  // Page Down: 31, 41, 51
  Press("Left");
  EXPECT_EQ(form->Behaviour().Position(Control::ScrollBar2), 50) << "1 mA";
  Press("shift+Tab");
  ASSERT_TRUE(FocusOn(form->Edit1));
  Type(QStringLiteral("20"));
  Press("Return");
  EXPECT_EQ(form->Behaviour().Position(Control::ScrollBar1), 200) << "20 kV typed";
  Press("shift+Tab");
  ASSERT_TRUE(FocusOn(form->ScrollBar1));

  Press("ctrl+m");
  ASSERT_TRUE(WaitUntil([&] { return form->Station() != nullptr && form->Station()->isVisible(); }));
  TForm2& station = *form->Station();
  ASSERT_TRUE(FocusOn(station.ScanKindAngle)) << "the station opens at its first control";
  Press("Tab");
  Type(QStringLiteral("4"));
  Press("Tab");
  Type(QStringLiteral("12"));
  Press("Tab");
  Type(QStringLiteral("0") + comma + QStringLiteral("1"));
  Press("Tab");
  Type(QStringLiteral("2"));
  Press("Tab", 3);  // the seed, the dead time, the speed's group at its checked 10x
  ASSERT_TRUE(FocusOn(station.Speed10));
  Press("Right", 2);  // 100x, "sofort"
  ASSERT_TRUE(FocusOn(station.SpeedInstant)) << "the arrows move the choice and the focus";
  EXPECT_TRUE(station.Behaviour().Checked(Control::SpeedInstant));
  Press("Tab");
  ASSERT_TRUE(FocusOn(station.StartButton));
  Press("Return");
  ASSERT_TRUE(
      WaitUntil([&] { return station.Behaviour().Session().Scans().size() == 1 && !station.Behaviour().Running(); }));

  for (int k = 1; k < 5; ++k) {
    SCOPED_TRACE(k);
    Press("Escape");
    ASSERT_TRUE(WaitUntil([&] { return !station.isVisible(); })) << "Escape closes the station";
    ASSERT_TRUE(FocusOn(form->ScrollBar1))
        << "back at the control that opened it, not " << Named(Focus()).toStdString();
    Press("Next", 3);  // 3 kV more
    Press("ctrl+m");
    ASSERT_TRUE(WaitUntil([&] { return station.isVisible(); }));
    ASSERT_TRUE(FocusOn(station.ScanKindAngle));
    Press("Tab", 8);  // from, to, step, gate, seed, dead time, speed, Start
    ASSERT_TRUE(FocusOn(station.StartButton)) << Named(Focus()).toStdString();
    Press("Return");
    ASSERT_TRUE(WaitUntil([&] {
      return station.Behaviour().Session().Scans().size() == static_cast<std::size_t>(k + 1) &&
             !station.Behaviour().Running();
    }));
  }

  Press("Tab", 12);  // Stopp, the list and its seven buttons, the y axis, the expectation, "Auswertung …"
  ASSERT_TRUE(FocusOn(station.EvaluationButton)) << Named(Focus()).toStdString();
  Press("Return");
  ASSERT_TRUE(WaitUntil([&] { return station.EvaluationPanel->isVisible(); }));
  ASSERT_TRUE(FocusOn(station.EvaluateDuaneHunt)) << "the evaluation opens at its checked kind";
  ASSERT_TRUE(WaitUntil([&] { return station.EvaluationResult->Caption().startsWith(QStringLiteral("h = (6,")); }))
      << station.EvaluationResult->Caption().toStdString();

  // The five scans as they were meant.
  const std::vector<form::SessionScan>& scans = station.Behaviour().Session().Scans();
  for (std::size_t k = 0; k < scans.size(); ++k) {
    const Scan& scan = scans[k].record.scan;
    EXPECT_EQ(scan.state.voltagePosition, 200 + 30 * static_cast<int>(k));
    EXPECT_EQ(scan.state.currentPosition, 50);
    EXPECT_EQ(scan.firstUnits, 400);
    EXPECT_EQ(scan.rows, 81);
    EXPECT_EQ(scan.gateTenths, 20);
  }
  RecordProperty("keys", presses);
  std::printf("The series took %d key presses.\n", presses);
  EXPECT_LE(presses, 120) << presses << " key presses";
}

// Enter opens an overlay and the focus goes in; Escape closes it and the
// focus comes back to the button that opened it. The station's evaluation
// likewise, Escape first back to the station, then the station itself;
// Ctrl+M brings the focus into the station already open.
TEST_F(XServerKeyboardTest, TheFocusGoesIntoWhatOpensAndBackAndEscapeClosesTheInnermost) {
  struct Overlay {
    QWidget* button;
    QWidget* panel;
    QWidget* inside;
  };
  for (const Overlay& o :
       {Overlay{form->Button3, form->Panel11, form->Button4}, Overlay{form->Button5, form->Panel14, form->Button6}}) {
    SCOPED_TRACE(Named(o.button).toStdString());
    o.button->setFocus(Qt::TabFocusReason);
    Press("Return");
    ASSERT_TRUE(WaitUntil([&] { return o.panel->isVisible(); }));
    EXPECT_TRUE(FocusOn(o.inside)) << Named(Focus()).toStdString();
    Press("Tab");
    EXPECT_EQ(Focus(), o.inside) << "the Tab key stays in the overlay";
    Press("Escape");
    ASSERT_TRUE(WaitUntil([&] { return !o.panel->isVisible(); }));
    EXPECT_TRUE(FocusOn(o.button)) << Named(Focus()).toStdString();
  }

  form->ScrollBar2->setFocus(Qt::TabFocusReason);
  Press("ctrl+m");
  ASSERT_TRUE(WaitUntil([&] { return form->Station() != nullptr && form->Station()->isVisible(); }));
  TForm2& station = *form->Station();
  ASSERT_TRUE(WaitUntil([&] { return station.isActiveWindow(); }));
  station.EvaluationButton->setFocus(Qt::TabFocusReason);
  Press("Return");
  ASSERT_TRUE(WaitUntil([&] { return station.EvaluationPanel->isVisible(); }));
  EXPECT_TRUE(FocusOn(station.EvaluateDuaneHunt));
  // Away to the main window and back by Ctrl+M: where the focus was.
  form->activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return form->isActiveWindow(); }));
  Press("ctrl+m");
  ASSERT_TRUE(WaitUntil([&] { return station.isActiveWindow(); }));
  EXPECT_TRUE(FocusOn(station.EvaluateDuaneHunt)) << Named(Focus()).toStdString();
  Press("Escape");
  ASSERT_TRUE(WaitUntil([&] { return !station.EvaluationPanel->isVisible(); }));
  EXPECT_TRUE(station.isVisible()) << "the evaluation first, back to the station";
  EXPECT_TRUE(FocusOn(station.EvaluationButton));
  Press("Escape");
  ASSERT_TRUE(WaitUntil([&] { return !station.isVisible(); }));
  EXPECT_TRUE(FocusOn(form->ScrollBar2)) << "back in the main window at the control that opened the station";
  EXPECT_TRUE(form->isVisible()) << "Escape never closes the main window";
  Press("Escape");
  Settle();
  EXPECT_TRUE(form->isVisible());
}

// A file dialog takes the focus while it shows and gives it back.
TEST_F(XServerKeyboardTest, AFileDialogHasTheFocusAndGivesItBackToItsButton) {
  form->OpenStation();
  ASSERT_TRUE(WaitUntil([&] { return form->Station() != nullptr && form->Station()->isActiveWindow(); }));
  TForm2& station = *form->Station();
  station.OpenRecordButton->setFocus(Qt::TabFocusReason);
  Press("Return");
  QFileDialog* dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    dialog = station.findChild<QFileDialog*>(QStringLiteral("RecordOpenDialog"));
    return dialog != nullptr && dialog->isVisible();
  }));
  EXPECT_TRUE(WaitUntil([&] { return Focus() != nullptr && Focus()->window() == dialog; }))
      << "in the dialog, not at " << Named(Focus()).toStdString();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Messprotokoll öffnen"));
  Press("Escape");
  ASSERT_TRUE(
      WaitUntil([&] { return station.findChild<QFileDialog*>(QStringLiteral("RecordOpenDialog")) == nullptr; }));
  EXPECT_TRUE(FocusOn(station.OpenRecordButton)) << Named(Focus()).toStdString();
}

// Round the whole window by Tab, with the filter off and with an overlay
// open: never a control that a cover hides, every control that shows.
TEST_F(XServerKeyboardTest, TheTabKeyGoesRoundWhatShowsAndNeverUnderACover) {
  const auto round = [&] {
    std::vector<QWidget*> visited;
    QWidget* start = Focus();
    for (int i = 0; i < 60; ++i) {
      Press("Tab");
      if (Focus() == start) break;
      visited.push_back(Focus());
    }
    return visited;
  };
  const auto covered = [&](QWidget* widget) {
    for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Main)) {
      if (form->Widget(row.id) == widget) return form->Behaviour().Covered(row.id);
    }
    return false;
  };
  form->PaintBox1->setFocus(Qt::TabFocusReason);
  const std::vector<QWidget*> filterOff = round();
  std::set<QString> names;
  for (QWidget* w : filterOff) {
    EXPECT_FALSE(covered(w)) << Named(w).toStdString();
    names.insert(Named(w));
  }
  EXPECT_EQ(names.count(QStringLiteral("RadioButton10")), 0u) << "Zirkonium, under the filter's cover";
  // Of each radio group its checked member alone.
  EXPECT_EQ(names,
            (std::set<QString>{"Edit5", "Edit4", "CheckBox1", "RadioButton19", "ScrollBar1", "Edit1", "ScrollBar2",
                               "RadioButton3", "RadioButton6", "Button1", "Button3", "Button5", "Button2"}));
  // Space on the filter's switch: its controls come back with their values.
  form->CheckBox1->setFocus(Qt::TabFocusReason);
  Press("space");
  ASSERT_TRUE(WaitUntil([&] { return form->Behaviour().Checked(Control::CheckBox1); }));
  Press("Tab");
  EXPECT_TRUE(FocusOn(form->RadioButton9)) << "the checked foil, Aluminium: " << Named(Focus()).toStdString();
  Press("Down", 3);  // Nickel, Kupfer, Zirkonium
  EXPECT_TRUE(FocusOn(form->RadioButton10));
  EXPECT_EQ(form->ReadControlState().material, FilterMaterial::Zirconium);

  // The data table open: its close button alone.
  form->Button5->setFocus(Qt::TabFocusReason);
  Press("Return");
  ASSERT_TRUE(FocusOn(form->Button6));
  const std::vector<QWidget*> overlay = round();
  EXPECT_TRUE(overlay.empty()) << "round to " << (overlay.empty() ? "" : Named(overlay.front()).toStdString());
}

// The mark of the focus on the screen: two tones 2 pixels each around the
// control, once a key has moved the focus; the diagram's pixels stay
// those the renderer drew, also while the mark stands at the diagram or at
// a readout box on it.
TEST_F(XServerKeyboardTest, TheFocusIsMarkedInTwoTonesAroundTheControlAndNeverOnTheDiagram) {
  const FocusMark* mark = form->FocusMarkShown();
  ASSERT_NE(mark, nullptr);
  form->Button1->setFocus(Qt::TabFocusReason);
  Press("Tab");
  ASSERT_TRUE(FocusOn(form->Button3));
  ASSERT_TRUE(WaitUntil([&] { return mark->Marked() == form->Button3; }));
  Settle();
  const QImage screen = ScreenPixels(form.get());
  const QPoint at = form->Button3->mapTo(form.get(), QPoint(0, 0));
  const int middle = at.y() + form->Button3->height() / 2;
  // Leftwards from the button's edge: 2 pixels black, then 2 white.
  for (int dx = 1; dx <= FocusMark::kWidth; ++dx) {
    const QColor pixel = screen.pixelColor(at.x() - dx, middle);
    EXPECT_EQ(pixel, dx <= FocusMark::kBand ? QColor(Qt::black) : QColor(Qt::white)) << dx;
  }
  // The grey of the panel beside the mark is the panel's: the white stands
  // out against it at more than 3:1, the black against the white diagram.
  EXPECT_EQ(screen.pixelColor(at.x() - FocusMark::kWidth - 1, middle), form->Panel7->Colour());

  const QImage diagram = test::AsRgb888(CopyOf(form->Diagram()));
  const auto diagramShown = [&] {
    QImage shown = test::AsRgb888(ScreenPixels(form->PaintBox1));
    // The readout boxes and the scale stand on the diagram: they show
    // themselves, not the diagram's pixels.
    for (QWidget* over : {static_cast<QWidget*>(form->Edit5), static_cast<QWidget*>(form->Edit4)}) {
      const QRect r = over->geometry().translated(-form->PaintBox1->pos());  // siblings in the diagram's panel
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) shown.setPixelColor(x, y, diagram.pixelColor(x, y));
      }
    }
    return shown;
  };
  for (QWidget* focused : {static_cast<QWidget*>(form->PaintBox1), static_cast<QWidget*>(form->Edit5),
                           static_cast<QWidget*>(form->Edit4)}) {
    SCOPED_TRACE(Named(focused).toStdString());
    focused->setFocus(Qt::TabFocusReason);
    Press("shift+Tab");
    Press("Tab");
    ASSERT_TRUE(WaitUntil([&] { return mark->Marked() == focused; }));
    Settle();
    EXPECT_EQ(DifferingPixels(diagramShown(), diagram), 0) << "the diagram's pixels";
    const QRect control(focused->mapTo(mark->parentWidget(), QPoint(0, 0)), focused->size());
    if (focused == form->PaintBox1) {
      EXPECT_EQ(mark->Inner(), control) << "around the diagram";
    } else {
      EXPECT_EQ(mark->Outer(), control) << "inside a box that stands on the diagram";
    }
  }
  // A click of the mouse takes the mark away, as in a browser.
  test::Click(form->Button1);
  ASSERT_TRUE(WaitUntil([&] { return mark->Marked() == nullptr; }));
}

}  // namespace
}  // namespace velmora
