#pragma once
// Planck's constant from the short-wavelength limit of the bremsstrahlung.
// An electron accelerated through U gives at most its whole energy eU to one
// photon: lambda_min = hc / (eU).
//
// Duane and Hunt: lambda_min of angle scans at several voltages against
// 1/U, fitted as the straight line lambda_min = a / U + b weighted by the
// limits' uncertainties; a = hc/e, so h = e a / c with sigma_h = e sigma_a / c.
// b is left free and shown as a check: it should be zero within its sigma
// (a nonzero b says the limits are biased by an amount that does not scale
// with 1/U, e.g. the background level or the angle's zero).
//
// Isochromat: the count rate at one angle (one wavelength lambda) against
// U, whose onset U0 = hc / (e lambda) gives h = e U0 lambda / c, with
// sigma_h / h = sigma_U0 / U0 (the angle is set, not measured).

#include <span>

#include "lab/fit_outcome.h"
#include "lab/line_fit.h"
#include "lab/measured_rows.h"

namespace velmora {

// The short-wavelength limit found in one angle scan at a tube voltage.
struct LimitPoint {
  double voltageV = 0;
  Measured wavelengthPm;
};

struct PlanckResult {
  Measured planckJs;
  double relativeDeviation = 0;  // (h - h_SI) / h_SI
};

struct DuaneHunt {
  LineFit line;  // lambda_min in pm against 1/U in 1/V: slope a in pm V, intercept b in pm
  PlanckResult planck;
};

// At least three limits at different voltages.
Fitted<DuaneHunt> EvaluateDuaneHunt(std::span<const LimitPoint> limits);

struct Isochromat {
  Measured onsetV;
  double wavelengthPm = 0;
  PlanckResult planck;
};

Isochromat EvaluateIsochromat(Measured onsetV, double wavelengthPm);

}  // namespace velmora
