// The window from the keyboard and for screen readers: the key map's keys
// on the desktop's widgets (Enter presses a button as in the page, the
// arrows move a cursor along the diagram that drives the readout), and the
// accessible names and descriptions Qt hands to assistive technology.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "form/focus_order.h"
#include "form/layout.h"
#include "form_recorder.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

class KeyboardWindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    form->show();
    ASSERT_TRUE(test::WaitUntil([&] { return recorder.presentations >= 1; }));
    recorder.Clear();
  }
  // A box's number with a decimal point, whatever the locale's separator.
  static QString Number(const QLineEdit* box) { return box->text().replace(QLatin1Char(','), QLatin1Char('.')); }

  test::FormRecorder recorder;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(&recorder);
};

TEST_F(KeyboardWindowTest, EnterAndTheSpaceBarPressAFocusedButton) {
  form->Button3->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->Button3, Qt::Key_Return);
  EXPECT_TRUE(form->Panel11->isVisible()) << "Enter on \"Info\" opens the info page";
  form->Button4->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->Button4, Qt::Key_Space);
  EXPECT_FALSE(form->Panel11->isVisible());
  form->Button5->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->Button5, Qt::Key_Enter);  // the keypad's
  EXPECT_TRUE(form->Panel14->isVisible()) << "Enter on \"Daten\" opens the data table";
}

// The key map's keys on a slider, as in the page: right and down one step
// up, left and up one step down, Page Down and Page Up ten, Home and End to
// the ends.
TEST_F(KeyboardWindowTest, TheSlidersStepByTheKeyMap) {
  const struct {
    Qt::Key key;
    int position;
  } steps[] = {{Qt::Key_Right, 351},    {Qt::Key_Down, 352},   {Qt::Key_Left, 351}, {Qt::Key_Up, 350},
               {Qt::Key_PageDown, 360}, {Qt::Key_PageUp, 350}, {Qt::Key_End, 1200}, {Qt::Key_Home, 100}};
  for (const auto& step : steps) {
    QTest::keyClick(form->ScrollBar1, step.key);
    EXPECT_EQ(form->ScrollBar1->value(), step.position) << step.key;
    EXPECT_EQ(form->Behaviour().Position(form::Control::ScrollBar1), step.position);
  }
}

TEST_F(KeyboardWindowTest, ArrowKeysMoveACursorAlongTheDiagramThatFeedsTheReadout) {
  form->PaintBox1->setFocus(Qt::TabFocusReason);
  // From the origin of the axes, 20 pixels a degree and 4.8 a unit.
  QTest::keyClick(form->PaintBox1, Qt::Key_Right);
  EXPECT_EQ(Number(form->Edit4), "0.05");
  EXPECT_EQ(Number(form->Edit5), "0.0");
  QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(form->PaintBox1, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(Number(form->Edit4), "0.55");
  EXPECT_EQ(Number(form->Edit5), "2.1");
  QTest::keyClick(form->PaintBox1, Qt::Key_End);
  EXPECT_EQ(Number(form->Edit4), "35.45");
  EXPECT_EQ(recorder.sweeps.size(), 0U) << "the cursor reads, it computes nothing";
}

// What assistive technology hears while the keyboard moves the cursor: the
// readout becomes the diagram's accessible value, sent as a value change
// (PaintBox::Announce; Qt's offscreen platform has no accessibility bridge
// to watch the event itself); the pointer's moves say nothing.
TEST_F(KeyboardWindowTest, TheReadoutIsAnnouncedWhenItChangesUnderTheKeyboardsCursor) {
  form->PaintBox1->setFocus(Qt::TabFocusReason);
  const auto said = [&] {
    return QAccessible::queryAccessibleInterface(form->PaintBox1)->text(QAccessible::Value).replace(',', '.');
  };
  // The page's words (access_test.py), with either decimal separator.
  const auto plain = [](QString text) { return text.replace(',', '.'); };
  EXPECT_EQ(said(), QString());
  // From the axes' origin: ten pixels right, 0.5 degrees; ten up, 2.1 units.
  QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(said(), plain(QStringLiteral("x 0,5 Grad, Höhe 0,0")));
  QTest::keyClick(form->PaintBox1, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(said(), plain(QStringLiteral("x 0,5 Grad, Höhe 2,1")));
  QTest::mouseMove(form->PaintBox1, QPoint(300, 200));
  EXPECT_NE(Number(form->Edit4), QStringLiteral("0.5")) << "the pointer drives the readout";
  EXPECT_EQ(said(), plain(QStringLiteral("x 0,5 Grad, Höhe 2,1"))) << "and is not announced";
}

// A number typed into the voltage or the thickness box is taken on Enter
// or when the box loses the focus: the slider moves, the diagram follows,
// the box shows the slider's value. Outside the range or no number, it is
// refused in one line, and the box shows the slider's value again.
TEST_F(KeyboardWindowTest, ATypedValueIsTakenOnEnterOrLeavingTheBoxOrRefusedInOneLine) {
  struct Case {
    QLineEdit* box;
    const char* typed;
    Qt::Key leaving;  // Enter, or Tab away
    int position;     // of the box's slider afterwards
    const char* shown;
    const char* refusal;  // "" where taken
  };
  form->CheckBox1->setChecked(true);  // the filter on: the thickness box shows
  for (const Case& c : {Case{form->Edit1, "20", Qt::Key_Return, 200, "20", ""},
                        Case{form->Edit1, "25,55", Qt::Key_Tab, 256, "25,6", ""},
                        Case{form->Edit1, "130", Qt::Key_Return, 256, "25,6",
                             "Eingabe »130« nicht übernommen – die Anodenspannung geht von 10 bis 120 kV."},
                        Case{form->Edit1, "zwanzig", Qt::Key_Tab, 256, "25,6",
                             "Eingabe »zwanzig« nicht übernommen – sie ist keine Zahl."},
                        Case{form->Edit3, "0.2", Qt::Key_Enter, 20, "0,2", ""}}) {
    SCOPED_TRACE(c.typed);
    QScrollBar* bar = c.box == form->Edit1 ? static_cast<QScrollBar*>(form->ScrollBar1) : form->ScrollBar4;
    c.box->setFocus(Qt::TabFocusReason);
    c.box->selectAll();  // as the Tab key leaves it
    recorder.Clear();
    QTest::keyClicks(c.box, QString::fromUtf8(c.typed));
    EXPECT_TRUE(recorder.sweeps.empty()) << "nothing taken while typing";
    QTest::keyClick(c.box, c.leaving);
    EXPECT_EQ(bar->value(), c.position);
    EXPECT_EQ(c.box->text().replace('.', ','), QString::fromUtf8(c.shown));
    if (*c.refusal == '\0') {
      EXPECT_EQ(recorder.sweeps.size(), 1u) << "the diagram follows";
      continue;
    }
    EXPECT_TRUE(recorder.sweeps.empty());
    QMessageBox* box = nullptr;
    ASSERT_TRUE(test::WaitUntil([&] {
      box = form->findChild<QMessageBox*>(QStringLiteral("TypedValueRefusal"));
      return box != nullptr && box->isVisible();
    }));
    EXPECT_EQ(box->text(), QString::fromUtf8(c.refusal));
    box->close();
    ASSERT_TRUE(
        test::WaitUntil([&] { return form->findChild<QMessageBox*>(QStringLiteral("TypedValueRefusal")) == nullptr; }));
    // The offscreen platform leaves no window active when the box goes,
    // as a desktop does not.
    form->activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return form->isActiveWindow(); }));
  }
}

TEST_F(KeyboardWindowTest, TheReadoutBoxesAreReadOnlyButReachedAndRead) {
  for (EditBox* box : {form->Edit4, form->Edit5}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
    form->PaintBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::ShiftModifier);
    const QString shown = box->text();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "12");
    EXPECT_EQ(box->text(), shown);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    EXPECT_TRUE(read->state().readOnly);
    EXPECT_EQ(read->text(QAccessible::Value), shown);
  }
  EXPECT_FALSE(form->Edit1->isReadOnly() || form->Edit3->isReadOnly());
}

// A radio group is one stop of the Tab key at its checked member; an arrow
// moves the choice within the group, raising its event as a click does, and
// the focus and the Tab stop with it.
TEST_F(KeyboardWindowTest, TheArrowsMoveTheChoiceWithinARadioGroupAndTheTabStopFollows) {
  const auto tabStops = [&](std::initializer_list<RadioButton*> group) {
    std::vector<std::string> stops;
    for (RadioButton* r : group) {
      if (r->focusPolicy() & Qt::TabFocus) stops.push_back(r->objectName().toStdString());
    }
    return stops;
  };
  const auto anodes = {form->RadioButton1, form->RadioButton2, form->RadioButton3,
                       form->RadioButton4, form->RadioButton5, form->RadioButton20};
  EXPECT_EQ(tabStops(anodes), std::vector<std::string>{"RadioButton3"});
  form->RadioButton3->setFocus(Qt::TabFocusReason);
  recorder.Clear();
  QTest::keyClick(form->RadioButton3, Qt::Key_Down);
  EXPECT_TRUE(form->RadioButton4->isChecked());
  EXPECT_FALSE(form->RadioButton3->isChecked());
  EXPECT_EQ(form->ReadControlState().anode, Anode::Rhodium);
  EXPECT_EQ(recorder.handlers, std::vector<std::string>{"RadioButton4Click"});
  EXPECT_EQ(QApplication::focusWidget(), form->RadioButton4);
  EXPECT_EQ(tabStops(anodes), std::vector<std::string>{"RadioButton4"});
  // Round at the ends: up from iron to tungsten.
  form->RadioButton1->click();
  form->RadioButton1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->RadioButton1, Qt::Key_Up);
  EXPECT_TRUE(form->RadioButton20->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), form->RadioButton20);
  // Screen readers hear radio buttons, checked or not.
  QAccessibleInterface* tungsten = QAccessible::queryAccessibleInterface(form->RadioButton20);
  EXPECT_EQ(tungsten->role(), QAccessible::RadioButton);
  EXPECT_TRUE(tungsten->state().checked);
}

// What a cover hides is out of reach while it covers: no focus, and no
// child of its panel for assistive technology; back with its value after.
TEST_F(KeyboardWindowTest, ACoveredControlTakesNoFocusAndLeavesTheTreeUntilTheCoverGoes) {
  const auto listed = [](QWidget* panel, QWidget* child) {
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(panel);
    for (int i = 0; i < parent->childCount(); ++i) {
      if (parent->child(i)->object() == child) return true;
    }
    return false;
  };
  form->CheckBox1->setChecked(true);
  form->RadioButton10->click();  // Zirkonium
  form->CheckBox1->setChecked(false);
  EXPECT_EQ(form->RadioButton10->focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(listed(form->Panel5, form->RadioButton10));
  EXPECT_FALSE(listed(form->Panel5, form->Label15)) << "its atomic number too";
  EXPECT_TRUE(listed(form->Panel5, form->CheckBox1)) << "the switch above the cover";
  form->CheckBox1->setChecked(true);
  EXPECT_TRUE(form->RadioButton10->focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(listed(form->Panel5, form->RadioButton10));
  EXPECT_TRUE(form->RadioButton10->isChecked()) << "as it was";
  // An overlay covers the whole window but its own controls.
  form->Button5->setFocus(Qt::TabFocusReason);
  form->Button5->click();
  for (QWidget* covered : {static_cast<QWidget*>(form->Button3), static_cast<QWidget*>(form->PaintBox1),
                           static_cast<QWidget*>(form->ScrollBar1)}) {
    EXPECT_EQ(covered->focusPolicy(), Qt::NoFocus) << covered->objectName().toStdString();
  }
  EXPECT_FALSE(listed(form->ClientSurface(), form->Panel7));
  EXPECT_TRUE(listed(form->ClientSurface(), form->Panel14));
  EXPECT_EQ(QApplication::focusWidget(), form->Button6) << "the focus went into the data table";
  form->Button6->click();
  EXPECT_TRUE(listed(form->ClientSurface(), form->Panel7));
  EXPECT_EQ(QApplication::focusWidget(), form->Button5) << "and came back to the button that opened it";
}

TEST_F(KeyboardWindowTest, EveryControlOfTheKeyboardOrderHasAnAccessibleName) {
  for (form::Control c : form::FocusOrder()) {
    EXPECT_FALSE(form->Widget(c)->accessibleName().isEmpty()) << form::RowOf(c).name;
  }
  EXPECT_EQ(form->ScrollBar1->accessibleName(), QStringLiteral("Anodenspannung (KV)"));
  EXPECT_EQ(form->ScrollBar2->accessibleDescription(), QStringLiteral("Zoom längs der y-Achse"));
  EXPECT_EQ(form->PaintBox1->accessibleName(), QStringLiteral("Diagramm"));
  // The sliders' values with their units, the number staying the position.
  QAccessibleInterface* voltage = QAccessible::queryAccessibleInterface(form->ScrollBar1);
  ASSERT_NE(voltage, nullptr);
  EXPECT_EQ(voltage->role(), QAccessible::Slider);
  EXPECT_EQ(voltage->text(QAccessible::Value).replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("35 kV"));
  EXPECT_EQ(voltage->valueInterface()->currentValue().toInt(), 350);
  QTest::keyClick(form->ScrollBar2, Qt::Key_Right);
  EXPECT_EQ(form->ScrollBar2->value(), 32);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form->ScrollBar2)->text(QAccessible::Value).replace(',', '.'),
            QStringLiteral("0.64 mA"));
  EXPECT_TRUE(form->PaintBox1->accessibleDescription().startsWith(
      QStringLiteral("Spektrum der Röntgenröhre, Anode Molybdän (Z=42)")))
      << form->PaintBox1->accessibleDescription().toStdString();
}

}  // namespace
}  // namespace velmora
