#pragma once
// The crystal's lattice spacing from the anode's lines found in several
// diffraction orders: n lambda = 2 d sin(theta) for each peak, with the
// line's known wavelength lambda and its measured angle theta.
//
// sin(theta) against n lambda / 2 is a line through the origin with slope
// 1/d, fitted weighted by sigma_sin = cos(theta) sigma_theta (theta in
// radians); d = 1/slope with sigma_d = sigma_slope / slope^2 (relative
// uncertainties alike). chi^2/ndf scales the uncertainty as in every fit.

#include <span>

#include "lab/fit_outcome.h"
#include "lab/measured_rows.h"

namespace velmora {

// A line found at angleDegrees in diffraction order n.
struct OrderPeak {
  int order = 1;
  double wavelengthPm = 0;
  Measured angleDegrees;
};

struct LatticeSpacing {
  Measured spacingPm;
  double chiSquare = 0;
  int degreesOfFreedom = 0;
  double errorScale = 1;
  double tableSpacingPm = 0;
  double relativeDeviation = 0;  // from the table's spacing
};

// At least two peaks, each with sigma > 0; tableSpacingPm the spacing the
// result is compared with (the crystal's, LatticeSpacingMetres).
Fitted<LatticeSpacing> EvaluateLatticeSpacing(std::span<const OrderPeak> peaks, double tableSpacingPm);

}  // namespace velmora
