// The counter's model against numbers worked out by hand: the calibration
// at the molybdenum K-alpha line, Kramers' isochromat, the foil's
// absorption law, the dead time, and the scatter of the counts about the
// expectation over many seeds.
#include "lab/counting_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/spectrum.h"
#include "lab/poisson_sampler.h"
#include "tests/support/checked_scan.h"

namespace velmora {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLiFSpacingPm = 201.4;

// Bragg's law in first order on LiF: lambda = 2 d sin(angle), in pm.
double LiFWavelengthPm(double angleDegrees) { return 2 * kLiFSpacingPm * std::sin(angleDegrees * kPi / 180); }

// The tube's window, 0.05 mm of aluminium, by its attenuation polynomial:
// mu/rho = 1.328e30 l^3 + 6.618e18 l^2 - 214740000 l + 0.017 m^2/kg, l in m.
double WindowTransmission(double wavelengthPm) {
  const double l = wavelengthPm * 1e-12;
  const double massAttenuation = 1.328e30 * l * l * l + 6.618e18 * l * l - 214740000 * l + 0.017;
  return std::exp(-massAttenuation * 2710 * 0.00005);
}

// The start state's worked example at 10.15 degrees: the sum of the
// spectrum terms is about 824.7 there and the window transmits about
// 0.9332, so at 1 mA the counter sees C x 769.6 + B per second: some 2300,
// as a school apparatus counts at the molybdenum K-alpha peak.
TEST(CountingModel, MolybdenumKAlphaCountsSomeThousandPerSecondAtOneMilliampere) {
  ControlState state;
  state.currentPosition = 50;  // 1 mA
  const Scan scan =
      test::CheckedScan(state, {.kind = ScanKind::Angle, .from = 10.15, .to = 10.15, .step = 0.01, .gateTimeS = 1});
  const ExpectedRow row = ExpectScan(scan)[0];
  EXPECT_NEAR(row.intensity, 824.7 * 0.9332, 0.5);
  EXPECT_NEAR(row.countRatePerS, 3 * 824.7 * 0.9332 + 0.5, 2.0);
  EXPECT_GT(row.countRatePerS, 1000);
  EXPECT_LT(row.countRatePerS, 5000);
}

// Below the short-wavelength limit the crystal reflects nothing and the
// counter counts the background alone, whatever the tube current.
TEST(CountingModel, BelowTheShortWavelengthLimitOnlyTheBackgroundCounts) {
  for (int current : {1, 31, 500}) {
    ControlState state;
    state.currentPosition = current;
    const Scan scan =
        test::CheckedScan(state, {.kind = ScanKind::Angle, .from = 3, .to = 4, .step = 0.5, .gateTimeS = 10});
    for (const ExpectedRow& row : ExpectScan(scan)) {
      EXPECT_EQ(row.countRatePerS, 0.5) << row.x;
      EXPECT_EQ(row.expectedCounts, 5.0) << row.x;
    }
  }
}

// A rate R lies on the diagram's curve: row 490 - round((R - B) / C), for
// every step of the sweep whose angle is on the scan's grid.
TEST(CountingModel, RatesLieOnTheDiagramsCurve) {
  ControlState tungstenFiltered;
  tungstenFiltered.anode = Anode::Tungsten;
  tungstenFiltered.crystal = Crystal::NaCl;
  tungstenFiltered.voltagePosition = 900;
  tungstenFiltered.currentPosition = 217;
  tungstenFiltered.filterOn = true;
  tungstenFiltered.material = FilterMaterial::Copper;
  for (const ControlState& state : {ControlState{}, tungstenFiltered}) {
    const SweepResult sweep = ComputeAngleSpectrum(state);
    const Scan scan =
        test::CheckedScan(state, {.kind = ScanKind::Angle, .from = 0.85, .to = 36.95, .step = 0.05, .gateTimeS = 1});
    const std::vector<ExpectedRow> rows = ExpectScan(scan);
    const CurvePoints& curve = state.filterOn ? sweep.filteredCurve : sweep.spectrumCurve;
    for (int k = 1; k <= sweep.StepCount(); ++k) {
      // Step k of the sweep stands at 36.95 - 0.05 (k - 1) degrees.
      const ExpectedRow& row = rows[static_cast<std::size_t>(scan.rows - k)];
      ASSERT_NEAR(row.x, sweep.steps[k].axisValue, 1e-9);
      const double onCurve = (row.countRatePerS - kBackgroundPerS) / kCountsPerIntensityPerMilliampere;
      const std::int32_t y = std::min<std::int32_t>(490, static_cast<std::int32_t>(490 - std::nearbyint(onCurve)));
      EXPECT_EQ(y, curve[k].y) << "step " << k;
    }
  }
}

// The counter sees what reaches it: the diagram's axis and curve choice
// change what is drawn, not the counts.
TEST(CountingModel, AxisAndCurveChoiceDoNotChangeTheCounts) {
  const ScanSettings settings{.kind = ScanKind::Angle, .from = 5, .to = 25, .step = 0.5, .seed = 7};
  ControlState energy;
  energy.axis = AxisMode::Energy;
  energy.energyScale = 2;
  ControlState wavelength;
  wavelength.axis = AxisMode::Wavelength;
  wavelength.curves = CurveChoice::CompareSpectra;
  const std::vector<MeasuredRow> counts = MeasureScan(test::CheckedScan(ControlState{}, settings));
  EXPECT_EQ(MeasureScan(test::CheckedScan(energy, settings)), counts);
  EXPECT_EQ(MeasureScan(test::CheckedScan(wavelength, settings)), counts);
}

// Kramers' law at a fixed wavelength: the bremsstrahlung grows linearly with
// the voltage above the onset U0 = hc/(e lambda), as
//   v = T_window Z 200000 / lambda^2 (U / U0 - 1),
// until the second order joins at 2 U0. Molybdenum at 7 degrees on LiF:
// lambda = 49.09 pm, U0 = 25.26 kV, far from its lines.
TEST(CountingModel, VoltageScanRisesLinearlyAboveTheOnset) {
  ControlState state;
  state.currentPosition = 50;  // 1 mA
  const Scan scan = test::CheckedScan(
      state, {.kind = ScanKind::Voltage, .from = 15, .to = 50, .step = 0.5, .angleDegrees = 7, .gateTimeS = 1});
  const double lambdaPm = LiFWavelengthPm(7);
  const double onsetKv = 1239.84 / lambdaPm;  // hc/e = 1239.84 kV pm
  ASSERT_NEAR(onsetKv, 25.26, 0.01);
  const double zFactor = 4.2;  // molybdenum, Z / 10
  const double slopePerKv = 3 * WindowTransmission(lambdaPm) * zFactor * 200000 / (lambdaPm * lambdaPm) / onsetKv;
  int above = 0;
  for (const ExpectedRow& row : ExpectScan(scan)) {
    const double net = row.countRatePerS - kBackgroundPerS;
    if (row.x < onsetKv) {
      EXPECT_LT(net, 0.05) << row.x << " kV";  // the tails of the K lines 3 degrees away
    } else {
      EXPECT_NEAR(net, slopePerKv * (row.x - onsetKv), 0.05 + 1e-4 * net) << row.x << " kV";
      ++above;
    }
  }
  EXPECT_EQ(above, 50);  // 25.5 to 50 kV
}

// The absorption law: behind a foil of thickness d the rate falls as
// exp(-mu/rho rho d). Zirconium at 10.15 degrees (70.98 pm, above its K edge
// at 68.89 pm): mu/rho = 2e27 l^2.6715 m^2/kg, rho = 6490 kg/m^3; 0.05 mm
// transmit about 0.61.
TEST(CountingModel, ThicknessScanFollowsTheFoilsTransmission) {
  ControlState state;
  state.filterOn = true;
  state.material = FilterMaterial::Zirconium;
  const Scan scan = test::CheckedScan(
      state, {.kind = ScanKind::Thickness, .from = 0, .to = 0.2, .step = 0.01, .angleDegrees = 10.15, .gateTimeS = 1});
  const std::vector<ExpectedRow> rows = ExpectScan(scan);
  const double l = LiFWavelengthPm(10.15) * 1e-12;
  const double attenuationPerM = 2e27 * std::pow(l, 2.6715) * 6490;
  const double unfiltered = rows[0].countRatePerS - kBackgroundPerS;
  for (const ExpectedRow& row : rows) {
    const double transmission = std::exp(-attenuationPerM * row.x * 1e-3);
    EXPECT_NEAR((row.countRatePerS - kBackgroundPerS) / unfiltered, transmission, 1e-6) << row.x << " mm";
  }
  EXPECT_NEAR((rows[5].countRatePerS - kBackgroundPerS) / unfiltered, 0.61, 0.01);
}

// A Geiger-Mueller tube blind for 100 microseconds after each count counts
// m = n / (1 + n tau) of n photons per second: at the K-alpha peak with
// 10 mA, some 23 000 photons per second, it counts under a third of them.
TEST(CountingModel, DeadTimeLowersHighRatesAsTheNonParalysableModelSays) {
  ControlState state;
  state.currentPosition = 500;  // 10 mA
  ScanSettings settings{.kind = ScanKind::Angle, .from = 9.9, .to = 10.4, .step = 0.02, .gateTimeS = 100, .seed = 3};
  const std::vector<ExpectedRow> free = ExpectScan(test::CheckedScan(state, settings));
  settings.deadTime = true;
  const Scan scan = test::CheckedScan(state, settings);
  const std::vector<ExpectedRow> dead = ExpectScan(scan);
  const std::vector<MeasuredRow> measured = MeasureScan(scan);
  double highest = 0;
  for (std::size_t i = 0; i < free.size(); ++i) {
    const double n = free[i].countRatePerS;
    EXPECT_EQ(dead[i].photonRatePerS, n);
    EXPECT_NEAR(dead[i].countRatePerS, n / (1 + n * 100e-6), 1e-9 * n);
    // The counts scatter about the lowered mean.
    const double mean = dead[i].expectedCounts;
    EXPECT_LT(std::fabs(static_cast<double>(measured[i].counts) - mean) / std::sqrt(mean), 4.5) << free[i].x;
    highest = std::max(highest, n);
  }
  EXPECT_GT(highest, 20000);
  EXPECT_LT(highest / (1 + highest * 100e-6), 7000);
}

// Over 200 seeds the mean count of each of the 96 steps of the classic
// scan (3 to 22 degrees in 0.2 degree steps, 5 s each) scatters about the
// expectation as a Poisson mean does: the sum of the squared pulls follows
// chi-square with 96 degrees of freedom, whose 0.1 % and 99.9 % quantiles
// are 58.80 and 144.57 (from the regularised incomplete gamma function).
TEST(CountingModel, CountsScatterAboutTheExpectationAsPoissonCountsDo) {
  ControlState state;
  state.currentPosition = 50;
  const Scan scan =
      test::CheckedScan(state, {.kind = ScanKind::Angle, .from = 3, .to = 22, .step = 0.2, .gateTimeS = 5});
  const std::vector<ExpectedRow> expected = ExpectScan(scan);
  ASSERT_EQ(expected.size(), 96u);
  constexpr int kSeeds = 200;
  std::vector<double> sums(expected.size(), 0.0);
  for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
    const std::vector<MeasuredRow> counts = DrawCounts(expected, seed);
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += static_cast<double>(counts[i].counts);
  }
  double chiSquare = 0;
  for (std::size_t i = 0; i < sums.size(); ++i) {
    // The mean of 200 counts scatters by sqrt(mu / 200).
    const double mu = expected[i].expectedCounts;
    const double pull = (sums[i] / kSeeds - mu) / std::sqrt(mu / kSeeds);
    chiSquare += pull * pull;
  }
  EXPECT_GT(chiSquare, 58.80);
  EXPECT_LT(chiSquare, 144.57);
}

// One generator per scan, seeded with the scan's seed, drawn from in step
// order; the same seed gives the same counts, another seed others.
TEST(CountingModel, OneStreamPerScanFromItsSeedInStepOrder) {
  const Scan scan =
      test::CheckedScan(ControlState{}, {.kind = ScanKind::Angle, .from = 3, .to = 22, .step = 0.5, .seed = 4242});
  const std::vector<ExpectedRow> expected = ExpectScan(scan);
  std::mt19937_64 random(4242);
  const std::vector<MeasuredRow> counts = MeasureScan(scan);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(counts[i].counts, DrawPoisson(random, expected[i].expectedCounts)) << i;
    EXPECT_EQ(counts[i].x, expected[i].x);
  }
  EXPECT_EQ(MeasureScan(scan), counts);
  EXPECT_NE(DrawCounts(expected, 4243), counts);
}

}  // namespace
}  // namespace velmora
