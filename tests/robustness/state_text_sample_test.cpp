// Every state of the every-state sample (state_space.h), with every filter
// switch and curve choice, prints to a state text that reads back to the
// same state, and the window set to it by ApplyControlState holds it, also
// when one state is applied over the one before.
#include <gtest/gtest.h>

#include <string>

#include "engine/spectrum.h"
#include "form/form.h"
#include "settings/state_text.h"
#include "tests/form/recording_view.h"
#include "tests/robustness/state_space.h"

namespace velmora {
namespace {

class StateTextSampleTest : public ::testing::TestWithParam<Anode> {};

TEST_P(StateTextSampleTest, EveryStatePrintsAndReadsBackAndTheWindowTakesIt) {
  test::RecordingView view;
  form::Form window(view);
  window.FormCreate();  // never activated: no sweep runs
  test::ForEachSweepState(GetParam(), [&](const ControlState& sweepState) {
    for (const test::DrawingSetting& drawing : test::AllDrawingSettings()) {
      ControlState state = sweepState;
      state.filterOn = drawing.filterOn;
      state.curves = drawing.curves;
      const std::string text = PrintStateText(state);
      const Result<StateSettings> back = ParseStateText(text, Language::English);
      ASSERT_TRUE(back) << text << ": " << back.Error();
      ASSERT_EQ(back.Value().controls, state) << text;
      ASSERT_LE(text.size(), kStateTextMaxLength);
      window.ApplyControlState(state);
      ASSERT_EQ(window.ReadControlState(), state) << text;
    }
  });
  EXPECT_TRUE(view.sweeps.empty());
}

INSTANTIATE_TEST_SUITE_P(EachAnode, StateTextSampleTest, ::testing::ValuesIn(test::kAnodes),
                         [](const ::testing::TestParamInfo<Anode>& info) {
                           ControlState state;
                           state.anode = info.param;
                           return ControlSettingValue(state, Setting::Anode);
                         });

}  // namespace
}  // namespace velmora
