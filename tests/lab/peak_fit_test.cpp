#include "lab/peak_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/lab/counting_draws.h"

namespace velmora {
namespace {

// A Gaussian line of 400 counts per second at 10.137 degrees, s = 0.07
// degrees (about the width of the model's lines), on a background that
// falls from 12 to 8 per second across the scan.
constexpr double kCentre = 10.137;
constexpr double kWidth = 0.07;
constexpr double kHeight = 400;
double GaussianOnSlope(double x) {
  const double d = x - kCentre;
  return kHeight * std::exp(-d * d / (2 * kWidth * kWidth)) + 10 - 2 * (x - 10);
}

// Half a degree either side of 10.14 degrees: the nearest other line is two
// degrees off.
const PeakRange kRange = ProposePeakRange(10.14, std::vector<double>{8.14, 20.54});

TEST(PeakFit, NoiselessGaussianOnASlopeGivesItsCentreBack) {
  for (double step : {0.1, 0.05}) {
    const std::vector<CountRow> rows = test::ExpectedRows(9.0, 11.5, step, 5, GaussianOnSlope);
    const Fitted<PeakFit> fitted = FitPeak(rows, kRange);
    ASSERT_TRUE(fitted.Ok()) << step;
    const PeakFit& f = fitted.Value();
    EXPECT_NEAR(f.centre, kCentre, 1e-9) << step;
    EXPECT_NEAR(f.width, kWidth, 1e-9) << step;
    EXPECT_NEAR(f.amplitude, kHeight, 1e-6) << step;
    EXPECT_NEAR(f.backgroundRate, 10 - 2 * (kCentre - 10), 1e-7) << step;
    EXPECT_LT(f.chiSquare, 1e-12) << step;
    EXPECT_GT(f.centreSigma, 0) << step;
  }
}

// A start far off the truth: the line is wider than the rows say and off
// centre; the damped steps still find it.
TEST(PeakFit, FindsAWideLineOffTheRangeMiddle) {
  const auto rate = [](double x) {
    const double d = x - 10.31;
    return 50 * std::exp(-d * d / (2 * 0.2 * 0.2)) + 3;
  };
  const std::vector<CountRow> rows = test::ExpectedRows(9.0, 11.5, 0.05, 10, rate);
  const PeakFit f = FitPeak(rows, kRange).Value();
  EXPECT_NEAR(f.centre, 10.31, 1e-8);
  EXPECT_NEAR(f.width, 0.2, 1e-8);
}

// Over 400 counted scans the centre's pull (fit - true) / sigma is standard
// normal: the Poisson weights and the chi^2 scaling give honest error bars.
TEST(PeakFit, CentrePullsOverCountedScansAreStandardNormal) {
  std::vector<double> pulls;
  int found = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    std::mt19937_64 random(seed);
    const std::vector<CountRow> rows = test::CountedRows(9.0, 11.5, 0.1, 2, GaussianOnSlope, random);
    const Fitted<PeakFit> fitted = FitPeak(rows, kRange);
    if (!fitted) continue;
    ++found;
    pulls.push_back((fitted.Value().centre - kCentre) / fitted.Value().centreSigma);
  }
  EXPECT_EQ(found, 400);
  const test::PullSummary s = test::Summarise(pulls);
  EXPECT_NEAR(s.mean, 0, 0.15);
  EXPECT_GT(s.rms, 0.85);
  EXPECT_LT(s.rms, 1.15);
}

// The model draws its lines as squared Lorentzians, 1 / (1 + 60 d^2)^2 with
// d in degrees; the Gaussian misfits the tails, which shows in chi^2 and
// widens the error bars, but the symmetric peak's centre stays within a
// small share of a step wherever the grid falls.
TEST(PeakFit, SquaredLorentzianLineKeepsItsCentre) {
  for (double offset : {0.0, 0.013, 0.025, 0.037, 0.05}) {
    const double centre = 10.1 + offset;
    const auto rate = [centre](double x) {
      const double p = 1 + 60 * (x - centre) * (x - centre);
      return 1500 / (p * p) + 1;
    };
    const std::vector<CountRow> rows = test::ExpectedRows(9.0, 11.5, 0.1, 5, rate);
    const Fitted<PeakFit> fitted = FitPeak(rows, kRange);
    ASSERT_TRUE(fitted.Ok()) << offset;
    EXPECT_NEAR(fitted.Value().centre, centre, 0.005) << offset;
    EXPECT_GT(fitted.Value().errorScale, 1) << offset;
  }
}

TEST(PeakFit, PeakBelowThreeSigmaIsNotFound) {
  // 2.5 counts per second above 10 at the centre: at the nearest row,
  // 0.037 degrees off, exp(-0.037^2 / (2 x 0.07^2)) = 0.87 of it, 10.9
  // counts over 50 in 5 s. sigma^2 = 50 counts plus the variance of the
  // background from two rows either side, (0.5^2 + 0.5^2) x 100 / 10^2 x
  // 5^2 = 12.5: 10.9 / sqrt(62.5) = 1.38 sigma.
  const auto rate = [](double x) {
    const double d = x - kCentre;
    return 2.5 * std::exp(-d * d / (2 * kWidth * kWidth)) + 10;
  };
  const Fitted<PeakFit> fitted = FitPeak(test::ExpectedRows(9.0, 11.5, 0.1, 5, rate), kRange);
  ASSERT_FALSE(fitted.Ok());
  EXPECT_EQ(fitted.Problem().problem, FitProblem::PeakTooWeak);
  EXPECT_NEAR(fitted.Problem().significance, 1.38, 0.01);
}

// Background alone: in most scans nothing stands 3 sigma out, and where a
// row does by chance, the fitted amplitude rarely passes.
TEST(PeakFit, PureBackgroundRarelyShowsAPeak) {
  int found = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    std::mt19937_64 random(seed);
    const std::vector<CountRow> rows = test::CountedRows(
        9.0, 11.5, 0.1, 5, [](double) { return 4.0; }, random);
    if (FitPeak(rows, kRange).Ok()) ++found;
  }
  EXPECT_LE(found, 6);
}

TEST(PeakFit, TooFewRowsInTheRange) {
  const std::vector<CountRow> rows = test::ExpectedRows(9.0, 11.5, 0.2, 5, GaussianOnSlope);
  EXPECT_EQ(FitPeak(rows, kRange).Problem().problem, FitProblem::TooFewPoints);
}

TEST(PeakRangeProposal, HalfADegreeUnlessANeighbourIsCloser) {
  EXPECT_NEAR(kRange.from, 9.64, 1e-12);
  EXPECT_NEAR(kRange.to, 10.64, 1e-12);
  // Molybdenum's K-alpha and K-beta on LiF, 1.112 degrees apart: 0.45 of
  // that is just over half a degree, which stays.
  const PeakRange molybdenum = ProposePeakRange(10.143, std::vector<double>{9.031, 20.54});
  EXPECT_NEAR(molybdenum.from, 10.143 - 0.5, 1e-12);
  // Tungsten's L-beta1 and L-beta2 on LiF, 0.55 degrees apart: 0.45 of it.
  const PeakRange narrow = ProposePeakRange(18.55, std::vector<double>{21.68, 18.0, 18.55});
  EXPECT_NEAR(narrow.from, 18.55 - 0.2475, 1e-12);
  EXPECT_NEAR(narrow.to, 18.55 + 0.2475, 1e-12);
}

}  // namespace
}  // namespace velmora
