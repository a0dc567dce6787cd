// The transmission of a foil from a scan with it and one without, with the
// standard uncertainty from the counts, against numbers worked out by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "lab/transmission_scan.h"

namespace velmora {
namespace {

TEST(TransmissionScan, TheRatioOfTheRatesWithItsPoissonUncertainty) {
  // Gates of 1 s and 2 s: R_f = 100 / 1, R_o = 800 / 2 = 400, T = 0.25,
  // sigma = sqrt(100 / 1 + 0.25^2 x 800 / 4) / 400 = sqrt(112.5) / 400.
  const std::vector<MeasuredRow> filtered = {{5.0, 100}, {5.1, 0}, {5.2, 7}};
  const std::vector<MeasuredRow> open = {{5.0, 800}, {5.1, 50}, {5.2, 0}};
  const std::vector<ValueRow> t = TransmissionRows(filtered, 10, open, 20);
  ASSERT_EQ(t.size(), 2u) << "no transmission where the open beam counted nothing";
  EXPECT_EQ(t[0].x, 5.0);
  EXPECT_DOUBLE_EQ(t[0].value, 0.25);
  EXPECT_NEAR(t[0].sigma, std::sqrt(112.5) / 400, 1e-15);
  // Nothing behind the foil: T = 0 with sigma 0, as the record has it.
  EXPECT_EQ(t[1].x, 5.1);
  EXPECT_EQ(t[1].value, 0);
  EXPECT_EQ(t[1].sigma, 0);
}

TEST(TransmissionScan, TheModelsTransmissionIsTheRatioOfTheExpectedRates) {
  const std::vector<ExpectedRow> filtered = {{7, 0, 0, 30, 0}, {8, 0, 0, 5, 0}};
  const std::vector<ExpectedRow> open = {{7, 0, 0, 120, 0}, {8, 0, 0, 0, 0}};
  const std::vector<ValueRow> t = ExpectedTransmission(filtered, open);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_DOUBLE_EQ(t[0].value, 0.25);
}

}  // namespace
}  // namespace velmora
