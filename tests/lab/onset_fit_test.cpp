#include "lab/onset_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "lab/bragg_relation.h"
#include "tests/lab/counting_draws.h"

namespace velmora {
namespace {

constexpr double kLiFSpacingPm = 201.4;
constexpr double kBackgroundRate = 0.5;

// Kramers' bremsstrahlung near the limit, as a spectrometer reflects it in
// first order: the intensity rises as u / (lambda_min + u)^2 with
// u = lambda - lambda_min; 2000 per second times lambda_min u /
// (lambda_min + u)^2 peaks at 500 per second, on a background of 0.5.
double KramersRate(double wavelengthPm, double limitPm) {
  const double u = wavelengthPm - limitPm;
  if (u <= 0) return kBackgroundRate;
  return 2000 * limitPm * u / ((limitPm + u) * (limitPm + u)) + kBackgroundRate;
}

// A noiseless angle scan of LiF from 3 to 22 degrees in 0.1 degree steps,
// 5 s per step, in wavelengths.
std::vector<CountRow> KramersScan(double limitPm) {
  const std::vector<CountRow> angles = test::ExpectedRows(3, 22, 0.1, 5, [limitPm](double angle) {
    return KramersRate(WavelengthAtAngle(angle, kLiFSpacingPm, 1), limitPm);
  });
  return WavelengthRows(angles, kLiFSpacingPm, 1);
}

// The flank from row `first` up to `end`.
Flank FlankUpTo(const std::vector<CountRow>& rows, int first, double end) {
  int last = first;
  while (last + 1 < static_cast<int>(rows.size()) && rows[last + 1].x <= end) ++last;
  return {first, last};
}

// Where an unweighted straight line through the flank's rates crosses the
// background: the line a spreadsheet's trend line draws.
double UnweightedCrossing(const std::vector<CountRow>& rows, Flank flank, double background) {
  std::vector<ValueRow> rates;
  for (int k = flank.first; k <= flank.last; ++k) rates.push_back({rows[k].x, rows[k].counts / rows[k].gateS, 1});
  const LineFit line = FitLine(rates).Value();
  return (background - line.intercept) / line.slope;
}

// The curvature of the rise makes a line through a long flank too flat at
// its start: it crosses the background short of lambda_min, and h comes
// out low by as much. Over 1.3 lambda_min an unweighted line is some 3 %
// short (2.8 to 3.2 % here); the Poisson-weighted one, which leans on the
// low rows near the limit, 0.9 to 1.7 %. Over the proposed 1.10 both stay
// within 0.4 %.
TEST(ShortWavelengthLimit, ShortFlankKeepsTheCurvatureOfTheRiseOut) {
  for (double kilovolts : {20.0, 25.0, 30.0, 35.0}) {
    const double limitPm = 1239.841984 / kilovolts;
    const std::vector<CountRow> rows = KramersScan(limitPm);
    const Fitted<OnsetFit> proposed = FitProposedOnset(rows, kLimitFlankEndFactor);
    ASSERT_TRUE(proposed.Ok()) << kilovolts;
    const OnsetFit& onset = proposed.Value();
    // The flank begins at the first row past the limit.
    EXPECT_LT(rows[onset.flank.first - 1].x, limitPm) << kilovolts;
    EXPECT_GT(rows[onset.flank.first].x, limitPm) << kilovolts;
    EXPECT_NEAR(onset.backgroundRate.value, kBackgroundRate, 1e-12) << kilovolts;
    EXPECT_LT(std::fabs(onset.onset.value - limitPm) / limitPm, 0.004) << kilovolts;

    const Flank shortFlank = FlankUpTo(rows, onset.flank.first, 1.10 * limitPm);
    const Flank longFlank = FlankUpTo(rows, onset.flank.first, 1.3 * limitPm);
    const double weightedShort = (FitOnset(rows, shortFlank).Value().onset.value - limitPm) / limitPm;
    const double weightedLong = (FitOnset(rows, longFlank).Value().onset.value - limitPm) / limitPm;
    const double unweightedShort = (UnweightedCrossing(rows, shortFlank, kBackgroundRate) - limitPm) / limitPm;
    const double unweightedLong = (UnweightedCrossing(rows, longFlank, kBackgroundRate) - limitPm) / limitPm;
    EXPECT_LT(std::fabs(weightedShort), 0.004) << kilovolts;
    EXPECT_LT(std::fabs(unweightedShort), 0.004) << kilovolts;
    EXPECT_LT(weightedLong, -0.008) << kilovolts;
    EXPECT_GT(weightedLong, -0.02) << kilovolts;
    EXPECT_LT(unweightedLong, -0.025) << kilovolts;
    EXPECT_GT(unweightedLong, -0.04) << kilovolts;
  }
}

// An isochromat: at a fixed wavelength the rate rises linearly in U from the
// onset U0 = hc / (e lambda) on (here 50 pm: 24.797 kV).
constexpr double kOnsetV = 1239841.984 / 50;
double IsochromatRate(double volts, double perVolt) {
  return volts > kOnsetV ? kBackgroundRate + perVolt * (volts - kOnsetV) : kBackgroundRate;
}

TEST(IsochromatOnset, LinearRiseGivesTheOnsetBack) {
  const std::vector<CountRow> rows =
      test::ExpectedRows(15100, 39900, 200, 5, [](double u) { return IsochromatRate(u, 0.05); });
  const Fitted<OnsetFit> fitted = FitProposedOnset(rows, kIsochromatFlankEndFactor);
  ASSERT_TRUE(fitted.Ok());
  const OnsetFit& onset = fitted.Value();
  // The first row above the onset, 103 V above it, already stands out; the
  // flank's end, twice its voltage, lies beyond the scan.
  EXPECT_NEAR(rows[onset.flank.first].x, 24900, 1e-9);
  EXPECT_NEAR(rows[onset.flank.last].x, 39900, 1e-9);
  EXPECT_NEAR(onset.onset.value, kOnsetV, 1e-6);
  EXPECT_NEAR(onset.line.slope, 0.05, 1e-12);
}

// Over counted scans the onset's pull is near standard normal: the
// background's uncertainty and the line's are both carried into sigma.
// (Measured: mean -0.17, rms 1.10. The flank begins at a row that passed
// 3 sigma, which favours rows that fluctuated high and moves the crossing
// a little early.)
TEST(IsochromatOnset, OnsetPullsOverCountedScansAreStandardNormal) {
  std::vector<double> pulls;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    std::mt19937_64 random(seed);
    const std::vector<CountRow> rows = test::CountedRows(
        15100, 29900, 200, 5, [](double u) { return IsochromatRate(u, 0.01); }, random);
    const Fitted<OnsetFit> fitted = FitProposedOnset(rows, kIsochromatFlankEndFactor);
    ASSERT_TRUE(fitted.Ok()) << seed;
    pulls.push_back((fitted.Value().onset.value - kOnsetV) / fitted.Value().onset.sigma);
  }
  const test::PullSummary s = test::Summarise(pulls);
  EXPECT_NEAR(s.mean, 0, 0.25);
  EXPECT_GT(s.rms, 0.8);
  EXPECT_LT(s.rms, 1.2);
}

TEST(OnsetFit, RefusesScansWithoutARiseOrRoomForOne) {
  const auto flat = [](double) { return 4.0; };
  EXPECT_EQ(FitProposedOnset(test::ExpectedRows(0, 30, 1, 5, flat), 1.1).Problem().problem, FitProblem::NoOnset);
  // A rise two rows before the end: no three rows above.
  const auto late = [](double x) { return x >= 29 ? 100.0 : 1.0; };
  EXPECT_EQ(FitProposedOnset(test::ExpectedRows(0, 30, 1, 5, late), 1.1).Problem().problem, FitProblem::NoOnset);
  // Rows 1 apart from 20 on: 1.05 x 20 = 21 holds two rows only.
  const auto rise = [](double x) { return x >= 20 ? 10 * (x - 19) : 1.0; };
  const std::vector<CountRow> rows = test::ExpectedRows(0, 30, 1, 5, rise);
  EXPECT_EQ(FitProposedOnset(rows, 1.05).Problem().problem, FitProblem::FlankTooShort);
  EXPECT_EQ(FitOnset(rows, {2, 10}).Problem().problem, FitProblem::TooFewBackgroundPoints);
  EXPECT_EQ(FitOnset(rows, {20, 21}).Problem().problem, FitProblem::FlankTooShort);
  EXPECT_EQ(FitProposedOnset(test::ExpectedRows(0, 4, 1, 5, rise), 1.1).Problem().problem, FitProblem::TooFewPoints);
}

}  // namespace
}  // namespace velmora
