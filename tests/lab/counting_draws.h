#pragma once
// Random counts for the tests of the evaluation methods: draws built on
// std::mt19937_64's raw output alone (its distributions differ between
// standard libraries), and noiseless rows of expected counts.

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "lab/measured_rows.h"

namespace velmora::test {

// Uniform in (0, 1): the top 53 bits, offset by half a unit.
inline double Uniform(std::mt19937_64& random) { return (static_cast<double>(random() >> 11) + 0.5) * 0x1p-53; }

// Poisson by Knuth's product of uniforms, in pieces of mean 20 or less (a
// sum of Poisson numbers is a Poisson number of the summed means), so that
// exp(-mean) stays far from underflow. Exact, and fast enough for the
// means of a scan (a few uniforms per count).
inline double Poisson(std::mt19937_64& random, double mean) {
  double total = 0;
  while (mean > 0) {
    const double piece = mean > 20 ? 20 : mean;
    mean -= piece;
    const double limit = std::exp(-piece);
    double product = Uniform(random);
    while (product > limit) {
      total += 1;
      product *= Uniform(random);
    }
  }
  return total;
}

// Standard normal by Box and Muller.
inline double Gaussian(std::mt19937_64& random) {
  const double u = Uniform(random), v = Uniform(random);
  return std::sqrt(-2 * std::log(u)) * std::cos(2 * 3.14159265358979323846 * v);
}

// Rows at x = from, from + step, ... up to `to`, each counted for gateS
// seconds, with counts from `counts(x, expected)`.
inline std::vector<CountRow> ScanRows(double from, double to, double step, double gateS,
                                      const std::function<double(double)>& rate,
                                      const std::function<double(double)>& counts) {
  std::vector<CountRow> rows;
  const int n = static_cast<int>(std::lround((to - from) / step));
  for (int k = 0; k <= n; ++k) {
    const double x = from + k * step;
    rows.push_back({x, counts(rate(x) * gateS), gateS});
  }
  return rows;
}

// The noiseless scan: the expected counts themselves.
inline std::vector<CountRow> ExpectedRows(double from, double to, double step, double gateS,
                                          const std::function<double(double)>& rate) {
  return ScanRows(from, to, step, gateS, rate, [](double expected) { return expected; });
}

// A counted scan with Poisson scatter.
inline std::vector<CountRow> CountedRows(double from, double to, double step, double gateS,
                                         const std::function<double(double)>& rate, std::mt19937_64& random) {
  return ScanRows(from, to, step, gateS, rate, [&](double expected) { return Poisson(random, expected); });
}

// Mean and root mean square of pulls.
struct PullSummary {
  double mean = 0;
  double rms = 0;
};
inline PullSummary Summarise(const std::vector<double>& pulls) {
  double sum = 0, sum2 = 0;
  for (double p : pulls) sum += p, sum2 += p * p;
  const double n = static_cast<double>(pulls.size());
  return {sum / n, std::sqrt(sum2 / n)};
}

}  // namespace velmora::test
