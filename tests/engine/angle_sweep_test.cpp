#include <gtest/gtest.h>

#include <cmath>

#include "engine/absorption.h"
#include "engine/anode_table.h"
#include "engine/spectrum.h"
#include "sweep_test_support.h"

namespace velmora {
namespace {

using test::HighestStepBetween;
using test::LineExcess;

TEST(AngleSweep, StartState) {
  const SweepResult r = ComputeAngleSpectrum(ControlState{}, ',');
  EXPECT_EQ(r.voltageText, "35");
  EXPECT_EQ(r.thicknessText, "0,05");
  EXPECT_EQ(r.cutoffWavelengthPm, 1239840.0 / 35000);
  EXPECT_EQ(r.StepCount(), 640);
  EXPECT_EQ(r.pointCount, 641);

  // Step 537, 10.15 degrees: the molybdenum K-alpha peak.
  const StepValues& s = r.steps[537];
  EXPECT_NEAR(s.axisValue, 10.15, 1e-9);
  EXPECT_NEAR(s.wavelengthPm, 70.98, 0.005);
  EXPECT_NEAR(s.transmission, 0.9332, 0.00005);
  EXPECT_NEAR(s.spectrum / WindowTransmission(s.wavelengthPm, false), 824.7, 0.05);  // the sum of all terms
  EXPECT_EQ(r.spectrumCurve[537], (PlotPoint{213, 13}));
  EXPECT_EQ(r.filteredCurve[537], (PlotPoint{213, 45}));
  EXPECT_EQ(r.filterCurve[537], (PlotPoint{213, 201}));

  // K-alpha highest at 10.15 degrees (x = 213), K-beta at 9.05 degrees (x = 191).
  int highest = 1;
  for (int k = 1; k < r.pointCount; ++k) {
    if (r.spectrumCurve[k].y < r.spectrumCurve[highest].y) highest = k;
  }
  EXPECT_EQ(r.spectrumCurve[highest].x, 213);
  EXPECT_EQ(r.spectrumCurve[HighestStepBetween(r, 180, 200)].x, 191);
}

struct CountCase {
  Crystal crystal;
  int voltagePosition;
  int steps;
};

class AngleSweepLength : public ::testing::TestWithParam<CountCase> {};

TEST_P(AngleSweepLength, DependsOnCrystalAndVoltageOnly) {
  const CountCase c = GetParam();
  ControlState s;
  s.crystal = c.crystal;
  s.voltagePosition = c.voltagePosition;
  EXPECT_EQ(ComputeAngleSpectrum(s).StepCount(), c.steps);
  // Nothing else moves the end of the sweep.
  s.anode = Anode::Tungsten;
  s.currentPosition = 500;
  s.material = FilterMaterial::Gadolinium;
  EXPECT_EQ(ComputeAngleSpectrum(s).StepCount(), c.steps);
}

INSTANTIATE_TEST_SUITE_P(Crystals, AngleSweepLength,
                         ::testing::Values(CountCase{Crystal::LiF, 100, 382}, CountCase{Crystal::LiF, 350, 640},
                                           CountCase{Crystal::LiF, 1200, 711}, CountCase{Crystal::NaCl, 100, 487},
                                           CountCase{Crystal::NaCl, 350, 669}, CountCase{Crystal::NaCl, 1200, 720},
                                           CountCase{Crystal::KBr, 100, 523}, CountCase{Crystal::KBr, 350, 679},
                                           CountCase{Crystal::KBr, 1200, 723}));

TEST(AngleSweep, PixelColumnsOfBothAxes) {
  const SweepResult angle = ComputeAngleSpectrum(ControlState{});
  for (int k = 1; k < angle.pointCount; ++k) {
    ASSERT_EQ(angle.spectrumCurve[k].x, 750 - k);
    ASSERT_EQ(angle.filterCurve[k].x, 750 - k);
    ASSERT_EQ(angle.filteredCurve[k].x, 750 - k);
  }
  ControlState s;
  s.axis = AxisMode::Wavelength;
  s.crystal = Crystal::KBr;  // covered on this axis: LiF all the same
  const SweepResult wavelength = ComputeAngleSpectrum(s);
  EXPECT_EQ(wavelength.spectrumCurve[1].x, 736);
  EXPECT_EQ(wavelength.StepCount(), 640);
  for (int k = 1; k < wavelength.pointCount; ++k) {
    ASSERT_EQ(wavelength.spectrumCurve[k].x, std::lrint(3 * wavelength.steps[k].wavelengthPm) + 10);
  }
}

TEST(AngleSweep, LastPointLiesBelowTheShortWavelengthLimit) {
  for (int position : {100, 350, 1200}) {
    ControlState s;
    s.voltagePosition = position;
    const SweepResult r = ComputeAngleSpectrum(s);
    const int last = r.StepCount();
    EXPECT_LT(r.steps[last].wavelengthPm, r.cutoffWavelengthPm);
    EXPECT_GE(r.steps[last - 1].wavelengthPm, r.cutoffWavelengthPm);
    EXPECT_LT(r.steps[last].spectrum, 0);
    EXPECT_EQ(r.spectrumCurve[last].y, 490);
  }
}

TEST(AngleSweep, HigherOrderLinesOnTheAngleAxisOnly) {
  ControlState angle;
  ControlState wavelength = angle;
  wavelength.axis = AxisMode::Wavelength;
  const AnodeRecord mo = RecordOf(LoadAngleLineTable(2.014e-10), Anode::Molybdenum);
  const SweepResult a = ComputeAngleSpectrum(angle);
  const SweepResult w = ComputeAngleSpectrum(wavelength);
  for (double line : {mo.kAlphaSecond, mo.kAlphaThird}) {
    EXPECT_GT(LineExcess(a, line, mo.zFactor, false), 1.05);
    // The wavelength axis shows the same crystal angle as the first-order
    // wavelength 2 d sin(angle), where only the first order counts.
    const double firstOrderPm = 2 * 2.014e-10 * std::sin(line * M_PI / 180) * 1e12;
    EXPECT_NEAR(LineExcess(w, firstOrderPm, mo.zFactor, false), 1.0, 1e-3);
  }
  // The first-order lines stay.
  EXPECT_EQ(a.spectrumCurve[537].y, w.spectrumCurve[537].y);
}

TEST(AngleSweep, WavelengthAxisDropsHigherOrders) {
  // At four times the short-wavelength limit, the angle axis adds the second
  // and third order of the continuum; the wavelength axis does not.
  ControlState angle;
  angle.anode = Anode::Iron;  // no lines near there
  ControlState wavelength = angle;
  wavelength.axis = AxisMode::Wavelength;
  const SweepResult a = ComputeAngleSpectrum(angle);
  const SweepResult w = ComputeAngleSpectrum(wavelength);
  for (int k = 1; k < a.pointCount; ++k) {
    ASSERT_EQ(a.steps[k].wavelengthPm, w.steps[k].wavelengthPm);
    // Below twice the limit only the tails of the higher-order K lines,
    // far away, differ.
    if (a.steps[k].wavelengthPm < 2 * a.cutoffWavelengthPm) {
      ASSERT_NEAR(a.steps[k].spectrum, w.steps[k].spectrum, 1e-6 * std::fabs(a.steps[k].spectrum)) << k;
    } else if (a.steps[k].wavelengthPm > 2.2 * a.cutoffWavelengthPm) {
      ASSERT_GT(a.steps[k].spectrum, w.steps[k].spectrum * 1.001) << k;
    }
  }
}

TEST(AngleSweep, FoilOfZeroThicknessLeavesTheSpectrumAlone) {
  ControlState s;
  s.thicknessPosition = 0;
  s.material = FilterMaterial::Zirconium;
  const SweepResult r = ComputeAngleSpectrum(s);
  for (int k = 1; k < r.pointCount; ++k) {
    ASSERT_EQ(r.filterCurve[k].y, 180);  // 490 - round(500 x 31/50)
    ASSERT_EQ(r.filteredCurve[k], r.spectrumCurve[k]);
  }
}

TEST(AngleSweep, ThicknessTextDoesNotDependOnTheFilterSwitch) {
  ControlState off;
  off.material = FilterMaterial::Nickel;
  off.thicknessPosition = 42;
  ControlState on = off;
  on.filterOn = true;
  EXPECT_EQ(ComputeAngleSpectrum(off).thicknessText, "0.042");
  EXPECT_EQ(ComputeAngleSpectrum(on).thicknessText, "0.042");
}

}  // namespace
}  // namespace velmora
