// The model laid beside a measured angle scan: a scan made of the model's
// own rates, scaled, shifted and lifted by known amounts, gives those
// amounts back; counted, within their uncertainties.
#include "lab/model_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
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

// The model's rate C I v at an angle, as the apparatus would count it
// without scatter.
double ModelRate(const AngleIntensity& intensity, double beta) {
  return kCountsPerIntensityPerMilliampere * 1.0 * std::max(0.0, intensity.At(beta));
}

// A scan from 8 to 11 degrees in fiftieths, 10 s a row, of a counter that
// counts `factor` times what the model draws, with `background` per second
// beneath it, the lines `offset` degrees from where the model draws them.
ScanRows ShiftedScan(bool counted, std::uint64_t seed = 1, double factor = kFactor, double background = kBackground,
                     double offset = kOffset) {
  const AngleIntensity intensity(Apparatus());
  std::mt19937_64 random(seed);
  ScanRows rows;
  rows.measured = true;
  rows.scan.state = Apparatus();
  rows.scan.settings.kind = ScanKind::Angle;
  for (int i = 0; i <= 150; ++i) {
    const double beta = 8 + i * 0.02;
    // The model's rate at the angle the line truly stands at.
    const double expected = (factor * ModelRate(intensity, beta - offset) + background) * 10;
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

// Scans without scatter made as rate = a M(beta - delta) + b give a, b and
// delta back, over the proposed range, over a moved one (only K-beta's
// line, or K-alpha's), and over the whole scan; chi^2 is 0. Their sigmas
// are those of the Poisson weights, worked out here from the model's
// derivative by the angle: the inverse of sum w J J^T with J = (M, 1,
// -a dM/dbeta) and w = dt / rate.
TEST(ModelComparison, RecoversTheFactorTheBackgroundAndTheOffsetOfAScaledShiftedSpectrum) {
  struct Case {
    double factor, background, offset;
    std::optional<ScanRange> range;
  };
  const Case cases[] = {
      {kFactor, kBackground, kOffset, std::nullopt}, {2.5, 3, 0.1, std::nullopt},   {2.5, 3, 0.1, ScanRange{8.5, 9.6}},
      {2.5, 3, -0.25, ScanRange{9.7, 10.9}},         {1, 0.5, 0, ScanRange{8, 11}},
  };
  const AngleIntensity intensity(Apparatus());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.factor << ", b " << c.background << ", delta " << c.offset);
    const ScanRows scan = ShiftedScan(false, 1, c.factor, c.background, c.offset);
    const Fitted<ModelComparison> fit = CompareWithModel(scan, 1.0, c.range);
    ASSERT_TRUE(fit.Ok());
    const ModelComparison& f = fit.Value();
    EXPECT_NEAR(f.factor.value, c.factor, 1e-6 * c.factor);
    EXPECT_NEAR(f.backgroundPerS.value, c.background, 1e-4);
    EXPECT_NEAR(f.offsetDegrees.value, c.offset, 1e-6);
    EXPECT_NEAR(f.chiSquare, 0, 1e-6);
    EXPECT_EQ(f.errorScale, 1);
    if (c.range) EXPECT_EQ(f.range, *c.range);

    double n[3][3] = {};
    int rows = 0;
    for (const CountRow& row : scan.rows) {
      if (row.x < f.range.from || row.x > f.range.to) continue;
      ++rows;
      const double at = row.x - c.offset;
      const double slope = (ModelRate(intensity, at + 1e-4) - ModelRate(intensity, at - 1e-4)) / 2e-4;
      const double j[3] = {ModelRate(intensity, at), 1, -c.factor * slope};
      const double w = row.gateS / (row.counts / row.gateS);
      for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) n[a][b] += w * j[a] * j[b];
      }
    }
    EXPECT_EQ(f.degreesOfFreedom, rows - 3);
    // The diagonal of the inverse by cofactors.
    const double det = n[0][0] * (n[1][1] * n[2][2] - n[1][2] * n[2][1]) -
                       n[0][1] * (n[1][0] * n[2][2] - n[1][2] * n[2][0]) +
                       n[0][2] * (n[1][0] * n[2][1] - n[1][1] * n[2][0]);
    const double varFactor = (n[1][1] * n[2][2] - n[1][2] * n[2][1]) / det;
    const double varBackground = (n[0][0] * n[2][2] - n[0][2] * n[2][0]) / det;
    const double varOffset = (n[0][0] * n[1][1] - n[0][1] * n[1][0]) / det;
    EXPECT_NEAR(f.factor.sigma, std::sqrt(varFactor), 0.01 * std::sqrt(varFactor));
    EXPECT_NEAR(f.backgroundPerS.sigma, std::sqrt(varBackground), 0.01 * std::sqrt(varBackground));
    EXPECT_NEAR(f.offsetDegrees.sigma, std::sqrt(varOffset), 0.01 * std::sqrt(varOffset));
  }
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
