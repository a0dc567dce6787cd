/*
 * Turns peaks measured in several diffraction orders into weighted rows for FitProportional and
 * inverts the fitted slope to get the spacing. A problem reported by the fit is passed on
 * unchanged, and its chi-square, degrees of freedom and error scale are carried over as they are.
 */
#include "lab/lattice_spacing.h"

#include <cassert>
#include <vector>

#include "base/extended_math.h"
#include "lab/bragg_relation.h"
#include "lab/line_fit.h"

namespace velmora {
Fitted<LatticeSpacing> EvaluateLatticeSpacing(std::span<const OrderPeak> peaks, double tableSpacingPm) {
  std::vector<ValueRow> rows;
  rows.reserve(peaks.size());
  for (const OrderPeak& peak : peaks) {
    assert(peak.order >= 1 && peak.wavelengthPm > 0 && peak.angleDegrees.sigma > 0 && "a peak with its uncertainty");
    const Extended sine = SinExtended(peak.angleDegrees.value * kRadiansPerDegree);
    // The positive root is enough, as the cosine only scales an uncertainty.
    const Extended cosine = SqrtExtended(1 - sine * sine);
    rows.push_back({static_cast<double>(peak.order * Extended(peak.wavelengthPm) / 2), static_cast<double>(sine),
                    static_cast<double>(cosine * peak.angleDegrees.sigma * kRadiansPerDegree)});
  }
  const Fitted<LineFit> fitted = FitProportional(rows);
  if (!fitted) return Fitted<LatticeSpacing>::Failure(fitted.Problem());
  const LineFit& line = fitted.Value();
  const Extended slope = line.slope;
  const Extended spacing = 1 / slope;
  LatticeSpacing result;
  // slopeSigma already contains the error scale, so it is not applied again. A slope of 0.005 with
  // sigma 0.00001 gives 200 with sigma 0.4.
  result.spacingPm = {static_cast<double>(spacing), static_cast<double>(line.slopeSigma / (slope * slope))};
  result.chiSquare = line.chiSquare;
  result.degreesOfFreedom = line.degreesOfFreedom;
  result.errorScale = line.errorScale;
  result.tableSpacingPm = tableSpacingPm;
  result.relativeDeviation = static_cast<double>((spacing - tableSpacingPm) / tableSpacingPm);
  return Fitted<LatticeSpacing>::Success(result);
}

}  // namespace velmora
