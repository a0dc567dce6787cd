// For no state of the controls is any value infinite or NaN, and every sweep
// stays within its arrays and below the x axis row.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/spectrum.h"
#include "state_space.h"

namespace velmora {
namespace {

using testing::ForEachSweepState;

class EveryState : public ::testing::TestWithParam<Anode> {};

TEST_P(EveryState, SweepValuesAreFiniteAndPointsStayInTheirArrays) {
  long sweeps = 0;
  ForEachSweepState(GetParam(), [&](const ControlState& s) {
    const SweepResult r = ComputeSpectrum(s, ',');
    ++sweeps;
    ASSERT_GE(r.pointCount, 2);
    ASSERT_LE(r.pointCount, kCurveCapacity + 1);
    if (s.axis == AxisMode::Energy) ASSERT_EQ(r.pointCount, 601);
    for (int k = 1; k < r.pointCount; ++k) {
      const StepValues& v = r.steps[k];
      for (double value : {v.axisValue, v.wavelengthPm, v.spectrum, v.transmission, v.filtered}) {
        ASSERT_TRUE(std::isfinite(value)) << "step " << k;
      }
      ASSERT_GT(v.wavelengthPm, 0.0);
      ASSERT_GE(v.transmission, 0.0);
      ASSERT_LE(v.transmission, 1.0);
      for (const CurvePoints* curve : {&r.spectrumCurve, &r.filterCurve, &r.filteredCurve}) {
        ASSERT_LE((*curve)[k].y, 490) << "step " << k;
      }
    }
    ASSERT_FALSE(r.voltageText.empty());
    ASSERT_FALSE(r.thicknessText.empty());
  });
  EXPECT_GT(sweeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Anodes, EveryState,
                         ::testing::ValuesIn(testing::kAnodes),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

}  // namespace
}  // namespace velmora
