#pragma once
// The counter behind the crystal: at every step of a scan it counts for the
// gate time dt, and the count N is Poisson-distributed with the mean
//   mu = m dt,   m = n (or n / (1 + n tau) with the dead time on),
//   n = C x I x max(0, v) + B,
// where
//   v  is what the diagram shows at that step: the angle sweep's sum of the
//      spectrum terms (all three orders, tungsten's L lines) behind the tube
//      window, and behind the foil when the filter is on, for the scan's
//      crystal at the step's angle, voltage, current and foil thickness
//      (engine/angle_spectrum.h); the axis and curve choice play no part;
//   I  is the tube current in mA, the diagram's zoom factor (current slider
//      position / 50), so that a rate R lies on the curve at the row
//      490 - round((R - B) / C);
//   C  calibrates the counter: 3 counts per second per unit of v at 1 mA,
//      so that the molybdenum K-alpha peak (35 kV, 1 mA, LiF: v = 773 at
//      10.14 degrees) counts some 2300 per second, as a school apparatus
//      with a Geiger-Mueller counter does;
//   B  is the background, 0.5 counts per second, independent of the tube;
//   tau is the Geiger-Mueller tube's dead time, 100 microseconds: after each
//      count it is blind for tau (not prolonged by photons meanwhile), so of
//      n photons per second it counts m = n / (1 + n tau).
// The counts are drawn by the Poisson sampler from one std::mt19937_64 per
// scan seeded with the scan's seed, row after row, so the same seed and
// settings give the same counts on every target.
//
// With the dead time the counts are drawn Poisson with the lowered mean
// m dt. A real counter's counts then scatter less than Poisson (variance
// m dt / (1 + n tau)^2 for long gates): the lost counts are the ones that
// follow closely on another. The model keeps the Poisson scatter that the
// students' sqrt(N) error bars assume, and shows the dead time where it
// matters for an evaluation: in the mean rate.

#include <cstdint>
#include <vector>

#include "engine/angle_spectrum.h"
#include "lab/scan_settings.h"

namespace velmora {

inline constexpr double kCountsPerIntensityPerMilliampere = 3;  // C, in 1/s
inline constexpr double kBackgroundPerS = 0.5;                  // B
inline constexpr double kDeadTimeS = 100e-6;                    // tau

// One step of a scan without the scatter.
struct ExpectedRow {
  double x;               // degrees, kV, mA or mm
  double intensity;       // v, the diagram's value
  double photonRatePerS;  // n, what reaches the counter
  double countRatePerS;   // m, what it counts on average
  double expectedCounts;  // mu = m dt
};

// One step of a measured scan.
struct MeasuredRow {
  double x = 0;  // degrees, kV, mA or mm
  std::int64_t counts = 0;

  friend bool operator==(const MeasuredRow&, const MeasuredRow&) = default;
};

// The mean of every step, in order: what the counts scatter about.
std::vector<ExpectedRow> ExpectScan(const Scan& scan);

// The diagram's value v at any crystal angle within the goniometer's
// reach, for the apparatus of `state` (anode, crystal, voltage, filter):
// what ExpectScan counts at its steps, between them too (a measured scan's
// angles, which lie on no grid of the model's).
class AngleIntensity {
 public:
  explicit AngleIntensity(const ControlState& state);
  double At(double angleDegrees) const;

 private:
  ControlState state_;
  AngleSpectrumSetup setup_;
};

// The counts of every step, drawn with the scan's seed.
std::vector<MeasuredRow> MeasureScan(const Scan& scan);

// The counts about the expected rows, drawn with `seed`.
std::vector<MeasuredRow> DrawCounts(const std::vector<ExpectedRow>& expected, std::uint32_t seed);

}  // namespace velmora
