#pragma once
// A measured angle scan laid beside the model: the station's expected rate
// for the same anode, crystal, voltage and current,
//   M(beta) = C I max(0, v(beta))          (counting_model.h)
// fitted to the rows of a range as
//   rate(beta) = a M(beta - delta) + b
// with one scale factor a, one constant background b and one angle offset
// delta (a goniometer's zero error), by Poisson maximum likelihood
// (poisson_fit.h: at its minimum the least-squares fit weighted by the
// fitted expected counts). The offset starts from the best of a scan over
// +-0.5 degrees in hundredths, with a and b from the weighted linear fit
// at each. The model's lines are narrower than a real collimator's, so
// chi^2/ndf lies above 1 and the uncertainties are scaled by its root.
//
// The model covers the goniometer's angles, 0.85 to 36.95 degrees; rows
// outside them are left out, and the curve is drawn only there.
//
//   Fitted<ModelComparison> fit = CompareWithModel(rows, currentMa);
//   ... ComparedModelRates(rows.scan.state, currentMa, fit.Value(), angles)

#include <optional>
#include <span>
#include <vector>

#include "lab/fit_outcome.h"
#include "lab/measured_rows.h"
#include "lab/scan_rows.h"
#include "lab/scan_settings.h"

namespace velmora {

inline constexpr double kComparisonLineMarginDegrees = 0.5;
inline constexpr double kMostComparisonOffsetDegrees = 0.5;
// A fit of three parameters needs rows to spare: at least four in the range.
inline constexpr int kFewestComparisonRows = 4;
// The model's angles, the goniometer's: rows and the curve only within.
inline constexpr double kFirstModelDegrees = kScanAngleMinHundredths / 100.0;
inline constexpr double kLastModelDegrees = kScanAngleMaxHundredths / 100.0;

struct ModelComparison {
  Measured factor;          // a: the counter's rate per the model's
  Measured backgroundPerS;  // b
  Measured offsetDegrees;   // delta: where the measured lines lie, less where the model draws them
  double chiSquare = 0;
  int degreesOfFreedom = 0;
  double errorScale = 1;  // max(1, sqrt(chi^2/ndf)), already in the sigmas
  ScanRange range;        // the rows fitted
};

// The range proposed for an angle scan: its first-order K lines +-0.5
// degrees (from the lower line's to the upper's), within the scan and the
// model's angles; the whole scan there where it shows no line.
ScanRange ProposedComparisonRange(const ScanRows& angleScan);

// Fits the model to the rows within `range` (the proposed one where none
// is given); needs four rows there. currentMa is the tube's current (1 where
// unknown: the factor is then per milliampere).
Fitted<ModelComparison> CompareWithModel(const ScanRows& angleScan, double currentMa,
                                         std::optional<ScanRange> range = std::nullopt);

// The fitted model's rate at each angle, a M(beta - delta) + b; angles
// outside 0.85 .. 36.95 degrees get none.
std::vector<std::optional<double>> ComparedModelRates(const ControlState& state, double currentMa,
                                                      const ModelComparison& fit, std::span<const double> angles);

}  // namespace velmora
