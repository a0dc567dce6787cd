#include "text/number_text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct TextCase {
  long double value;
  const char* point;
  const char* comma;
};

TEST(GeneralFormat, ShortestTextWithEitherSeparator) {
  const TextCase cases[] = {
      {35, "35", "35"},
      {35.5L, "35.5", "35,5"},
      {120, "120", "120"},
      {0.05L, "0.05", "0,05"},
      {0.005L, "0.005", "0,005"},
      {0, "0", "0"},
      {50, "50", "50"},
      {-0.5L, "-0.5", "-0,5"},
      {35.45L, "35.45", "35,45"},
      {709.0L / 20, "35.45", "35,45"},
      // A value computed as 5 x 1e-5 x 1000 is not exactly 0.05; at 15
      // significant digits it reads as 0.05 all the same.
      {static_cast<long double>(5 * 1e-5) * 1000, "0.05", "0,05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatGeneral(c.value, '.'), c.point) << static_cast<double>(c.value);
    EXPECT_EQ(FormatGeneral(c.value, ','), c.comma) << static_cast<double>(c.value);
  }
}

TEST(FixedFormat, OneDigitAfterTheSeparator) {
  const TextCase cases[] = {
      {0, "0.0", "0,0"},
      {-10.0L / 3, "-3.3", "-3,3"},
      {709.0L / 3, "236.3", "236,3"},
      {-10.0L / 6, "-1.7", "-1,7"},
      {709.0L / 6, "118.2", "118,2"},
      {-10.0L / 12, "-0.8", "-0,8"},
      {709.0L / 12, "59.1", "59,1"},
      {490 / 4.8L, "102.1", "102,1"},
      {-29 / 4.8L, "-6.0", "-6,0"},
      {480 / 4.8L, "100.0", "100,0"},
      // Rounds to zero: no minus sign.
      {-0.04L, "0.0", "0,0"},
      // More integer digits than the five significant ones allow.
      {123456.0L, "123460.0", "123460,0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed1(c.value, '.'), c.point) << static_cast<double>(c.value);
    EXPECT_EQ(FormatFixed1(c.value, ','), c.comma) << static_cast<double>(c.value);
  }
}

}  // namespace
}  // namespace velmora
