#include "lab/line_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/lab/counting_draws.h"

namespace velmora {
namespace {

// Worked by hand: x = 1, 2, 3, 4; y = 2.1, 3.9, 6.2, 7.8; sigma = 0.1, 0.2,
// 0.1, 0.2, so w = 1/sigma^2 = 100, 25, 100, 25.
//   S   = sum w      = 250
//   Sx  = sum w x    = 100 + 50 + 300 + 100        = 550
//   Sy  = sum w y    = 210 + 97.5 + 620 + 195      = 1122.5
//   Sxx = sum w x^2  = 100 + 100 + 900 + 400       = 1500
//   Sxy = sum w x y  = 210 + 195 + 1860 + 780      = 3045
//   D   = S Sxx - Sx^2 = 375000 - 302500           = 72500
//   slope     = (S Sxy - Sx Sy) / D   = 143875 / 72500 = 1151/580
//   intercept = (Sxx Sy - Sx Sxy) / D = 9000 / 72500   = 18/145
//   var(slope) = S/D = 1/290, var(intercept) = Sxx/D = 3/145,
//   cov = -Sx/D = -11/1450.
// Residuals y - 18/145 - 1151/580 x: -5/580, -112/580, 71/580, -152/580;
//   chi^2 = (100 x 25 + 25 x 12544 + 100 x 5041 + 25 x 23104) / 580^2
//         = 1397800 / 336400 = 241/58,
// two degrees of freedom: chi^2/ndf = 241/116 > 1, so the variances are
// scaled by 241/116.
TEST(LineFit, WeightedLineAsWorkedByHand) {
  const std::vector<ValueRow> rows = {{1, 2.1, 0.1}, {2, 3.9, 0.2}, {3, 6.2, 0.1}, {4, 7.8, 0.2}};
  const Fitted<LineFit> fitted = FitLine(rows);
  ASSERT_TRUE(fitted.Ok());
  const LineFit& f = fitted.Value();
  const double scale2 = 241.0 / 116;
  EXPECT_NEAR(f.slope, 1151.0 / 580, 1e-14);
  EXPECT_NEAR(f.intercept, 18.0 / 145, 1e-14);
  EXPECT_NEAR(f.chiSquare, 241.0 / 58, 1e-13);
  EXPECT_EQ(f.degreesOfFreedom, 2);
  EXPECT_NEAR(f.errorScale, std::sqrt(scale2), 1e-14);
  EXPECT_NEAR(f.slopeSigma, std::sqrt(scale2 / 290), 1e-14);
  EXPECT_NEAR(f.interceptSigma, std::sqrt(scale2 * 3 / 145), 1e-14);
  EXPECT_NEAR(f.covariance, -scale2 * 11 / 1450, 1e-14);
}

TEST(LineFit, ScatterWithinTheSigmasLeavesThemAsTheyAre) {
  // On the line y = 1 + 2x but for +-0.05 with sigma 0.1: chi^2 = 4 x 0.25
  // = 1 for two degrees of freedom, below 1 per degree.
  const std::vector<ValueRow> rows = {{0, 1.05, 0.1}, {1, 2.95, 0.1}, {2, 5.05, 0.1}, {3, 6.95, 0.1}};
  const LineFit f = FitLine(rows).Value();
  EXPECT_EQ(f.errorScale, 1);
  // Unscaled: var(slope) = 1 / Sxx about the mean x = 1.5, Sxx = 100 x 5.
  EXPECT_NEAR(f.slopeSigma, std::sqrt(1.0 / 500), 1e-15);
}

TEST(LineFit, ProportionalThroughTheOrigin) {
  // y = k x, w = 1, 4, 1 (sigma 1, 0.5, 1) at x = 1, 2, 3; y = 2, 4.5, 6:
  //   sum w x^2 = 1 + 16 + 9 = 26, sum w x y = 2 + 36 + 18 = 56,
  //   k = 56/26 = 28/13, residuals 2 - 28/13 = -2/13, 4.5 - 56/13 = 5/26,
  //   6 - 84/13 = -6/13: chi^2 = 4/169 + 4 x 25/676 + 36/169 = 65/169
  //   = 5/13, below 1 per degree: var(k) = 1/26.
  const std::vector<ValueRow> rows = {{1, 2, 1}, {2, 4.5, 0.5}, {3, 6, 1}};
  const LineFit f = FitProportional(rows).Value();
  EXPECT_NEAR(f.slope, 28.0 / 13, 1e-15);
  EXPECT_NEAR(f.chiSquare, 5.0 / 13, 1e-15);
  EXPECT_EQ(f.degreesOfFreedom, 2);
  EXPECT_NEAR(f.slopeSigma, std::sqrt(1.0 / 26), 1e-15);
}

TEST(LineFit, RefusesWhatHoldsNoLine) {
  const std::vector<ValueRow> two = {{1, 1, 1}, {2, 2, 1}};
  const std::vector<ValueRow> sameX = {{2, 1, 1}, {2, 2, 1}, {2, 3, 1}};
  const std::vector<CountRow> noCounts = {{1, 0, 5}, {2, 0, 5}, {3, 0, 5}};
  const std::vector<CountRow> sameXCounts = {{2, 1, 5}, {2, 4, 5}, {2, 3, 5}};
  EXPECT_EQ(FitLine(two).Problem().problem, FitProblem::TooFewPoints);
  EXPECT_EQ(FitLine(sameX).Problem().problem, FitProblem::NoSpread);
  EXPECT_EQ(FitProportional(std::vector<ValueRow>{{0, 1, 1}}).Problem().problem, FitProblem::TooFewPoints);
  EXPECT_EQ(FitRateLine(noCounts).Problem().problem, FitProblem::NoCounts);
  EXPECT_EQ(FitRateLine(sameXCounts).Problem().problem, FitProblem::NoSpread);
}

TEST(RateLineFit, ExpectedCountsOnALineGiveTheLineBack) {
  // rate = 3 + 0.5 x counted for 2 s and 5 s in turn.
  std::vector<CountRow> rows;
  for (int k = 0; k < 10; ++k) {
    const double gate = k % 2 == 0 ? 2 : 5;
    rows.push_back({10.0 + k, (3 + 0.5 * (10 + k)) * gate, gate});
  }
  const LineFit f = FitRateLine(rows).Value();
  EXPECT_NEAR(f.intercept, 3, 1e-12);
  EXPECT_NEAR(f.slope, 0.5, 1e-13);
  EXPECT_NEAR(f.chiSquare, 0, 1e-20);
  EXPECT_EQ(f.errorScale, 1);
}

// The Poisson maximum-likelihood line satisfies the score equations
//   sum (N_i - mu_i) / mu_i x dt_i = 0,  sum (N_i - mu_i) / mu_i x dt_i x_i = 0
// with mu_i = (a + b x_i) dt_i: the weights are the fitted expectations.
// Rows with no counts at all take part like any other.
TEST(RateLineFit, WeightsComeFromTheFittedExpectationsAlsoWhereNothingWasCounted) {
  const std::vector<CountRow> rows = {{0, 2, 1}, {1, 0, 1}, {2, 1, 1}, {3, 3, 1},
                                      {4, 0, 1}, {5, 4, 1}, {6, 2, 1}, {7, 6, 1}};
  const LineFit f = FitRateLine(rows).Value();
  double score0 = 0, score1 = 0;
  for (const CountRow& row : rows) {
    const double mu = (f.intercept + f.slope * row.x) * row.gateS;
    ASSERT_GT(mu, 0.5);
    score0 += (row.counts - mu) / mu * row.gateS;
    score1 += (row.counts - mu) / mu * row.gateS * row.x;
  }
  EXPECT_NEAR(score0, 0, 1e-12);
  EXPECT_NEAR(score1, 0, 1e-11);
}

// Where the likelihood would pull the line to zero at an empty row (the
// rows below rise from nothing), the fit stays defined: such rows are
// weighted as if they expected half a count.
TEST(RateLineFit, LineDippingToZeroAtAnEmptyRowStillFits) {
  const std::vector<CountRow> rows = {{0, 0, 1}, {1, 2, 1}, {2, 0, 1}, {3, 5, 1},
                                      {4, 3, 1}, {5, 9, 1}, {6, 6, 1}, {7, 8, 1}};
  const Fitted<LineFit> f = FitRateLine(rows);
  ASSERT_TRUE(f.Ok());
  EXPECT_NEAR(f.Value().slope, 1.18, 0.1);
  EXPECT_NEAR(f.Value().intercept, 0, 0.5);
}

// Over many counted scans the slope's pull (fit - true) / sigma has mean 0
// and spread 1: the uncertainties are honest, not 1/N-weighted ones, which
// pull the line towards the rows that happened to count low.
TEST(RateLineFit, PullsOfTheSlopeAreStandardNormal) {
  std::vector<double> pulls;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    std::mt19937_64 random(seed);
    const auto rate = [](double x) { return 0.2 + 0.3 * x; };
    const std::vector<CountRow> rows = test::CountedRows(0, 12, 1, 4, rate, random);
    const Fitted<LineFit> f = FitRateLine(rows);
    ASSERT_TRUE(f.Ok()) << seed;
    pulls.push_back((f.Value().slope - 0.3) / f.Value().slopeSigma);
  }
  const test::PullSummary s = test::Summarise(pulls);
  EXPECT_NEAR(s.mean, 0, 0.15);
  EXPECT_GT(s.rms, 0.85);
  EXPECT_LT(s.rms, 1.1);
}

}  // namespace
}  // namespace velmora
