// The rules by which the window's controls raise their events, and the
// event chains of the handlers, on the window's behaviour alone: no window
// toolkit, a view that only records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/bindings.h"
#include "form/form.h"
#include "tests/form/axis_mode_views.h"
#include "tests/form/event_chains.h"
#include "tests/form/recording_view.h"

namespace velmora::form {
namespace {

using Strings = std::vector<std::string>;

class EventRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.FormCreate();
    view.Clear();
  }
  test::RecordingView view;
  Form form{view, &view};
};

TEST_F(EventRulesTest, BuildingRaisesNothingAndTheControlsHoldTheirStartState) {
  test::RecordingView quiet;
  Form fresh(quiet, &quiet);
  EXPECT_TRUE(quiet.handlers.empty());
  EXPECT_TRUE(quiet.sweeps.empty());
  EXPECT_EQ(fresh.ReadControlState(), ControlState{}) << "the layout's initial states are the engine's start state";
  EXPECT_FALSE(fresh.Visible(Control::UpDown1));
  EXPECT_TRUE(fresh.Visible(Control::Panel8));
  EXPECT_TRUE(fresh.Visible(Control::Panel9));
  EXPECT_FALSE(fresh.Visible(Control::Panel13));
}

TEST_F(EventRulesTest, ARadioButtonRaisesItsClickOnlyWhenItBecomesChecked) {
  form.Click(Control::RadioButton3);  // the anode already chosen
  EXPECT_TRUE(view.handlers.empty());
  form.Click(Control::RadioButton20);
  EXPECT_EQ(view.handlers, Strings{"RadioButton20Click"});
  EXPECT_FALSE(form.Checked(Control::RadioButton3)) << "its sibling loses the check silently";
  EXPECT_TRUE(form.Checked(Control::RadioButton6)) << "another parent is another group";
  EXPECT_TRUE(form.Checked(Control::RadioButton19));
  view.Clear();
  form.SetChecked(Control::RadioButton3, true);  // by code, as a click does
  EXPECT_EQ(view.handlers, Strings{"RadioButton3Click"});
  view.Clear();
  form.SetChecked(Control::RadioButton3, false);  // a group keeps one member checked
  EXPECT_TRUE(form.Checked(Control::RadioButton3));
  EXPECT_TRUE(view.handlers.empty());
}

TEST_F(EventRulesTest, ACheckBoxRaisesItsClickOnEveryChange) {
  form.Click(Control::CheckBox3);
  form.SetChecked(Control::CheckBox3, false);
  form.SetChecked(Control::CheckBox3, false);  // the state it has
  EXPECT_EQ(view.handlers, (Strings{"CheckBox3Click", "CheckBox3Click"}));
  EXPECT_EQ(view.sweeps.size(), 2u);
}

TEST(ScrollStepTest, ArrowsMoveByOneTheTroughByTenWithinTheRange) {
  struct Case {
    ScrollAction action;
    int from;
    int expected;
  };
  const Case cases[] = {
      {ScrollAction::ArrowRight, 350, 351},    {ScrollAction::ArrowLeft, 350, 349},
      {ScrollAction::TroughRight, 350, 360},   {ScrollAction::TroughLeft, 350, 340},
      {ScrollAction::ArrowRight, 1200, 1200},  {ScrollAction::ArrowLeft, 100, 100},
      {ScrollAction::TroughRight, 1195, 1200}, {ScrollAction::TroughLeft, 104, 100},
      {ScrollAction::Home, 350, 100},          {ScrollAction::End, 350, 1200},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PositionAfter(c.action, c.from, 100, 1200), c.expected)
        << static_cast<int>(c.action) << " from " << c.from;
  }
}

TEST_F(EventRulesTest, AScrollBarRaisesItsChangeForEveryNewPositionAndNothingAtItsEnds) {
  form.Scroll(Control::ScrollBar1, ScrollAction::TroughRight);
  EXPECT_EQ(form.Position(Control::ScrollBar1), 360);
  for (int p : {361, 362, 363}) form.SetPosition(Control::ScrollBar1, p);  // a dragged thumb
  form.SetPosition(Control::ScrollBar1, 363);
  EXPECT_EQ(view.handlers, Strings(4, "ScrollBar1Change"));
  view.Clear();
  form.SetPosition(Control::ScrollBar1, 5000);
  EXPECT_EQ(form.Position(Control::ScrollBar1), 1200) << "clamped to the range";
  form.Scroll(Control::ScrollBar1, ScrollAction::ArrowRight);
  EXPECT_EQ(view.handlers, Strings{"ScrollBar1Change"});
}

TEST_F(EventRulesTest, TheUpDownRaisesItsClickOnlyAfterAnArrowChangedItsPosition) {
  form.Click(Control::RadioButton24);
  view.Clear();
  struct Press {
    Arrow arrow;
    int after;
    bool raised;
  };
  const Press presses[] = {
      {Arrow::Left, 1, false}, {Arrow::Right, 2, true}, {Arrow::Right, 2, false}, {Arrow::Left, 1, true}};
  for (const Press& press : presses) {
    view.Clear();
    form.PressArrow(Control::UpDown1, press.arrow);
    EXPECT_EQ(form.Position(Control::UpDown1), press.after);
    EXPECT_EQ(view.handlers, press.raised ? Strings{"UpDown1Click"} : Strings{});
  }
  view.Clear();
  form.SetPosition(Control::UpDown1, 2);  // by code
  form.SetPosition(Control::UpDown1, 7);
  EXPECT_EQ(form.Position(Control::UpDown1), 2) << "no position outside the range";
  EXPECT_TRUE(view.handlers.empty());
  EXPECT_TRUE(view.sweeps.empty());
}

// Gives an input of the shared table to the behaviour.
void Give(Form& f, const test::Input& input) {
  using Kind = test::Input::Kind;
  switch (input.kind) {
    case Kind::Click: f.Click(input.control); break;
    case Kind::Check: f.SetChecked(input.control, true); break;
    case Kind::Uncheck: f.SetChecked(input.control, false); break;
    case Kind::SetPosition: f.SetPosition(input.control, input.position); break;
    case Kind::Scroll: f.Scroll(input.control, input.scroll); break;
    case Kind::PressArrow: f.PressArrow(input.control, input.arrow); break;
    case Kind::Type: f.SetText(input.control, input.text); break;
  }
}

TEST(EventChainsTest, HandlersAndSweepsOfEveryChain) {
  for (const test::EventChain& chain : test::EventChains()) {
    SCOPED_TRACE(chain.name);
    test::RecordingView view;
    Form f(view, &view);
    f.FormCreate();
    for (const test::Input& input : chain.before) Give(f, input);
    view.Clear();
    for (const test::Input& input : chain.act) Give(f, input);
    EXPECT_EQ(view.handlers, chain.handlers);
    EXPECT_EQ(static_cast<int>(view.sweeps.size()), chain.sweeps);
    EXPECT_EQ(view.presentations, chain.sweeps) << "every sweep presents its diagram";
  }
}

TEST_F(EventRulesTest, TheAxisHandlersSwitchCoversPicturesAndTheEnergyScale) {
  for (const test::AxisModeView& m : test::kAxisModeViews) {
    form.Click(Control::RadioButton24);
    form.PressArrow(Control::UpDown1, Arrow::Right);
    form.Click(m.button);
    SCOPED_TRACE(std::string(RowOf(m.button).name));
    EXPECT_EQ(form.Visible(Control::Panel13), m.crystalCovered);
    EXPECT_EQ(form.Visible(Control::UpDown1), m.scaleShown);
    EXPECT_EQ(form.Visible(Control::Image3), m.wavelengthPicture);
    EXPECT_EQ(form.Visible(Control::Image1), m.anglePicture);
    EXPECT_EQ(form.Visible(Control::Image4), m.energyPicture);
    EXPECT_EQ(form.Position(Control::UpDown1), m.scaleShown ? 2 : 1)
        << "leaving the energy axis puts the scale back to 1";
  }
}

TEST_F(EventRulesTest, TheFilterSwitchCoversItsPanelsAndKeepsTheirSettings) {
  form.SetChecked(Control::CheckBox1, true);  // filter on
  form.Click(Control::RadioButton26);
  form.Click(Control::CheckBox3);
  form.Click(Control::RadioButton17);
  EXPECT_FALSE(form.Visible(Control::Panel8));
  EXPECT_FALSE(form.Visible(Control::Panel9));
  form.Click(Control::Label12);
  EXPECT_TRUE(form.Visible(Control::Panel8));
  EXPECT_TRUE(form.Visible(Control::Panel9));
  const ControlState off = form.ReadControlState();
  EXPECT_EQ(off.curves, CurveChoice::Spectrum);
  EXPECT_EQ(off.material, FilterMaterial::Gadolinium);
  EXPECT_TRUE(off.thicknessTimes10);
}

TEST_F(EventRulesTest, EverySweepLetsPendingEventsRunOnceBeforeItPresents) {
  form.SetPosition(Control::ScrollBar2, 40);
  EXPECT_EQ(view.events, (Strings{"handler ScrollBar2Change", "sweep", "process pending events", "present"}));
}

TEST_F(EventRulesTest, AnEventDuringASweepRunsANestedSweepAndTheLatestStateIsPresented) {
  bool once = true;
  view.duringSweep = [&] {
    if (!once) return;
    once = false;
    form.SetPosition(Control::ScrollBar1, 900);
  };
  form.SetPosition(Control::ScrollBar1, 400);
  EXPECT_EQ(view.sweeps.size(), 2u);
  EXPECT_EQ(view.sweeps.back().voltagePosition, 900);
  test::RecordingView fresh;
  Form reference(fresh);
  reference.FormCreate();
  reference.SetPosition(Control::ScrollBar1, 900);
  EXPECT_TRUE(form.Diagram() == reference.Diagram());
  EXPECT_EQ(form.Text(Control::Edit1), "90");
}

TEST_F(EventRulesTest, OnlyTheFirstActivationRecomputes) {
  form.WindowActivated();
  form.WindowActivated();
  EXPECT_EQ(view.handlers, Strings{"FormActivate"});
  EXPECT_EQ(view.sweeps.size(), 1u);
  EXPECT_EQ(form.Text(Control::Edit1), "35");
  EXPECT_EQ(form.Text(Control::Edit3), "0,05");
}

TEST_F(EventRulesTest, EveryBindingNamesAControlThatCanRaiseItsEvent) {
  for (const Binding& b : kBindings) {
    const Kind kind = RowOf(b.control).kind;
    EXPECT_TRUE(kind != Kind::Panel && kind != Kind::Shape && kind != Kind::Picture && kind != Kind::EditBox)
        << RowOf(b.control).name << ": " << b.says;
  }
}

}  // namespace
}  // namespace velmora::form
