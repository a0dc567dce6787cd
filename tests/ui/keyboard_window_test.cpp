// The window from the keyboard and for screen readers: the key map's keys
// on the desktop's widgets (Enter presses a button as in the page, the
// arrows move a cursor along the diagram that drives the readout), and the
// accessible names and descriptions Qt hands to assistive technology.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <memory>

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
