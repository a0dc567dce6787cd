// The ranges of the window's sliders, which the sweeps rely on: whoever takes
// a state from outside checks it with IsWithinControlRanges, and a debug
// build stops at a sweep handed a state outside them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/spectrum.h"

namespace velmora {
namespace {

struct RangeCase {
  const char* what;
  std::function<void(ControlState&)> set;
  bool within;
};

const RangeCase kRangeCases[] = {
    {"lowest voltage", [](ControlState& s) { s.voltagePosition = kVoltagePositionMin; }, true},
    {"highest voltage", [](ControlState& s) { s.voltagePosition = kVoltagePositionMax; }, true},
    {"voltage below", [](ControlState& s) { s.voltagePosition = kVoltagePositionMin - 1; }, false},
    {"voltage above", [](ControlState& s) { s.voltagePosition = kVoltagePositionMax + 1; }, false},
    {"lowest current", [](ControlState& s) { s.currentPosition = kCurrentPositionMin; }, true},
    {"highest current", [](ControlState& s) { s.currentPosition = kCurrentPositionMax; }, true},
    {"no current", [](ControlState& s) { s.currentPosition = kCurrentPositionMin - 1; }, false},
    {"current above", [](ControlState& s) { s.currentPosition = kCurrentPositionMax + 1; }, false},
    {"no foil", [](ControlState& s) { s.thicknessPosition = kThicknessPositionMin; }, true},
    {"thickest foil", [](ControlState& s) { s.thicknessPosition = kThicknessPositionMax; }, true},
    {"negative foil", [](ControlState& s) { s.thicknessPosition = kThicknessPositionMin - 1; }, false},
    {"foil above", [](ControlState& s) { s.thicknessPosition = kThicknessPositionMax + 1; }, false},
    {"energy scale 2", [](ControlState& s) { s.energyScale = 2; }, true},
    {"energy scale 0", [](ControlState& s) { s.energyScale = 0; }, false},
    {"energy scale 3", [](ControlState& s) { s.energyScale = 3; }, false},
};

TEST(ControlRanges, EveryEdgeOfEverySlider) {
  EXPECT_TRUE(IsWithinControlRanges(ControlState{}));
  for (const RangeCase& c : kRangeCases) {
    ControlState state;
    c.set(state);
    EXPECT_EQ(IsWithinControlRanges(state), c.within) << c.what;
  }
}

TEST(ControlRangesDeathTest, SweepsStopOnAStateOutside) {
#ifndef NDEBUG
  for (const RangeCase& c : kRangeCases) {
    if (c.within) continue;
    for (const AxisMode axis : {AxisMode::Angle, AxisMode::Wavelength, AxisMode::Energy}) {
      ControlState state;
      state.axis = axis;
      c.set(state);
      EXPECT_DEATH(ComputeSpectrum(state), "control state within the slider ranges") << c.what;
    }
  }
#else
  GTEST_SKIP() << "asserts are off in this build (NDEBUG)";
#endif
}

}  // namespace
}  // namespace velmora
