#include <gtest/gtest.h>

#include <cmath>

#include "engine/spectrum.h"
#include "sweep_test_support.h"

namespace velmora {
namespace {

using test::ContinuumAlone;

ControlState EnergyState() {
  ControlState s;
  s.axis = AxisMode::Energy;
  return s;
}

TEST(EnergySweep, StartStateRows) {
  const SweepResult r = ComputeEnergySpectrum(EnergyState());
  EXPECT_EQ(r.voltageText, "35");
  struct Row {
    int k;
    double energyKev;
    int x;
    int spectrum, filter, filtered;
  };
  const Row rows[] = {
      {50, 10, 70, 330, 273, 378},
      {87, 17.4, 114, 24, 201, 56},
      {100, 20, 130, 421, 194, 424},
      {176, 35.2, 221, 490, 183, 490},
  };
  for (const auto& row : rows) {
    EXPECT_NEAR(r.steps[row.k].axisValue, row.energyKev, 1e-9) << row.k;
    EXPECT_EQ(r.spectrumCurve[row.k], (PlotPoint{row.x, row.spectrum})) << row.k;
    EXPECT_EQ(r.filterCurve[row.k], (PlotPoint{row.x, row.filter})) << row.k;
    EXPECT_EQ(r.filteredCurve[row.k], (PlotPoint{row.x, row.filtered})) << row.k;
  }
}

TEST(EnergySweep, AlwaysSixHundredStepsFromTwoTenthsToOneHundredTwentyKev) {
  for (Anode anode : {Anode::Iron, Anode::Molybdenum, Anode::Tungsten}) {
    for (int voltage : {100, 350, 1200}) {
      for (int scale : {1, 2}) {
        ControlState s = EnergyState();
        s.anode = anode;
        s.voltagePosition = voltage;
        s.energyScale = scale;
        const SweepResult r = ComputeEnergySpectrum(s);
        ASSERT_EQ(r.pointCount, 601);
        EXPECT_EQ(r.spectrumCurve[1].x, scale == 1 ? 11 : 12);
        EXPECT_EQ(r.spectrumCurve[600].x, scale == 1 ? 730 : 1450);
        EXPECT_NEAR(r.steps[1].wavelengthPm, 6199, 1e-9);
        EXPECT_NEAR(r.steps[600].wavelengthPm, 10.33, 0.005);
        for (int k = 1; k <= 600; ++k) {
          // Columns follow 1.2 k (2.4 k) exactly: no rounding tie ever occurs.
          ASSERT_EQ(r.spectrumCurve[k].x, (scale == 1 ? (12 * k + 5) / 10 : (24 * k + 5) / 10) + 10) << k;
        }
      }
    }
  }
}

TEST(EnergySweep, FirstStepIsStoppedByTheTubeWindow) {
  ControlState s = EnergyState();
  const SweepResult r = ComputeEnergySpectrum(s);
  EXPECT_EQ(r.steps[1].spectrum, 0.0);
  EXPECT_EQ(r.spectrumCurve[1].y, 490);
  EXPECT_EQ(r.filteredCurve[1].y, 490);
  EXPECT_EQ(r.filterCurve[1].y, 490);
  s.thicknessPosition = 0;
  EXPECT_EQ(ComputeEnergySpectrum(s).filterCurve[1].y, 180);
}

TEST(EnergySweep, NothingAboveTheTubeVoltage) {
  for (int voltage : {100, 350, 800}) {
    ControlState s = EnergyState();
    s.voltagePosition = voltage;
    s.anode = Anode::Iron;
    const SweepResult r = ComputeEnergySpectrum(s);
    for (int k = 1; k <= 600; ++k) {
      if (r.steps[k].axisValue > voltage / 10.0 + 1e-9) {
        ASSERT_EQ(r.spectrumCurve[k].y, 490) << k;
        ASSERT_EQ(r.filteredCurve[k].y, 490) << k;
      }
    }
  }
}

TEST(EnergySweep, LinesAreSampledOnTheGrid) {
  // Molybdenum K-alpha at 17.479 keV lies 0.079 keV from the grid energy
  // 17.4 keV: the profile 1/(1 + 30 dE^2)^2 gives 0.6967 of the full height.
  ControlState s = EnergyState();
  const SweepResult r = ComputeEnergySpectrum(s);
  const double strength = std::pow(35000.0 - 20000.0, 1.5) * 0.00012 * 3.0;
  const double kAlphaThere = r.steps[87].spectrum / WindowTransmission(r.steps[87].wavelengthPm, false) -
                             ContinuumAlone(r, 87, 4.2, false) / WindowTransmission(r.steps[87].wavelengthPm, false);
  const double profile = 1 / std::pow(1 + 30 * 0.079 * 0.079, 2);
  // K-beta, 2.2 keV away, adds its far tail.
  EXPECT_NEAR(kAlphaThere / (1.4 * strength), profile, 0.002);
}

TEST(EnergySweep, DoesNotDependOnTheCrystal) {
  ControlState a = EnergyState();
  ControlState b = a;
  b.crystal = Crystal::KBr;
  const SweepResult ra = ComputeEnergySpectrum(a);
  const SweepResult rb = ComputeEnergySpectrum(b);
  EXPECT_EQ(ra.spectrumCurve, rb.spectrumCurve);
  EXPECT_EQ(ra.filteredCurve, rb.filteredCurve);
}

TEST(Dispatch, RunsTheSweepOfTheAxisMode) {
  EXPECT_EQ(ComputeSpectrum(EnergyState()).pointCount, 601);
  EXPECT_EQ(ComputeSpectrum(ControlState{}).pointCount, 641);
}

}  // namespace
}  // namespace velmora
