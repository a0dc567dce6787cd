// Control events: which handlers run, in which order, and how many sweeps
// they cause, for changes by code and by (simulated) clicks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaObject>
#include <QTest>
#include <functional>
#include <memory>

#include "engine/spectrum.h"
#include "form_recorder.h"
#include "render/diagram.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using test::FormRecorder;
using Action = std::function<void(TForm1&)>;
using Strings = std::vector<std::string>;

struct ChainCase {
  const char* name;
  Action before;  // brings the window into the case's state, unrecorded
  Action act;
  Strings handlers;
  int sweeps;
};

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
void Nothing(TForm1&) {}
void FilterOn(TForm1& f) { f.CheckBox1->setChecked(true); }

// clang-format off
const ChainCase kChains[] = {
  {"anode chosen by code", Nothing, [](TForm1& f) { f.RadioButton1->setChecked(true); }, {"RadioButton1Click"}, 1},
  {"anode clicked", Nothing, [](TForm1& f) { Click(f.RadioButton20); }, {"RadioButton20Click"}, 1},
  {"checked anode clicked again", Nothing, [](TForm1& f) { Click(f.RadioButton3); }, {}, 0},
  {"checked anode set again by code", Nothing, [](TForm1& f) { f.RadioButton3->setChecked(true); }, {}, 0},
  {"crystal clicked", Nothing, [](TForm1& f) { Click(f.RadioButton8); }, {"RadioButton8Click"}, 1},
  {"filter material clicked", FilterOn, [](TForm1& f) { Click(f.RadioButton26); }, {"RadioButton26Click"}, 1},
  {"curve chosen", FilterOn, [](TForm1& f) { Click(f.RadioButton17); }, {"RadioButton17Click"}, 1},
  {"X10 toggled", Nothing, [](TForm1& f) { f.CheckBox3->setChecked(true); }, {"CheckBox3Click"}, 1},
  {"X10 set to its state", Nothing, [](TForm1& f) { f.CheckBox3->setChecked(false); }, {}, 0},
  {"+ 2mm Alu renews the copper choice", Nothing, [](TForm1& f) { f.CheckBox2->setChecked(true); },
   {"CheckBox2Click", "RadioButton22Click"}, 1},
  {"voltage slider moved", Nothing, [](TForm1& f) { f.ScrollBar1->setValue(600); }, {"ScrollBar1Change"}, 1},
  {"current slider moved", Nothing, [](TForm1& f) { f.ScrollBar2->setValue(32); }, {"ScrollBar2Change"}, 1},
  {"thickness slider moved", Nothing, [](TForm1& f) { f.ScrollBar4->setValue(0); }, {"ScrollBar4Change"}, 1},
  {"slider arrow at its end", [](TForm1& f) { f.ScrollBar1->setValue(1200); },
   [](TForm1& f) { f.ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, {}, 0},
  {"slider set to its position", Nothing, [](TForm1& f) { f.ScrollBar2->setValue(31); }, {}, 0},
  {"filter on", Nothing, FilterOn, {"CheckBox1Click"}, 1},
  {"filter off with Spektrum chosen", FilterOn, [](TForm1& f) { f.CheckBox1->setChecked(false); }, {"CheckBox1Click"}, 1},
  {"filter off with another curve chosen",
   [](TForm1& f) { FilterOn(f); f.RadioButton15->setChecked(true); },
   [](TForm1& f) { f.CheckBox1->setChecked(false); }, {"CheckBox1Click", "RadioButton14Click"}, 2},
  {"heading clicked turns the filter on", Nothing, [](TForm1& f) { Click(f.Label12); }, {"Label12Click", "CheckBox1Click"}, 1},
  {"heading clicked turns the filter off", FilterOn, [](TForm1& f) { Click(f.Label12); }, {"Label12Click", "CheckBox1Click"}, 1},
  {"other headings do nothing", Nothing, [](TForm1& f) { Click(f.Label11); Click(f.Label10); }, {}, 0},
  {"energy axis", Nothing, [](TForm1& f) { Click(f.RadioButton24); }, {"RadioButton24Click"}, 1},
  {"energy scale up", [](TForm1& f) { f.RadioButton24->setChecked(true); },
   [](TForm1& f) { f.UpDown1->PressArrow(UpDownArrow::Right); }, {"UpDown1Click"}, 1},
  {"energy scale down at 1", [](TForm1& f) { f.RadioButton24->setChecked(true); },
   [](TForm1& f) { f.UpDown1->PressArrow(UpDownArrow::Left); }, {}, 0},
  {"energy scale up at 2", [](TForm1& f) { f.RadioButton24->setChecked(true); f.UpDown1->PressArrow(UpDownArrow::Right); },
   [](TForm1& f) { f.UpDown1->PressArrow(UpDownArrow::Right); }, {}, 0},
  {"energy scale set by code", Nothing, [](TForm1& f) { f.Behaviour().SetPosition(form::Control::UpDown1, 2); }, {}, 0},
  {"overlays opened and closed", Nothing,
   [](TForm1& f) { Click(f.Button3); Click(f.Button4); Click(f.Button5); Click(f.Button6); },
   {"Button3Click", "Button4Click", "Button5Click", "Button6Click"}, 0},
  {"clipboard button", Nothing, [](TForm1& f) { Click(f.Button1); }, {"Button1Click"}, 0},
  {"repaint", Nothing, [](TForm1& f) { f.PaintBox1->repaint(); }, {}, 0},
};
// clang-format on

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
  for (const ChainCase& chain : kChains) {
    SCOPED_TRACE(chain.name);
    FormRecorder caseRecorder;
    TForm1 fresh(&caseRecorder);
    fresh.show();
    ASSERT_TRUE(test::WaitUntil([&] { return caseRecorder.presentations >= 1; }));
    chain.before(fresh);
    QApplication::processEvents();
    caseRecorder.Clear();
    chain.act(fresh);
    EXPECT_EQ(caseRecorder.handlers, chain.handlers);
    EXPECT_EQ(static_cast<int>(caseRecorder.sweeps.size()), chain.sweeps);
  }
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
  struct AxisCase {
    RadioButton* TForm1::*button;
    AxisMode mode;
    bool crystalCovered, scaleShown, wavelengthPicture, anglePicture, energyPicture;
  };
  const AxisCase cases[] = {
      {&TForm1::RadioButton24, AxisMode::Energy, true, true, false, false, true},
      {&TForm1::RadioButton18, AxisMode::Wavelength, true, false, true, false, false},
      {&TForm1::RadioButton19, AxisMode::Angle, false, false, false, true, false},
  };
  for (const AxisCase& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.mode));
    recorder.Clear();
    ((*form).*row.button)->setChecked(true);
    ASSERT_EQ(recorder.sweeps.size(), 1u);
    EXPECT_EQ(recorder.sweeps[0].axis, row.mode);
    EXPECT_EQ(recorder.sweeps[0].energyScale, 1);
    EXPECT_EQ(!form->Panel13->isHidden(), row.crystalCovered);
    EXPECT_EQ(!form->UpDown1->isHidden(), row.scaleShown);
    EXPECT_EQ(!form->Image3->isHidden(), row.wavelengthPicture);
    EXPECT_EQ(!form->Image1->isHidden(), row.anglePicture);
    EXPECT_EQ(!form->Image4->isHidden(), row.energyPicture);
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
        QMetaObject::invokeMethod(form_.ScrollBar1, [this] { form_.ScrollBar1->setValue(900); }, Qt::QueuedConnection);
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
  EXPECT_EQ(recorder.events, (Strings{"handler ScrollBar2Change", "sweep", "handler ScrollBar1Change", "sweep",
                                      "present", "present"}));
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
