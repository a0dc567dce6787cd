#include "render/repeated_addition.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// The definition: each sum formed in extended precision, stored as a double.
double ExtendedSum(double a, double b) { return static_cast<double>(static_cast<long double>(a) + b); }

double AddStepByStep(double m, double g, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) m = ExtendedSum(m, g);
  return m;
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

TEST(AddOnce, EqualsTheExtendedSumAlsoWhereDoubleRoundingBites) {
  std::vector<std::pair<double, double>> cases = {
      {0.0, 0.0},     {1.0, -1.0},
      {-0.0, 0.0},    {1e-310, 1e-310},
      {1.0, 0x1p-60}, {-2.0, 0x1p-54},
      {1.5, 0x1p-53}, {1.0 + 0x1p-52, 0x1p-53},
      {0.1, 0.2},     {213.0, -1.0 / 150000},
  };
  // Sums a few 2^-64 away from a midpoint between doubles: rounding to 64
  // bits first lands some of them on the midpoint, and ties to even then
  // decide differently from a single rounding.
  for (int k = 0; k < 4; ++k) {
    const double a = 1.0 + k * 0x1p-52;
    for (int d = -6; d <= 6; ++d) {
      cases.push_back({a, 0x1p-53 + d * 0x1p-65});
      cases.push_back({-a, -(0x1p-53 + d * 0x1p-65)});
      cases.push_back({a * 300.0, (0x1p-53 + d * 0x1p-65) * 256.0});
    }
  }
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-60, 20);
  for (int i = 0; i < 20000; ++i)
    cases.push_back({std::ldexp(unit(random), exponent(random)), std::ldexp(unit(random), exponent(random))});

  int doubleRoundingCases = 0;
  for (auto [a, b] : cases) {
    EXPECT_EQ(Bits(AddOnce(a, b)), Bits(ExtendedSum(a, b))) << std::hexfloat << a << " + " << b;
    if (ExtendedSum(a, b) != a + b) ++doubleRoundingCases;
  }
  EXPECT_GT(doubleRoundingCases, 0) << "the table should contain sums where the two roundings differ";
}

struct AdditionCase {
  double start;
  double increment;
  std::int64_t count;
};

void ExpectExact(const AdditionCase& c) {
  const double expected = AddStepByStep(c.start, c.increment, c.count);
  const double actual = AdvanceByRepeatedAddition(c.start, c.increment, c.count);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
      << std::hexfloat << "start " << c.start << " increment " << c.increment << " count " << c.count << ": " << actual
      << " instead of " << expected;
}

TEST(RepeatedAddition, EqualsTheStepByStepSumInSpecialCases) {
  const double u256 = std::ldexp(1.0, 8 - 52);  // spacing of doubles in [256, 512)
  const AdditionCase cases[] = {
      {0.0, 0.0, 1000},
      {5.0, 0.0, 1000},
      {213.0, 1.0 / 150000, 150000},  // a peak's flank: a pixel across, 150000 rows
      {213.0, -1.0 / 150000, 150000},
      {0.5, 1.0 / 3, 100000},              // many binades upwards
      {1000.0, -1.0 / 7, 20000},           // down through zero into the negatives
      {-3.0, 1e-7, 60000000},              // towards zero from below
      {300.0, 2.5 * u256, 100000},         // increment halfway between doubles: ties
      {300.0 + u256, 3.5 * u256, 100000},  // ties starting from an odd value
      {300.0, 0.5 * u256, 100000},         // tie that never moves an even value
      {300.0 + u256, 0.5 * u256, 100000},  // ... but moves an odd one once
      {256.0 - 1e-9, 1e-12, 2000000},      // crossing a binade boundary slowly
      {1e-300, 1e-310, 100000},            // subnormal increment
      {3.0, 1e-20, 1000000},               // increment lost in every sum
      {0.0, 1e5, 100000},
      {7.0, -7.0 / 3.0, 1},
  };
  for (const AdditionCase& c : cases) ExpectExact(c);
}

TEST(RepeatedAddition, EqualsTheStepByStepSumForRandomGradients) {
  std::mt19937_64 random(31);
  std::uniform_int_distribution<int> pixel(-200, 1500);
  std::uniform_int_distribution<int> extent(1, 200000);
  std::uniform_int_distribution<std::int64_t> count(0, 200000);
  for (int i = 0; i < 300; ++i) {
    // Gradients of traced segments: whole-pixel differences divided.
    const double g = static_cast<double>(static_cast<long double>(pixel(random)) / extent(random));
    const double start = pixel(random) + g;
    ExpectExact({start, g, count(random)});
  }
}

TEST(RepeatedAddition, ASingleMultiplicationWouldNotDo) {
  // The reason for the exact skip: the rounding of the individual sums adds
  // up to a different value than start + count x increment.
  const double g = static_cast<double>(1.0L / 150000);
  const double stepwise = AddStepByStep(213.0 + g, g, 150000);
  EXPECT_NE(stepwise, static_cast<double>(213.0L + g + 150000.0L * g));
  EXPECT_EQ(AdvanceByRepeatedAddition(213.0 + g, g, 150000), stepwise);
}

}  // namespace
}  // namespace velmora
