// Control events: which handlers run, in which order, and how many sweeps
// they cause, for changes by code and by (simulated) clicks.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QTest>
#include <memory>

#include "engine/spectrum.h"
#include "form_recorder.h"
#include "render/diagram.h"
#include "tests/form/axis_mode_views.h"
#include "tests/form/event_chains.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using test::FormRecorder;
using Strings = std::vector<std::string>;

// Gives an input of the shared table to the window's widgets: clicks as
// mouse clicks, changes by code through the widgets' own setters.
void Give(TForm1& f, const test::Input& input) {
  using Kind = test::Input::Kind;
  QWidget* widget = f.Widget(input.control);
  switch (input.kind) {
    case Kind::Click: QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); break;
    case Kind::Check:
    case Kind::Uncheck: qobject_cast<QAbstractButton*>(widget)->setChecked(input.kind == Kind::Check); break;
    case Kind::SetPosition:
      if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        slider->setValue(input.position);
      } else {
        // The up-down control has no position to set but through the
        // behaviour: from code it only shows the position it is told.
        f.Behaviour().SetPosition(input.control, input.position);
      }
      break;
    case Kind::Scroll: {
      using form::ScrollAction;
      const auto action = [&] {
        switch (input.scroll) {
          case ScrollAction::ArrowLeft: return QAbstractSlider::SliderSingleStepSub;
          case ScrollAction::ArrowRight: return QAbstractSlider::SliderSingleStepAdd;
          case ScrollAction::TroughLeft: return QAbstractSlider::SliderPageStepSub;
          case ScrollAction::TroughRight: return QAbstractSlider::SliderPageStepAdd;
          case ScrollAction::Home: return QAbstractSlider::SliderToMinimum;
          case ScrollAction::End: return QAbstractSlider::SliderToMaximum;
        }
        return QAbstractSlider::SliderNoAction;
      }();
      qobject_cast<QAbstractSlider*>(widget)->triggerAction(action);
      break;
    }
    case Kind::PressArrow: {
      auto* upDown = static_cast<UpDown*>(widget);
      const UpDownArrow arrow = input.arrow == form::Arrow::Left ? UpDownArrow::Left : UpDownArrow::Right;
      QTest::mouseClick(upDown, Qt::LeftButton, {}, upDown->ArrowRect(arrow).center());
      break;
    }
    case Kind::Type:
      widget->setFocus();
      qobject_cast<QLineEdit*>(widget)->selectAll();
      QTest::keyClicks(widget, QString::fromStdString(input.text));
      break;
  }
}

class EventsTest : public ::testing::Test {
 protected:
  FormRecorder recorder;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(&recorder);

  void SetUp() override {
    form->show();
    ASSERT_TRUE(test::WaitUntil([&] { return recorder.presentations >= 1; }));
  }
};

TEST_F(EventsTest, HandlerChainsAndSweeps) {
  for (const test::EventChain& chain : test::EventChains()) {
    SCOPED_TRACE(chain.name);
    FormRecorder caseRecorder;
    TForm1 fresh(&caseRecorder);
    fresh.show();
    ASSERT_TRUE(test::WaitUntil([&] { return caseRecorder.presentations >= 1; }));
    for (const test::Input& input : chain.before) Give(fresh, input);
    QApplication::processEvents();
    caseRecorder.Clear();
    for (const test::Input& input : chain.act) Give(fresh, input);
    EXPECT_EQ(caseRecorder.handlers, chain.handlers);
    EXPECT_EQ(static_cast<int>(caseRecorder.sweeps.size()), chain.sweeps);
  }
}

// A repaint, which only the toolkit knows, raises nothing and runs no sweep.
TEST_F(EventsTest, RepaintingRaisesNothing) {
  recorder.Clear();
  form->PaintBox1->repaint();
  EXPECT_TRUE(recorder.handlers.empty());
  EXPECT_TRUE(recorder.sweeps.empty());
}

TEST_F(EventsTest, TurningTheFilterOffForcesSpektrumBeforeBothSweeps) {
  form->CheckBox1->setChecked(true);
  form->RadioButton16->setChecked(true);
  recorder.Clear();
  form->CheckBox1->setChecked(false);
  ASSERT_EQ(recorder.sweeps.size(), 2u);
  for (const ControlState& state : recorder.sweeps) {
    EXPECT_FALSE(state.filterOn);
    EXPECT_EQ(state.curves, CurveChoice::Spectrum);
  }
  EXPECT_FALSE(form->Panel8->isHidden());
  EXPECT_FALSE(form->Panel9->isHidden());
  // Turned on again, the curve choice reads "Spektrum"; the other settings
  // come back as they were.
  form->RadioButton12->setChecked(true);
  form->CheckBox3->setChecked(true);
  form->ScrollBar4->setValue(77);
  recorder.Clear();
  form->CheckBox1->setChecked(true);
  ASSERT_EQ(recorder.sweeps.size(), 1u);
  EXPECT_TRUE(form->Panel8->isHidden());
  EXPECT_TRUE(form->Panel9->isHidden());
  EXPECT_TRUE(form->RadioButton14->isChecked());
  EXPECT_EQ(recorder.sweeps[0].material, FilterMaterial::Palladium);
  EXPECT_TRUE(recorder.sweeps[0].thicknessTimes10);
  EXPECT_EQ(recorder.sweeps[0].thicknessPosition, 77);
}

TEST_F(EventsTest, AxisModeSwitchesCoversPicturesAndScale) {
  auto shown = [&](form::Control c) { return !form->Widget(c)->isHidden(); };
  for (const test::AxisModeView& row : test::kAxisModeViews) {
    SCOPED_TRACE(static_cast<int>(row.mode));
    recorder.Clear();
    qobject_cast<QAbstractButton*>(form->Widget(row.button))->setChecked(true);
    ASSERT_EQ(recorder.sweeps.size(), 1u);
    EXPECT_EQ(recorder.sweeps[0].axis, row.mode);
    EXPECT_EQ(recorder.sweeps[0].energyScale, 1);
    EXPECT_EQ(shown(form::Control::Panel13), row.crystalCovered);
    EXPECT_EQ(shown(form::Control::UpDown1), row.scaleShown);
    EXPECT_EQ(shown(form::Control::Image3), row.wavelengthPicture);
    EXPECT_EQ(shown(form::Control::Image1), row.anglePicture);
    EXPECT_EQ(shown(form::Control::Image4), row.energyPicture);
  }
}

TEST_F(EventsTest, EnergyAxisAlwaysStartsAtScale1) {
  for (RadioButton* TForm1::*other : {&TForm1::RadioButton19, &TForm1::RadioButton18}) {
    form->RadioButton24->setChecked(true);
    form->UpDown1->PressArrow(UpDownArrow::Right);
    ASSERT_EQ(form->UpDown1->Position(), 2);
    ((*form).*other)->setChecked(true);
    EXPECT_EQ(form->UpDown1->Position(), 1);
    recorder.Clear();
    form->RadioButton24->setChecked(true);
    EXPECT_EQ(form->UpDown1->Position(), 1);
    ASSERT_EQ(recorder.sweeps.size(), 1u);
    EXPECT_EQ(recorder.sweeps[0].energyScale, 1);
  }
}

TEST_F(EventsTest, TheCrystalComesBackAsItWasChosen) {
  form->RadioButton7->setChecked(true);
  form->RadioButton18->setChecked(true);
  form->RadioButton19->setChecked(true);
  EXPECT_TRUE(form->RadioButton7->isChecked());
  EXPECT_TRUE(form->Panel13->isHidden());
  EXPECT_EQ(form->ReadControlState().crystal, Crystal::NaCl);
}

TEST_F(EventsTest, EndeClosesTheWindow) {
  ASSERT_TRUE(form->isVisible());
  recorder.Clear();
  QTest::mouseClick(form->Button2, Qt::LeftButton);
  EXPECT_EQ(recorder.handlers, Strings{"Button2Click"});
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(recorder.sweeps.empty());
}

TEST_F(EventsTest, TypedTextStaysUntilTheNextWrite) {
  form->Edit1->setFocus();
  form->Edit1->selectAll();
  QTest::keyClicks(form->Edit1, "abc");
  EXPECT_EQ(form->Edit1->text(), "abc");
  form->ScrollBar2->setValue(40);
  EXPECT_EQ(form->Edit1->text(), "35");
}

// An event that arrives while a sweep runs is handled in the sweep's one
// round of event processing, with a whole nested sweep; the diagram shown
// at the end is that of the latest state.
TEST_F(EventsTest, AnEventDuringASweepRunsANestedSweepAndTheLatestDiagramIsShown) {
  class Poster : public FormObserver {
   public:
    explicit Poster(TForm1& form, FormRecorder& recorder) : form_(form), recorder_(recorder) {}
    void HandlerStarted(std::string_view handler) override { recorder_.HandlerStarted(handler); }
    void SweepStarted(const ControlState& state) override {
      recorder_.SweepStarted(state);
      if (!posted_) {
        posted_ = true;
        QMetaObject::invokeMethod(
            form_.ScrollBar1, [this] { form_.ScrollBar1->setValue(900); }, Qt::QueuedConnection);
      }
    }
    void DiagramPresented() override { recorder_.DiagramPresented(); }

   private:
    TForm1& form_;
    FormRecorder& recorder_;
    bool posted_ = false;
  };
  Poster poster(*form, recorder);
  form->SetObserver(&poster);
  recorder.Clear();
  form->ScrollBar2->setValue(100);
  EXPECT_EQ(recorder.events,
            (Strings{"handler ScrollBar2Change", "sweep", "handler ScrollBar1Change", "sweep", "present", "present"}));
  ASSERT_EQ(recorder.sweeps.size(), 2u);
  EXPECT_EQ(recorder.sweeps[1].voltagePosition, 900);

  const ControlState latest = form->ReadControlState();
  DiagramBitmap expected;
  ComposeDiagram(latest, ComputeSpectrum(latest), expected);
  EXPECT_TRUE(form->Diagram() == expected);
  EXPECT_EQ(test::DifferingPixels(form->PaintBox1->grab().toImage(), ViewOf(expected)), 0);
  EXPECT_EQ(form->Edit1->text(), "90");
  form->SetObserver(&recorder);
}

}  // namespace
}  // namespace velmora
