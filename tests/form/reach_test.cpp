// What the keyboard and the eyes can reach: the radio groups as one stop of
// the Tab key with the arrows moving the choice, the controls under a
// cover, an overlay or the evaluation out of reach while it lies over them,
// and the numbers typed into the voltage and thickness boxes taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/covers.h"
#include "form/focus_order.h"
#include "form/form.h"
#include "form/key_map.h"
#include "form/layout.h"
#include "tests/form/recording_view.h"

namespace velmora::form {
namespace {

using Names = std::vector<std::string>;

// Takes the names from the layout table and keeps the order given, so that the comparisons below
// check order as well as membership and a failure prints names.
Names NamesOf(const std::vector<Control>& controls) {
  Names names;
  for (Control c : controls) names.emplace_back(RowOf(c).name);
  return names;
}

// Any member may be asked for its group: the third, the second, the last and the last member here
// each give the whole list. The order follows the screen and not the numbers in the names, which
// is why RadioButton20 closes the first group and RadioButton25 opens the second.
TEST(RadioGroups, EachGroupGoesInTheOrderItStandsOnScreen) {
  EXPECT_EQ(NamesOf(RadioGroupOf(Control::RadioButton3)),
            (Names{"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton20"}));
  EXPECT_EQ(NamesOf(RadioGroupOf(Control::RadioButton9)),
            (Names{"RadioButton25", "RadioButton9", "RadioButton11", "RadioButton22", "RadioButton10", "RadioButton13",
                   "RadioButton21", "RadioButton12", "RadioButton26"}));
  // The left column, then the right one from the top.
  EXPECT_EQ(NamesOf(RadioGroupOf(Control::RadioButton16)),
            (Names{"RadioButton14", "RadioButton15", "RadioButton17", "RadioButton16"}));
  EXPECT_EQ(NamesOf(RadioGroupOf(Control::RadioButton24)), (Names{"RadioButton19", "RadioButton18", "RadioButton24"}));
}

// The step wraps at both ends: down from RadioButton20, the last of its group, comes to
// RadioButton1, and left from RadioButton1 goes back to RadioButton20. RadioButton15 leads to
// RadioButton17 because the neighbour is taken in screen order.
TEST(RadioGroups, TheArrowsMoveTheChoiceRoundTheGroup) {
  struct Case {
    Control from;
    const char* key;
    Control to;
  };
  for (const Case& c : {Case{Control::RadioButton3, "ArrowDown", Control::RadioButton4},
                        Case{Control::RadioButton3, "ArrowRight", Control::RadioButton4},
                        Case{Control::RadioButton3, "ArrowUp", Control::RadioButton2},
                        Case{Control::RadioButton20, "ArrowDown", Control::RadioButton1},
                        Case{Control::RadioButton1, "ArrowLeft", Control::RadioButton20},
                        Case{Control::RadioButton15, "ArrowDown", Control::RadioButton17},
                        Case{Control::RadioButton24, "ArrowRight", Control::RadioButton19}}) {
    const std::optional<KeyAction> action = ActionOfKey(Kind::RadioButton, c.key, false);
    // An empty action equals neither value and stops the test here, so the dereference below has a
    // value.
    ASSERT_TRUE(action == KeyAction::RadioNext || action == KeyAction::RadioPrevious) << c.key;
    // The key gives only a direction; the neighbour is then found by a step of +1 or -1 in the
    // group of the control left.
    EXPECT_EQ(RadioNeighbour(c.from, *action == KeyAction::RadioNext ? 1 : -1), c.to)
        << RowOf(c.from).name << " " << c.key;
  }
}

// The focus order holds every member of a radio group; IsTabStop thins it out by asking the form,
// through the callback, which member is checked. Covers play no part in this: the filter's
// controls and the overlays' buttons are listed too.
TEST(RadioGroups, TheTabKeyStopsAtTheCheckedMemberAlone) {
  test::RecordingView view;
  Form form(view, &view);
  const auto checked = [&](Control c) { return form.Checked(c); };
  Names stops;
  for (Control c : FocusOrder()) {
    if (IsTabStop(c, checked)) stops.emplace_back(RowOf(c).name);
  }
  // Panel by panel as they stand: the diagram, down the right the filter,
  // the curves and the x axis, then the tube, the crystal and the buttons;
  // the overlays' buttons last.
  EXPECT_EQ(stops, (Names{"PaintBox1",  "Edit5",      "UpDown1",    "Edit4",        "CheckBox1",     "RadioButton9",
                          "CheckBox2",  "ScrollBar4", "Edit3",      "CheckBox3",    "RadioButton14", "RadioButton19",
                          "ScrollBar1", "Edit1",      "ScrollBar2", "RadioButton3", "RadioButton6",  "Button1",
                          "Button3",    "Button5",    "Button2",    "Button4",      "Button6"}));
}

// Starts each test from a form that has been created and then activated, with the filter off and
// the voltage at 35 kV. The view is declared before the form because the form is constructed with
// a reference and a pointer to it.
class Reach : public ::testing::Test {
 protected:
  void SetUp() override {
    form.FormCreate();
    form.WindowActivated();
  }
  // The controls that take the focus and lie under a shown cover now.
  Names CoveredFocusable() const {
    Names names;
    for (Control c : FocusOrder()) {
      if (form.Covered(c)) names.emplace_back(RowOf(c).name);
    }
    return names;
  }
  test::RecordingView view;
  Form form{view, &view};
};

TEST_F(Reach, TheFilterCoversHideItsControlsAndTheCurvesUntilTheFilterIsOn) {
  EXPECT_EQ(CoveredFocusable(),
            (Names{"RadioButton25", "RadioButton9", "RadioButton11", "RadioButton22", "RadioButton10", "RadioButton13",
                   "RadioButton21", "RadioButton12", "RadioButton26", "CheckBox2", "ScrollBar4", "Edit3", "CheckBox3",
                   "RadioButton14", "RadioButton15", "RadioButton17", "RadioButton16"}));
  EXPECT_FALSE(form.Covered(Control::CheckBox1)) << "the switch stands in the heading row, above the cover";
  EXPECT_FALSE(form.Covered(Control::Label12));
  EXPECT_TRUE(form.Covered(Control::Label22)) << "an atomic number's label goes with its foil";
  form.Click(Control::CheckBox1);
  // The one click lifts both the filter's and the curves' covers, so nothing focusable is left
  // covered.
  EXPECT_EQ(CoveredFocusable(), Names{});
  form.Click(Control::RadioButton18);  // the wavelength axis covers the crystals
  EXPECT_EQ(CoveredFocusable(), (Names{"RadioButton6", "RadioButton7", "RadioButton8"}));
}

TEST_F(Reach, AnOverlayCoversTheWholeWindowButItsOwnControls) {
  // Turned on first so that the filter's own covers are gone; otherwise the last check, that
  // closing the overlay leaves nothing covered, could not hold.
  form.Click(Control::CheckBox1);
  form.Click(Control::Button5);  // "Daten"
  Names open;
  for (Control c : FocusOrder()) {
    if (!form.Covered(c)) open.emplace_back(RowOf(c).name);
  }
  // The info overlay's close button is hidden with its overlay, not covered.
  EXPECT_EQ(open, (Names{"Button4", "Button6"}));
  EXPECT_TRUE(form.Covered(Control::Button3)) << "no way to the info button under the data";
  form.Click(Control::Button6);
  EXPECT_EQ(CoveredFocusable(), Names{});
}

TEST_F(Reach, TheWindowsOwnCreditLabelIsNeverReached) { EXPECT_TRUE(form.Covered(Control::Label21)); }

// Asks the layout which covers can lie over a control, not whether they are shown, so no form is
// needed.
TEST(StationReach, TheEvaluationCoversTheStationsPanels) {
  for (Control c : FocusOrder(FormWindow::Station)) {
    const std::span<const Control> covers = CoversOver(c);
    const bool inEvaluation = [&] {
      // Climbs from the control through its parents to the window; the panel itself counts as
      // inside, as the climb starts at the control.
      for (Control at = c; at != kWindow; at = RowOf(at).parent) {
        if (at == Control::EvaluationPanel) return true;
      }
      return false;
    }();
    // Comparing the two truth values checks both directions: controls outside the panel have it as
    // a cover, and those within it do not.
    EXPECT_EQ(std::find(covers.begin(), covers.end(), Control::EvaluationPanel) != covers.end(), !inEvaluation)
        << RowOf(c).name;
  }
}

TEST_F(Reach, ATypedVoltageMovesTheSliderAndTheDiagramFollows) {
  view.Clear();
  ASSERT_TRUE(form.TypeValue(Control::Edit1, "20"));
  // The slider counts tenths of a kilovolt, so 20 kV is position 200.
  EXPECT_EQ(form.Position(Control::ScrollBar1), 200);
  EXPECT_EQ(view.sweeps.size(), 1u);
  EXPECT_EQ(form.Text(Control::Edit1), "20") << "the sweep writes the box";
  view.Clear();
  // The text is put in the box first, as typing would leave it. "20,0" is again position 200, so
  // no sweep runs to rewrite the box, yet it must still return to "20".
  form.SetText(Control::Edit1, "20,0");
  ASSERT_TRUE(form.TypeValue(Control::Edit1, "20,0"));
  EXPECT_TRUE(view.sweeps.empty()) << "the slider stays where it stood";
  EXPECT_EQ(form.Text(Control::Edit1), "20");
}

TEST_F(Reach, ARefusedValueLeavesTheSliderAndTheBoxShowsItsValueAgain) {
  view.Clear();
  // Without the refused text in the box, the last check could not tell a restored value from one
  // never changed.
  form.SetText(Control::Edit1, "130");
  const Result<void> refused = form.TypeValue(Control::Edit1, "130");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error(), "Eingabe »130« nicht übernommen – die Anodenspannung geht von 10 bis 120 kV.");
  // Still the starting position, 35 kV in tenths.
  EXPECT_EQ(form.Position(Control::ScrollBar1), 350);
  EXPECT_TRUE(view.sweeps.empty());
  EXPECT_EQ(form.Text(Control::Edit1), "35");
}

TEST_F(Reach, AThicknessBeyondTheSliderTurnsX10On) {
  // The foil buttons lie under a cover until the filter is on.
  form.Click(Control::CheckBox1);
  form.Click(Control::RadioButton11);  // nickel: steps of 0,001 mm
  view.Clear();
  // 0,75 mm is 750 steps of 0,001 mm, more than the slider takes; with x10 a step is 0,01 mm and
  // the position 75.
  ASSERT_TRUE(form.TypeValue(Control::Edit3, "0,75"));
  EXPECT_TRUE(form.Checked(Control::CheckBox3));
  EXPECT_EQ(form.Position(Control::ScrollBar4), 75);
  EXPECT_EQ(form.Text(Control::Edit3), "0,75");
  // 0,02 mm fits the fine steps again, so x10 goes off and the position is 20, where x10 would
  // have given 2.
  ASSERT_TRUE(form.TypeValue(Control::Edit3, "0,02"));
  EXPECT_FALSE(form.Checked(Control::CheckBox3));
  EXPECT_EQ(form.Position(Control::ScrollBar4), 20);
  EXPECT_EQ(form.ReadControlState().thicknessPosition, 20);
}

TEST_F(Reach, TheReadoutBoxesTakeNoTyping) {
  form.PaintBox1MouseMove(300, 200);
  const std::string shown = form.Text(Control::Edit4);
  // Even text set by the program is dropped for a read-only box, so the readout from the pointer's
  // move stays.
  form.SetText(Control::Edit4, "12");
  EXPECT_EQ(form.Text(Control::Edit4), shown);
  EXPECT_TRUE(RowOf(Control::Edit4).readOnly && RowOf(Control::Edit5).readOnly);
  EXPECT_FALSE(RowOf(Control::Edit1).readOnly || RowOf(Control::Edit3).readOnly);
}

}  // namespace
}  // namespace velmora::form
