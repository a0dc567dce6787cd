#include "base/extended_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

static_assert(sizeof(Extended) == sizeof(long double), "the native build uses the x87 unit's long double");

TEST(ExtendedMath, AgreesWithTheLibraryFarBeyondDoublePrecision) {
  for (long double x = -745; x <= 0; x += 0.37L) {
    const long double expected = std::exp(x);
    ASSERT_NEAR(static_cast<double>(ExpExtended(x) / expected), 1.0, 1e-17) << static_cast<double>(x);
  }
  // Power laws of the absorption models: wavelengths in metres, exponents
  // near 2.6; line strengths: volts to the power 1.5.
  for (long double l = 1e-11L; l < 7e-9L; l *= 1.013L) {
    for (long double n : {2.453L, 2.6616L, 2.7076L}) {
      ASSERT_NEAR(static_cast<double>(PowExtended(l, n) / std::pow(l, n)), 1.0, 1e-17) << static_cast<double>(l);
    }
  }
  for (long double u : {1.0L, 125.0L, 15000.0L, 110000.0L}) {
    ASSERT_NEAR(static_cast<double>(PowExtended(u, 1.5L) / std::pow(u, 1.5L)), 1.0, 1e-17);
  }
  EXPECT_EQ(PowExtended(0.0L, 1.5L), 0.0L);
  EXPECT_EQ(ExpExtended(0.0L), 1.0L);
}

// Distance of `value` from the library's `reference` in units of the last
// extended place of the reference.
double UlpsApart(long double value, long double reference) {
  const long double ulp = std::ldexp(1.0L, std::ilogb(reference) - 63);
  return static_cast<double>(std::fabs(value - reference) / ulp);
}

// The functions that round once from double-double are correctly rounded
// but for rare near-ties; the library's are within an ulp. So they agree to
// one ulp over the whole range the engine uses them in.
struct AccuracyCase {
  const char* name;
  Extended (*computed)(Extended);
  long double (*reference)(long double);
  long double from, to;
  int steps = 100000;
};

const AccuracyCase kAccuracyCases[] = {
    // The sweep's sines: Bragg angles up to 37 degrees.
    {"sin", SinExtended, [](long double x) { return std::sin(x); }, 1e-6L, 0.6458L},
    // The line table's arc sines: up to the iron K alpha line in second
    // order on LiF (0.96).
    {"asin", AsinExtended, [](long double x) { return std::asin(x); }, 1e-6L, 0.99L},
    // Line strengths: (U - U_threshold)^1.5 in volts.
    {"pow 1.5", PowThreeHalves, [](long double x) { return std::pow(x, 1.5L); }, 1.0L, 120000.0L},
    // 2^x where x is integral or within half of an integer the result is
    // formed from the correctly rounded 2^f - 1.
    {"exp2", Exp2Extended, [](long double x) { return std::exp2(x); }, -40.0L, 40.0L},
    // The Poisson sampler's square roots and logarithms: means up to some
    // 10^11, uniform numbers down to 2^-54, ratios near 1.
    {"sqrt", SqrtExtended, [](long double x) { return std::sqrt(x); }, 1e-6L, 2.0L, 20000},
    {"sqrt of a mean", SqrtExtended, [](long double x) { return std::sqrt(x); }, 1.0L, 1e11L, 20000},
    {"log", LogExtended, [](long double x) { return std::log(x); }, 0x1p-54L, 0.9L, 20000},
    {"log near 1", LogExtended, [](long double x) { return std::log(x); }, 0.5L, 2.0L, 20000},
    {"log of a mean", LogExtended, [](long double x) { return std::log(x); }, 2.0L, 1e11L, 20000},
};

TEST(ExtendedMath, WithinAnUlpOfTheLibraryOverTheEngineRanges) {
  for (const AccuracyCase& c : kAccuracyCases) {
    double worst = 0;
    for (int i = 0; i <= c.steps; ++i) {
      const long double x = c.from + (c.to - c.from) * i / c.steps;
      const double apart = UlpsApart(c.computed(x), c.reference(x));
      ASSERT_LE(apart, 1.0) << c.name << " at " << static_cast<double>(x);
      worst = std::max(worst, apart);
    }
    RecordProperty(c.name, std::to_string(worst));
  }
}

TEST(ExtendedMath, ExactWhereTheResultIsExact) {
  for (int k = -1070; k <= 1000; k += 7) {
    EXPECT_EQ(Exp2Extended(k), std::ldexp(1.0L, k)) << k;
  }
  for (long double u : {0.0L, 1.0L, 4.0L, 100.0L, 10000.0L, 1e6L}) {
    EXPECT_EQ(PowThreeHalves(u), u * std::sqrt(u)) << static_cast<double>(u);
  }
  EXPECT_EQ(PowExtended(8.0L, 2.0L), 64.0L);
  for (long double root : {1.0L, 3.0L, 0.5L, 1e-10L, 316.25L, 1e5L, 4294967295.0L}) {
    EXPECT_EQ(SqrtExtended(root * root), root) << static_cast<double>(root);
  }
  EXPECT_EQ(SqrtExtended(0.0L), 0.0L);
  EXPECT_EQ(LogExtended(1.0L), 0.0L);
  EXPECT_EQ(SinExtended(0.0L), 0.0L);
  EXPECT_EQ(AsinExtended(0.0L), 0.0L);
}

// Known values to 40 digits (from the series of ln 2, ln 10 and the square
// roots): within an ulp, the functions' promise.
TEST(ExtendedMath, LogarithmAndSquareRootOfKnownValues) {
  struct Known {
    Extended computed;
    long double exact;
  };
  const Known known[] = {
      {LogExtended(2.0L), 0.6931471805599453094172321214581765680755L},
      {LogExtended(0.5L), -0.6931471805599453094172321214581765680755L},
      {LogExtended(10.0L), 2.302585092994045684017991454684364207601L},
      {LogExtended(1e-15L), -34.53877639491068526026987182026546311402L},
      {SqrtExtended(2.0L), 1.414213562373095048801688724209698078570L},
      {SqrtExtended(3.0L), 1.732050807568877293527446341505872366943L},
  };
  for (const Known& k : known) EXPECT_LE(UlpsApart(k.computed, k.exact), 1.0) << static_cast<double>(k.exact);
}

}  // namespace
}  // namespace velmora
