#pragma once
// The fit of a count-rate model to a counting scan by Poisson maximum
// likelihood, the engine under the peak, line and attenuation fits.
//
// Row i holds N_i counts from a gate of dt_i seconds, whose expectation is
// mu_i = dt_i x rate(x_i; p). The fit minimises the Poisson deviance
//   D(p) = 2 sum_i [mu_i - N_i + N_i ln(N_i / mu_i)]   (2 mu_i where N_i = 0)
// by Levenberg-Marquardt steps. With J_i = d mu_i / d p,
//   g = sum_i (N_i - mu_i) / mu_i J_i        (the score, -dD/dp / 2)
//   F = sum_i J_i J_i^T / mu_i               (Fisher: expected weights)
//   C = sum_i N_i / mu_i^2 J_i J_i^T         (the deviance's curvature)
//   (C + lambda diag F) delta = g.
// The weights 1/sigma^2 of the rows come from the fitted expected counts,
// never from the measured ones (N = 0 occurs, and weighting by 1/N pulls
// every fit towards the rows that fluctuated low): each step reweights, and
// at convergence g = 0 is the Poisson likelihood's own equation, for a model
// linear in p the converged iteratively reweighted least-squares fit. The
// steps use the curvature C, the deviance's Hessian for a linear model, so
// that they converge as Newton's method does (steps on F converge only
// linearly, and slowly where rows count far more than expected of them).
//
// A row expecting less than half a count is weighted as if it expected
// half a count (1/mu = 2 in F and C), and its deviance is continued below
// half a count by the quadratic with that weight: the fit stays defined,
// and its objective convex in each mu_i, where a line or a background dips
// to zero or below at rows without counts. Where every row expects half a
// count or more (any scan with background) it is the plain Poisson fit.
//
// Safeguards: a step is taken only where it lowers the deviance and keeps
// the parameters admissible (the caller's check, e.g. a width above zero);
// otherwise lambda grows tenfold and the step shrinks towards the
// gradient's direction, and after a success it falls tenfold again; where
// no step lowers the deviance the fit reports no convergence. Close to the
// minimum, where the Newton decrement g^T F^-1 g (twice what an undamped
// step would still gain) is below 1e-8, the deviance no longer resolves
// the gains, and undamped steps follow as long as they shrink the
// decrement. The fit has converged when the decrement falls below 1e-24
// or stops shrinking (rounding); after 200 iterations it reports no
// convergence, and a singular F at the start no spread in the rows.
//
// The covariance is F^-1 at the minimum, scaled by s^2 with
// s = max(1, sqrt(chi^2 / ndf)), Pearson's chi^2 = sum (N_i - mu_i)^2 / mu_i
// and ndf the rows less the parameters: where the model describes the data
// worse than counting statistics allow, the uncertainties grow with it.

#include <functional>
#include <span>

#include "lab/fit_matrix.h"
#include "lab/fit_outcome.h"
#include "lab/measured_rows.h"

namespace velmora {

// The count rate at x for the parameters p, with its derivative by each of
// the fitted parameters in `gradient`.
using RateModel = std::function<Extended(Extended x, const FitVector& p, FitVector& gradient)>;

// Whether parameters are admissible for the model.
using ParameterCheck = std::function<bool(const FitVector& p)>;

struct PoissonFit {
  FitVector parameters{};
  FitMatrix covariance{};  // scaled by errorScale^2
  Extended chiSquare = 0;  // Pearson's, with the fitted expected counts
  int degreesOfFreedom = 0;
  Extended errorScale = 1;  // max(1, sqrt(chiSquare / degreesOfFreedom))
  int iterations = 0;
};

// Fits the first `parameterCount` entries of p from `start`, which must be
// admissible. Needs more rows than parameters; rows with a positive gate.
Fitted<PoissonFit> FitPoissonRates(std::span<const CountRow> rows, const RateModel& model, const FitVector& start,
                                   int parameterCount, const ParameterCheck& admissible);

// sqrt of a diagonal element of a covariance: the standard uncertainty.
Extended StandardUncertainty(const FitMatrix& covariance, int j);

}  // namespace velmora
