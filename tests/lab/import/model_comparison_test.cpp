// The model laid beside a measured angle scan: a scan made of the model's
// own rates, scaled, shifted and lifted by known amounts, gives those
// amounts back; counted, within their uncertainties.
#include "lab/model_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "lab/counting_model.h"
#include "lab/scan_extraction.h"
#include "tests/lab/counting_draws.h"

namespace velmora {
namespace {

// Molybdenum at 35 kV with LiF; a real counter counting 0.35 of what the
// model draws, its goniometer 0.1 degrees low, 40 per second background.
constexpr double kFactor = 0.35, kBackground = 40, kOffset = -0.1;

ControlState Apparatus() {
  ControlState state;
  state.anode = Anode::Molybdenum;
  state.crystal = Crystal::LiF;
  state.voltagePosition = 350;
  state.currentPosition = 50;
  return state;
}

ScanRows ShiftedScan(bool counted, std::uint64_t seed = 1) {
  const AngleIntensity intensity(Apparatus());
  std::mt19937_64 random(seed);
  ScanRows rows;
  rows.measured = true;
  rows.scan.state = Apparatus();
  rows.scan.settings.kind = ScanKind::Angle;
  for (int i = 0; i <= 150; ++i) {
    const double beta = 8 + i * 0.02;
    // The model's rate C I v at the angle the line truly stands at.
    const double model = kCountsPerIntensityPerMilliampere * 1.0 * std::max(0.0, intensity.At(beta - kOffset));
    const double expected = (kFactor * model + kBackground) * 10;
    rows.rows.push_back({beta, counted ? test::Poisson(random, expected) : expected, 10});
  }
  rows.scan.rows = static_cast<int>(rows.rows.size());
  return rows;
}

TEST(ModelComparison, ProposedRangeIsTheFirstOrderKLinesAndHalfADegree) {
  const ScanRows scan = ShiftedScan(false);
  const ScanRange range = ProposedComparisonRange(scan);
  // Mo K-beta 19608 eV at 9.031 degrees, K-alpha 17479 eV at 10.143 with
  // LiF's 201.4 pm: asin(1239842 / 19608 / 402.8), asin(... 17479 ...).
  EXPECT_NEAR(range.from, 9.031 - 0.5, 0.002);
  EXPECT_NEAR(range.to, 10.143 + 0.5, 0.002);
}

TEST(ModelComparison, RecoversTheFactorTheBackgroundAndTheOffset) {
  const Fitted<ModelComparison> fit = CompareWithModel(ShiftedScan(false), 1.0);
  ASSERT_TRUE(fit.Ok());
  EXPECT_NEAR(fit.Value().factor.value, kFactor, 1e-6);
  EXPECT_NEAR(fit.Value().backgroundPerS.value, kBackground, 1e-4);
  EXPECT_NEAR(fit.Value().offsetDegrees.value, kOffset, 1e-6);
  EXPECT_NEAR(fit.Value().chiSquare, 0, 1e-6);
  EXPECT_EQ(fit.Value().errorScale, 1);
}

// Counted with Poisson scatter: each within 3 sigma in most of 40 scans,
// and chi^2/ndf about 1.
TEST(ModelComparison, CountedScansGiveThemWithinTheirUncertainties) {
  int within = 0;
  double chi = 0;
  int ndf = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const Fitted<ModelComparison> fit = CompareWithModel(ShiftedScan(true, seed), 1.0);
    ASSERT_TRUE(fit.Ok()) << seed;
    const ModelComparison& c = fit.Value();
    within += std::fabs(c.factor.value - kFactor) < 3 * c.factor.sigma &&
              std::fabs(c.offsetDegrees.value - kOffset) < 3 * c.offsetDegrees.sigma &&
              std::fabs(c.backgroundPerS.value - kBackground) < 3 * c.backgroundPerS.sigma;
    chi += c.chiSquare;
    ndf += c.degreesOfFreedom;
  }
  EXPECT_GE(within, 36);
  EXPECT_NEAR(chi / ndf, 1, 0.1);
}

TEST(ModelComparison, TheCurveStaysWithinTheModelsAngles) {
  const ModelComparison fit = CompareWithModel(ShiftedScan(false), 1.0).Value();
  const std::vector<double> angles = {0.5, 0.85, 10.04, 36.95, 40};
  const std::vector<std::optional<double>> rates = ComparedModelRates(Apparatus(), 1.0, fit, angles);
  EXPECT_FALSE(rates[0]);
  EXPECT_TRUE(rates[1]);
  EXPECT_TRUE(rates[3]);
  EXPECT_FALSE(rates[4]);
  // At the shifted K-alpha the fitted curve is the scan's own rate there.
  const ScanRows scan = ShiftedScan(false);
  const std::vector<double> at = {scan.rows[102].x};
  EXPECT_NEAR(*ComparedModelRates(Apparatus(), 1.0, fit, at)[0], scan.rows[102].counts / 10, 1e-6);
  // Too few rows in the range.
  EXPECT_EQ(CompareWithModel(scan, 1.0, ScanRange{9.0, 9.05}).Problem().problem, FitProblem::TooFewPoints);
}

}  // namespace
}  // namespace velmora
