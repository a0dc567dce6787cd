// The control layer on its own: when controls run their handlers, how the
// scroll bar and up-down control step, stacking by kind and creation order,
// and how panels, edit boxes and labels paint.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>
#include <set>

#include "ui/controls/check_box.h"
#include "ui/controls/colour.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/radio_button.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/shape.h"
#include "ui/controls/stacking.h"
#include "ui/controls/up_down.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

const QColor kGrey(85, 85, 85);

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { host = std::make_unique<Panel>(nullptr, "Host", QRect(0, 0, 400, 300), kGrey, Bevel::None); }
  std::unique_ptr<Panel> host;
};

// The mark buttons hold no rule: each hands what the user or Qt's own
// setChecked() asks to the behaviour and shows only what it is told.
TEST_F(ControlsTest, RadioButtonHandsClicksAndChecksFromCodeToTheBehaviour) {
  auto* a = new RadioButton(host.get(), "A", QRect(0, 0, 100, 17), "A", White10Bold(), kGrey);
  std::vector<bool> asked;
  a->SetOnCheckRequest([&](bool checked) { asked.push_back(checked); });
  host->show();
  QTest::mouseClick(a, Qt::LeftButton);
  EXPECT_EQ(asked, std::vector<bool>{true});
  EXPECT_FALSE(a->isChecked()) << "a click alone checks nothing";
  a->ShowChecked(true);
  EXPECT_TRUE(a->isChecked());
  EXPECT_EQ(asked.size(), 1u) << "showing a state asks nothing";
  a->setChecked(false);  // by code
  EXPECT_EQ(asked, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, CheckBoxHandsEveryChangeToTheBehaviour) {
  auto* box = new CheckBox(host.get(), "Box", QRect(0, 0, 100, 17), "Box", White10Bold(), kGrey);
  std::vector<bool> asked;
  box->SetOnCheckRequest([&](bool checked) { asked.push_back(checked); });
  host->show();
  QTest::mouseClick(box, Qt::LeftButton);
  box->ShowChecked(false);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(90, 8));  // the caption counts as the box
  EXPECT_EQ(asked, (std::vector<bool>{true, true}));
}

TEST_F(ControlsTest, CheckBoxCaptionLeftOrRightOfTheMark) {
  auto* right = new CheckBox(host.get(), "R", QRect(0, 0, 97, 17), "R", White10Bold(), kGrey, CaptionSide::Right);
  auto* left = new CheckBox(host.get(), "L", QRect(0, 20, 97, 17), "L", White10Bold(), kGrey, CaptionSide::Left);
  const MarkLayout r = LayOutMarkButton(right->size(), CaptionSide::Right);
  const MarkLayout l = LayOutMarkButton(left->size(), CaptionSide::Left);
  EXPECT_EQ(r.mark.left(), 0);
  EXPECT_GT(r.caption.left(), r.mark.right());
  EXPECT_EQ(l.mark.right(), 96);
  EXPECT_LT(l.caption.right(), l.mark.left());
  EXPECT_EQ(right->CaptionRect(), r.caption);
  EXPECT_EQ(left->CaptionRect(), l.caption);
}

TEST_F(ControlsTest, ScrollBarStepsAndReportsEveryChange) {
  auto* bar = new ScrollBar(host.get(), "Bar", QRect(10, 10, 241, 12), 100, 1200, 350);
  std::vector<int> reported;
  bar->SetOnChange([&] { reported.push_back(bar->value()); });
  struct Step {
    QAbstractSlider::SliderAction action;
    int from;
    int expected;  // position after; equal to from: nothing reported
  };
  const Step steps[] = {
      {QAbstractSlider::SliderSingleStepAdd, 350, 351},   {QAbstractSlider::SliderSingleStepSub, 350, 349},
      {QAbstractSlider::SliderPageStepAdd, 350, 360},     {QAbstractSlider::SliderPageStepSub, 350, 340},
      {QAbstractSlider::SliderSingleStepAdd, 1200, 1200}, {QAbstractSlider::SliderSingleStepSub, 100, 100},
      {QAbstractSlider::SliderPageStepAdd, 1195, 1200},   {QAbstractSlider::SliderPageStepSub, 100, 100},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.from);
    {
      const QSignalBlocker silent(bar);
      bar->setValue(step.from);
    }
    reported.clear();
    bar->triggerAction(step.action);
    EXPECT_EQ(bar->value(), step.expected);
    EXPECT_EQ(reported, step.expected == step.from ? std::vector<int>{} : std::vector<int>{step.expected});
  }
}

TEST_F(ControlsTest, ScrollBarReportsEachPositionWhileTheThumbIsDragged) {
  auto* bar = new ScrollBar(host.get(), "Bar", QRect(10, 10, 241, 12), 100, 1200, 350);
  std::vector<int> reported;
  bar->SetOnChange([&] { reported.push_back(bar->value()); });
  host->show();
  const QRect thumb = test::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
  ASSERT_TRUE(thumb.isValid());
  QPoint at = thumb.center();
  QTest::mousePress(bar, Qt::LeftButton, {}, at);
  for (int i = 0; i < 6; ++i) {
    at += QPoint(3, 0);
    QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
  }
  QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
  ASSERT_EQ(reported.size(), 6u) << "one report per position taken while dragging";
  EXPECT_GT(reported.front(), 350);
  for (std::size_t i = 1; i < reported.size(); ++i) EXPECT_GT(reported[i], reported[i - 1]);
  EXPECT_EQ(reported.back(), bar->value());
}

TEST_F(ControlsTest, ScrollBarThumbHasAFixedSize) {
  // The same bar with ranges as different as the window's sliders.
  std::set<int> lengths;
  for (const auto& [minimum, maximum] : {std::pair{100, 1200}, std::pair{1, 500}, std::pair{0, 500}}) {
    ScrollBar bar(nullptr, "Bar", QRect(0, 0, 241, 12), minimum, maximum, minimum);
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = minimum;
    option.maximum = maximum;
    option.pageStep = bar.pageStep();
    option.singleStep = 1;
    lengths.insert(
        bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar).width());
  }
  EXPECT_EQ(lengths.size(), 1u);
}

TEST_F(ControlsTest, UpDownHandsEachArrowPressToTheBehaviour) {
  auto* upDown = new UpDown(host.get(), "UpDown", QRect(10, 10, 57, 17), 1, 2, 1);
  std::vector<UpDownArrow> pressed;
  upDown->SetOnPress([&](UpDownArrow arrow) { pressed.push_back(arrow); });
  host->show();
  QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(10, 8));
  QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(45, 8));
  QTest::keyClick(upDown, Qt::Key_Right);
  QTest::keyClick(upDown, Qt::Key_Left);
  EXPECT_EQ(pressed,
            (std::vector<UpDownArrow>{UpDownArrow::Left, UpDownArrow::Right, UpDownArrow::Right, UpDownArrow::Left}));
  EXPECT_EQ(upDown->Position(), 1) << "the position is the behaviour's to change";
  upDown->ShowPosition(7);
  EXPECT_EQ(upDown->Position(), 2) << "no position outside the range";
  EXPECT_EQ(pressed.size(), 4u);
}

TEST_F(ControlsTest, PictureTypeControlsGoBeneathWindowTypeOnesWhateverTheOrderOfCreation) {
  auto* window1 = new Panel(host.get(), "W1", QRect(0, 0, 10, 10), kGrey, Bevel::None);
  auto* picture1 = new Shape(host.get(), "P1", QRect(0, 0, 10, 10), Qt::white);
  auto* window2 = new Panel(host.get(), "W2", QRect(0, 0, 10, 10), kGrey, Bevel::None);
  auto* picture2 = new Shape(host.get(), "P2", QRect(0, 0, 10, 10), Qt::white);
  const std::vector<QWidget*> bottomToTop = {picture1, picture2, window1, window2};
  for (std::size_t i = 0; i < bottomToTop.size(); ++i) {
    EXPECT_EQ(test::StackIndex(bottomToTop[i]), static_cast<int>(i)) << bottomToTop[i]->objectName().toStdString();
  }
}

TEST_F(ControlsTest, PanelsPaintTheirColourAndBevel) {
  Panel raised(nullptr, "Raised", QRect(0, 0, 20, 10), kGrey, Bevel::Raised);
  Panel flat(nullptr, "Flat", QRect(0, 0, 20, 10), kGrey, Bevel::None);
  const QImage r = raised.grab().toImage();
  const QImage f = flat.grab().toImage();
  struct Pixel {
    QPoint at;
    QColor raised;
  };
  for (const Pixel& pixel :
       {Pixel{{0, 0}, BevelLightColour()}, Pixel{{5, 0}, BevelLightColour()}, Pixel{{0, 5}, BevelLightColour()},
        Pixel{{19, 9}, BevelShadowColour()}, Pixel{{10, 9}, BevelShadowColour()}, Pixel{{19, 5}, BevelShadowColour()},
        Pixel{{1, 1}, kGrey}, Pixel{{18, 8}, kGrey}}) {
    EXPECT_EQ(r.pixelColor(pixel.at), pixel.raised) << pixel.at.x() << "," << pixel.at.y();
    EXPECT_EQ(f.pixelColor(pixel.at), kGrey);
  }
}

TEST_F(ControlsTest, EditBoxHasAFlatOnePixelBorder) {
  EditBox box(nullptr, "Edit", QRect(0, 0, 41, 22), Black10Bold(), QColor(225, 225, 225));
  const QImage picture = box.grab().toImage();
  for (const QPoint at : {QPoint(0, 0), QPoint(40, 21), QPoint(20, 0), QPoint(0, 10), QPoint(40, 10), QPoint(20, 21)}) {
    EXPECT_EQ(picture.pixelColor(at), QColor(Qt::black)) << at.x() << "," << at.y();
  }
  for (const QPoint at : {QPoint(1, 1), QPoint(39, 20), QPoint(2, 10)}) {
    EXPECT_EQ(picture.pixelColor(at), QColor(225, 225, 225)) << at.x() << "," << at.y();
  }
}

TEST_F(ControlsTest, LabelsOpaqueOrTransparentFixedOrFitted) {
  auto* opaque =
      new Label(host.get(), "Opaque", QRect(0, 0, 200, 40), "x", White8(), QColor(120, 120, 120), LabelSizing::Fixed);
  auto* clear = new Label(host.get(), "Clear", QRect(0, 50, 200, 40), "x", White8(), QColor(), LabelSizing::Fixed);
  auto* fitted = new Label(host.get(), "Fitted", QRect(0, 100, 200, 40), "Röhrenstrom", White10Bold(), kGrey,
                           LabelSizing::FitText);
  host->show();
  EXPECT_EQ(opaque->size(), QSize(200, 40));
  const QFontMetrics metrics(fitted->font());
  EXPECT_EQ(fitted->size(), QSize(metrics.horizontalAdvance("Röhrenstrom"), metrics.height()));
  const QImage picture = host->grab().toImage();
  EXPECT_EQ(picture.pixelColor(150, 30), QColor(120, 120, 120));
  EXPECT_EQ(picture.pixelColor(150, 80), kGrey) << "the parent shows through";
  EXPECT_TRUE(clear->Transparent());
}

TEST_F(ControlsTest, LabelRunsItsClickHandlerForAPressAndReleaseOverIt) {
  auto* label = new Label(host.get(), "L", QRect(0, 0, 100, 18), " L ", White10Bold(), kGrey, LabelSizing::Fixed);
  int clicks = 0;
  label->SetOnClick([&] { ++clicks; });
  host->show();
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(50, 9));
  EXPECT_EQ(clicks, 1);
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(50, 9));
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(150, 9));  // let go outside
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace velmora
