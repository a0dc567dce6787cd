#pragma once
// Straight lines y = intercept + slope x through measured rows, the fit
// under the short-wavelength limit, the isochromat, Duane-Hunt and Moseley.
//
// Rows with an uncertainty: weighted by w_i = 1/sigma_i^2, by the closed
// form about the weighted mean xm = sum w x / sum w,
//   slope = sum w (x - xm) y / Sxx,  Sxx = sum w (x - xm)^2,
//   y(xm) = sum w y / sum w,
// var(slope) = 1/Sxx, var(y(xm)) = 1/sum w, uncorrelated; moved to x = 0:
//   intercept = y(xm) - slope xm,
//   var(intercept) = 1/sum w + xm^2/Sxx,  cov(intercept, slope) = -xm/Sxx.
// chi^2 = sum w (y - fit)^2 with ndf = rows - 2; the uncertainties and the
// covariance are scaled by s = max(1, sqrt(chi^2/ndf)) (s^2 for the
// covariance), so that a scatter larger than the sigmas claim widens them.
//
// Counting rows: the rate N/dt as a line in x, by Poisson maximum
// likelihood (poisson_fit.h): the weights come from the fitted expected
// counts, iterated to convergence, never from the measured N.

#include <span>

#include "lab/fit_outcome.h"
#include "lab/measured_rows.h"

namespace velmora {

struct LineFit {
  double intercept = 0;
  double slope = 0;
  double interceptSigma = 0;  // scaled by errorScale
  double slopeSigma = 0;      // scaled by errorScale
  double covariance = 0;      // cov(intercept, slope), scaled by errorScale^2
  double chiSquare = 0;
  int degreesOfFreedom = 0;
  double errorScale = 1;  // max(1, sqrt(chiSquare / degreesOfFreedom))
};

// At least three rows (one degree of freedom), every sigma > 0.
Fitted<LineFit> FitLine(std::span<const ValueRow> rows);

// The count rate against x; at least three rows, gates > 0.
Fitted<LineFit> FitRateLine(std::span<const CountRow> rows);

// y = slope x through the origin, weighted by 1/sigma^2:
//   slope = sum w x y / sum w x^2,  var(slope) = 1 / sum w x^2,
// chi^2 with rows - 1 degrees of freedom, scaled as above. At least two
// rows. The fit's intercept and its uncertainty are 0.
Fitted<LineFit> FitProportional(std::span<const ValueRow> rows);

}  // namespace velmora
