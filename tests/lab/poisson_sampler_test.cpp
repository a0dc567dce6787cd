// The Poisson sampler's statistics against the Poisson distribution itself:
// mean, variance and the histogram of 100 000 draws at means from 0.1 to
// 10^5, on both sides of the switch from inversion to transformed
// rejection. Tolerances in standard deviations of the statistic; the
// generator's seed is fixed, so the test is repeatable.
#include "lab/poisson_sampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace velmora {
namespace {

constexpr int kDraws = 100000;

// Poisson probabilities from the C library's lgamma, independent of the
// sampler's own log-factorial.
double PoissonProbability(long k, double mean) {
  if (mean == 0) return k == 0 ? 1.0 : 0.0;
  return std::exp(k * std::log(mean) - mean - std::lgamma(k + 1.0));
}

// Wilson and Hilferty's approximation of the chi-square quantile with `df`
// degrees of freedom at the normal quantile z (some 1 % off from df = 3
// on): df (1 - 2/(9 df) + z sqrt(2/(9 df)))^3.
double ChiSquareQuantile(int df, double z) {
  const double c = 2.0 / (9.0 * df);
  const double t = 1 - c + z * std::sqrt(c);
  return df * t * t * t;
}
constexpr double kZ999 = 3.0902;  // the standard normal's 99.9 % quantile

struct Histogram {
  double chiSquare = 0;
  int bins = 0;
};

// Pearson's chi-square of the draws against the distribution, over bins of
// consecutive counts that each expect at least 50 draws (the tails merged
// into the first and the last bin).
Histogram ChiSquareOf(const std::vector<std::int64_t>& draws, double mean) {
  const double sd = std::sqrt(mean);
  const long first = std::max(0L, static_cast<long>(mean - 10 * sd - 10));
  const long last = static_cast<long>(mean + 10 * sd + 20);
  std::vector<long> observed(static_cast<std::size_t>(last - first + 1), 0);
  for (std::int64_t k : draws) {
    const long clamped = std::min(std::max(static_cast<long>(k), first), last);
    ++observed[static_cast<std::size_t>(clamped - first)];
  }
  Histogram h;
  double expectedInBin = 0, observedInBin = 0, expectedBelow = 0;
  for (long k = first; k <= last; ++k) {
    const double p = PoissonProbability(k, mean);
    // The last bin takes all the rest of the distribution.
    expectedInBin += (k == last ? 1 - expectedBelow : p) * kDraws;
    expectedBelow += p;
    observedInBin += observed[static_cast<std::size_t>(k - first)];
    if (expectedInBin >= 50 && (1 - expectedBelow) * kDraws >= 50) {
      h.chiSquare += (observedInBin - expectedInBin) * (observedInBin - expectedInBin) / expectedInBin;
      ++h.bins;
      expectedInBin = observedInBin = 0;
    }
  }
  h.chiSquare += (observedInBin - expectedInBin) * (observedInBin - expectedInBin) / expectedInBin;
  ++h.bins;
  return h;
}

class PoissonStatistics : public ::testing::TestWithParam<double> {};

TEST_P(PoissonStatistics, MeanVarianceAndHistogramAgreeWithTheDistribution) {
  const double mean = GetParam();
  std::mt19937_64 random(20240517);
  std::vector<std::int64_t> draws(kDraws);
  double sum = 0;
  for (std::int64_t& k : draws) {
    k = DrawPoisson(random, mean);
    ASSERT_GE(k, 0);
    sum += static_cast<double>(k);
  }
  const double average = sum / kDraws;
  double squares = 0;
  for (std::int64_t k : draws) squares += (static_cast<double>(k) - average) * (static_cast<double>(k) - average);
  const double variance = squares / (kDraws - 1);

  // The mean of n draws scatters by sqrt(mean / n); the sample variance by
  // sqrt((mu4 - sigma^4) / n) with the Poisson distribution's fourth
  // central moment mu4 = mean (1 + 3 mean): sqrt((mean + 2 mean^2) / n).
  EXPECT_LT(std::fabs(average - mean) / std::sqrt(mean / kDraws), 4.0) << "mean " << average;
  EXPECT_LT(std::fabs(variance - mean) / std::sqrt((mean + 2 * mean * mean) / kDraws), 4.0) << "variance " << variance;

  const Histogram h = ChiSquareOf(draws, mean);
  const int df = h.bins - 1;
  EXPECT_LT(h.chiSquare, ChiSquareQuantile(df, kZ999)) << df << " degrees of freedom";
  EXPECT_GT(h.chiSquare, ChiSquareQuantile(df, -kZ999)) << df << " degrees of freedom";
}

// Either side of the switch at 10, and the methods' ranges on both sides.
INSTANTIATE_TEST_SUITE_P(Means, PoissonStatistics,
                         ::testing::Values(0.1, 1.0, 4.5, 9.99, 10.0, 10.01, 31.6, 1000.0, 1e5),
                         [](const ::testing::TestParamInfo<double>& info) {
                           std::string name = std::to_string(info.param);
                           for (char& c : name) {
                             if (c == '.') c = '_';
                           }
                           return "Mean" + name;
                         });

TEST(PoissonSampler, NoScatterWithoutAMean) {
  std::mt19937_64 random(1);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(DrawPoisson(random, 0.0), 0);
}

TEST(PoissonSampler, UniformNumbersLieStrictlyInsideTheUnitInterval) {
  EXPECT_EQ(OpenUniform(0), 0x1p-54L);
  EXPECT_EQ(OpenUniform(~std::uint64_t{0}), 1 - 0x1p-54L);
  EXPECT_EQ(OpenUniform(std::uint64_t{1} << 63), 0.5L + 0x1p-54L);
}

// log k! to 40 digits (from the gamma function), on both sides of 20!,
// the largest factorial the extended format holds exactly.
TEST(PoissonSampler, LogFactorialOfKnownValues) {
  struct Known {
    std::int64_t k;
    long double logFactorial;
  };
  const Known known[] = {
      {0, 0.0L},
      {1, 0.0L},
      {2, 0.6931471805599453094172321214581765680755L},
      {20, 42.33561646075348502965987597070992185737L},
      {21, 45.38013889847690802616047395107562729165L},
      {100, 363.7393755555634901440799933696556380278L},
      {1000, 5912.128178488163348878130886725493882472L},
      {1000000, 12815518.38465816962425107589296584125987L},
  };
  for (const Known& c : known) {
    const long double computed = LogFactorial(c.k);
    EXPECT_NEAR(static_cast<double>((computed - c.logFactorial) / std::max(1.0L, c.logFactorial)), 0.0, 1e-18) << c.k;
  }
}

}  // namespace
}  // namespace velmora
