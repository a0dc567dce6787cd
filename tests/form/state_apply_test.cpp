// A state applied to the window (Form::ApplyControlState) as the user
// would set the controls: the same window as real clicks reach, one sweep
// at the end, and none before the first activation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/bindings.h"
#include "form/form.h"
#include "render/axis_background.h"
#include "settings/state_text.h"
#include "tests/form/recording_view.h"

namespace velmora::form {
namespace {

using Strings = std::vector<std::string>;

ControlState Read(const std::string& text) {
  const Result<StateSettings> parsed = ParseStateText(text, Language::English);
  EXPECT_TRUE(parsed) << parsed.Error();
  return parsed ? parsed.Value().controls : ControlState{};
}

// The state reached by clicks on the controls, in an order a user would
// take: the crystal while the angle axis shows it, the filter's controls
// while it is on. States with the filter off but another curve choice than
// "Spektrum" cannot be clicked to (turning the filter off chooses it).
void ClickTo(Form& f, const ControlState& s) {
  f.Click(RadioFor(Meaning::Anode, static_cast<int>(s.anode)));
  f.Click(RadioFor(Meaning::Crystal, static_cast<int>(s.crystal)));
  f.Click(Control::CheckBox1);
  f.Click(RadioFor(Meaning::FilterMaterial, static_cast<int>(s.material)));
  f.SetPosition(Control::ScrollBar4, s.thicknessPosition);  // a dragged thumb
  if (f.Checked(Control::CheckBox3) != s.thicknessTimes10) f.Click(Control::CheckBox3);
  if (f.Checked(Control::CheckBox2) != s.plusTwoMmAluminium) f.Click(Control::CheckBox2);
  f.Click(RadioFor(Meaning::Curves, static_cast<int>(s.curves)));
  if (!s.filterOn) f.Click(Control::Label12);
  f.Click(RadioFor(Meaning::Axis, static_cast<int>(s.axis)));
  f.SetPosition(Control::ScrollBar1, s.voltagePosition);
  f.Scroll(Control::ScrollBar2, ScrollAction::Home);
  f.SetPosition(Control::ScrollBar2, s.currentPosition);
  if (s.energyScale == 2) f.PressArrow(Control::UpDown1, Arrow::Right);
}

// Every control's state, and what the sweep wrote and drew.
void ExpectSameWindow(const Form& a, const Form& b) {
  for (const LayoutRow& row : kLayout) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_EQ(a.Visible(row.id), b.Visible(row.id));
    EXPECT_EQ(a.Checked(row.id), b.Checked(row.id));
    EXPECT_EQ(a.Position(row.id), b.Position(row.id));
    EXPECT_EQ(a.Text(row.id), b.Text(row.id));
  }
  EXPECT_TRUE(a.Diagram() == b.Diagram());
}

class StateApplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.FormCreate();
    view.Clear();
  }
  test::RecordingView view;
  Form form{view, &view};
};

TEST_F(StateApplyTest, BeforeTheFirstActivationNoSweepRunsAndTheFirstShowsTheState) {
  const ControlState tungsten = Read("anode=W&axis=energy&scale=2&voltage=100");
  form.ApplyControlState(tungsten);
  EXPECT_TRUE(view.sweeps.empty());
  EXPECT_EQ(form.ReadControlState(), tungsten);
  DiagramBitmap background;
  DrawAxisBackground(background, AxisMode::Energy, 2);
  EXPECT_TRUE(form.Diagram() == background) << "until the first diagram, the background of the state's axis";
  form.WindowActivated();
  ASSERT_EQ(view.sweeps.size(), 1u);
  EXPECT_EQ(view.sweeps[0], tungsten);
}

TEST_F(StateApplyTest, OnceActiveTheEventsRaiseAndOneSweepRunsAtTheEnd) {
  form.WindowActivated();
  view.Clear();
  form.ApplyControlState(Read("anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both"));
  EXPECT_EQ(view.handlers, (Strings{"RadioButton2Click", "ScrollBar1Change", "CheckBox1Click", "RadioButton11Click",
                                    "ScrollBar4Change", "RadioButton16Click"}));
  ASSERT_EQ(view.sweeps.size(), 1u);
  EXPECT_EQ(view.presentations, 1);
  EXPECT_EQ(view.sweeps[0], form.ReadControlState());
  EXPECT_FALSE(form.Visible(Control::Panel8)) << "the covers follow the filter switch";
  EXPECT_FALSE(form.Visible(Control::Panel9));

  view.Clear();
  form.ApplyControlState(form.ReadControlState());
  EXPECT_TRUE(view.handlers.empty()) << "the state that shows: nothing changes, nothing runs";
  EXPECT_TRUE(view.sweeps.empty());
}

TEST_F(StateApplyTest, TheEnergyScaleIsSetByItsArrowsAfterTheAxis) {
  form.WindowActivated();
  form.ApplyControlState(Read("axis=energy&scale=2"));
  view.Clear();
  form.ApplyControlState(Read("axis=energy"));
  EXPECT_EQ(view.handlers, Strings{"UpDown1Click"});
  EXPECT_EQ(view.sweeps.size(), 1u);
  form.ApplyControlState(Read("axis=energy&scale=2"));
  view.Clear();
  form.ApplyControlState(Read("axis=wavelength"));
  EXPECT_EQ(form.Position(Control::UpDown1), 1) << "leaving the energy axis puts the scale back to 1";
  EXPECT_FALSE(form.Visible(Control::UpDown1));
  EXPECT_TRUE(form.Visible(Control::Panel13));
}

TEST(StateApplyWindowTest, TheAppliedWindowIsTheWindowThatClicksReach) {
  const char* texts[] = {
      "",
      "anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both",
      "anode=W&crystal=KBr&voltage=120&current=500",
      "axis=energy&scale=2&filter=on&material=Gd&curves=compare",
      "axis=wavelength&crystal=NaCl&filter=on&material=Zr&thickness=0&x10=on",
      "material=Ni&alu2=on&x10=on&thickness=0.01",  // "+ 2mm Alu" with another foil, the filter off
      "anode=Fe&voltage=10&current=1&filter=on&curves=filter&thickness=5",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const ControlState state = Read(text);
    test::RecordingView appliedView, clickedView;
    Form applied(appliedView), clicked(clickedView);
    for (Form* f : {&applied, &clicked}) f->FormCreate();
    applied.ApplyControlState(state);
    applied.WindowActivated();
    clicked.WindowActivated();
    ClickTo(clicked, state);
    EXPECT_EQ(clicked.ReadControlState(), state);
    ExpectSameWindow(applied, clicked);
  }
}

TEST(StateApplyWindowTest, AStateAppliedOverAnotherIsTheSameWindow) {
  const ControlState from = Read("anode=Ag&axis=energy&scale=2&filter=on&material=Cu&alu2=on&curves=compare&x10=on");
  const ControlState to = Read("crystal=NaCl&voltage=55.5&filter=on&material=Pd&thickness=0.123");
  test::RecordingView twiceView, onceView;
  Form twice(twiceView), once(onceView);
  for (Form* f : {&twice, &once}) {
    f->FormCreate();
    f->WindowActivated();
  }
  twice.ApplyControlState(from);
  twice.ApplyControlState(to);
  once.ApplyControlState(to);
  EXPECT_EQ(twice.ReadControlState(), to);
  ExpectSameWindow(twice, once);
}

}  // namespace
}  // namespace velmora::form
