#include "lab/transmission_edge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/lab/counting_draws.h"

namespace velmora {
namespace {

// A foil's transmission falling towards larger angles (longer wavelengths)
// and jumping up from 0.1 to 0.6 of that at an edge at 10.03 degrees.
constexpr double kEdge = 10.03;
double Transmission(double angle) {
  const double fall = std::pow(angle / 9, -2.7);
  return angle < kEdge ? 0.1 * fall : 0.6 * fall;
}

TEST(TransmissionEdge, SharpEdgeLiesBetweenItsRowsWithAUniformSigma) {
  std::vector<ValueRow> rows;
  for (int k = 0; k <= 20; ++k) {
    const double x = 9.0 + 0.1 * k;
    rows.push_back({x, Transmission(x), 0.01});
  }
  const Fitted<EdgeFit> fitted = FindTransmissionEdge(rows);
  ASSERT_TRUE(fitted.Ok());
  EXPECT_NEAR(fitted.Value().position.value, 10.05, 1e-12);
  // A step of 0.1 degrees: 0.1 / sqrt(12).
  EXPECT_NEAR(fitted.Value().position.sigma, 0.0288675134594813, 1e-12);
  EXPECT_NEAR(rows[fitted.Value().below].x, 10.0, 1e-12);
}

// From two counted scans, with and without the foil: the edge is found in
// the right interval every time, and rows behind the foil without counts
// do no harm.
TEST(TransmissionEdge, FoundInCountedScans) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    std::mt19937_64 random(seed);
    const auto open = [](double) { return 300.0; };
    const auto foil = [](double angle) { return 300.0 * Transmission(angle); };
    const std::vector<CountRow> withFoil = test::CountedRows(9.0, 11.0, 0.1, 2, foil, random);
    const std::vector<CountRow> withoutFoil = test::CountedRows(9.0, 11.0, 0.1, 2, open, random);
    const Fitted<EdgeFit> fitted = FindTransmissionEdge(TransmissionRows(withFoil, withoutFoil));
    ASSERT_TRUE(fitted.Ok()) << seed;
    EXPECT_NEAR(fitted.Value().position.value, 10.05, 1e-9) << seed;
  }
}

TEST(TransmissionEdge, SmoothTransmissionHasNoEdge) {
  std::vector<ValueRow> rows;
  for (int k = 0; k <= 20; ++k) rows.push_back({9.0 + 0.1 * k, 0.5 - 0.01 * k, 0.01});
  const Fitted<EdgeFit> fitted = FindTransmissionEdge(rows);
  ASSERT_FALSE(fitted.Ok());
  EXPECT_EQ(fitted.Problem().problem, FitProblem::NoEdge);
  // Every step falls by 0.01 against sqrt(2) x 0.01: -0.71 sigma.
  EXPECT_NEAR(fitted.Problem().significance, -1 / std::sqrt(2.0), 1e-9);
}

TEST(TransmissionRowsFromTwoScans, RatioWithTheCountsUncertainty) {
  const std::vector<CountRow> withFoil = {{1, 100, 2}, {2, 0, 2}, {3, 5, 2}};
  const std::vector<CountRow> withoutFoil = {{1, 400, 1}, {2, 400, 1}, {3, 0, 1}};
  const std::vector<ValueRow> rows = TransmissionRows(withFoil, withoutFoil);
  ASSERT_EQ(rows.size(), 2u);  // the open scan counted nothing at x = 3
  // 50 per second through the foil, 400 without: 1/8, sigma = 1/8 x
  // sqrt(1/100 + 1/400).
  EXPECT_DOUBLE_EQ(rows[0].value, 0.125);
  EXPECT_NEAR(rows[0].sigma, 0.125 * std::sqrt(0.0125), 1e-15);
  // Nothing through the foil: T = 0 with the uncertainty of one count in
  // 2 s against 400 per second.
  EXPECT_EQ(rows[1].value, 0);
  EXPECT_NEAR(rows[1].sigma, 0.5 / 400, 1e-15);
}

}  // namespace
}  // namespace velmora
