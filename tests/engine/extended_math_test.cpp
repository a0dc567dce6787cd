#include "engine/extended_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora
