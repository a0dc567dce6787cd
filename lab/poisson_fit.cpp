#include "lab/poisson_fit.h"

#include <cassert>
#include <optional>

#include "base/extended_math.h"

namespace velmora {
namespace {

constexpr int kMostIterations = 200;
constexpr Extended kConvergedDecrement = 1e-24L;
constexpr Extended kCloseDecrement = 1e-8L;
constexpr Extended kLargestDamping = 1e16L;
// Rows expecting less than half a count are weighted as if they expected
// half a count (see RowDeviance).
constexpr Extended kLeastExpected = 0.5L;

// A row's share of the deviance at the expectation mu: the Poisson term
// from half a count on, and below it the quadratic that continues it with
// the weight 1 / kLeastExpected, so that the sum stays defined, convex in
// mu and with a continuous gradient where a line or a background dips to
// zero (or below) at rows without counts.
Extended RowDeviance(Extended counts, Extended mu) {
  if (mu < kLeastExpected) {
    const Extended offset = mu - kLeastExpected;
    return RowDeviance(counts, kLeastExpected) + 2 * (1 - counts / kLeastExpected) * offset +
           offset * offset / kLeastExpected;
  }
  if (counts > 0) return 2 * (mu - counts + counts * LogExtended(counts / mu));
  return 2 * mu;
}

// The deviance at p, or nothing where p is not admissible.
std::optional<Extended> Deviance(std::span<const CountRow> rows, const RateModel& model, const FitVector& p,
                                 const ParameterCheck& admissible) {
  if (!admissible(p)) return std::nullopt;
  FitVector gradient{};
  Extended sum = 0;
  for (const CountRow& row : rows) sum += RowDeviance(row.counts, model(row.x, p, gradient) * row.gateS);
  return sum;
}

// What the iteration needs at a point: the score g (half the deviance's
// descent), the Fisher matrix F with the expected weights 1/mu, and the
// curvature C of the deviance along the model's gradients, with the
// observed weights N/mu^2 (the deviance's own second derivative in mu):
// for a model linear in p, C is half the deviance's Hessian, so steps on C
// converge as Newton's method does, where steps on F alone zigzag slowly
// whenever rows count far more than the line expects of them. (For a
// nonlinear model C leaves out the terms with the model's second
// derivatives, which vanish as the fit approaches the data.)
struct Scoring {
  FitMatrix fisher{};
  FitMatrix curvature{};
  FitVector score{};
  Extended chiSquare = 0;
};

Scoring ScoringAt(std::span<const CountRow> rows, const RateModel& model, const FitVector& p, int n) {
  Scoring s;
  FitVector gradient{};
  for (const CountRow& row : rows) {
    const Extended mu = model(row.x, p, gradient) * row.gateS;
    const bool floored = !(mu > kLeastExpected);
    const Extended weight = 1 / (floored ? kLeastExpected : mu);
    const Extended observed = floored ? weight : row.counts / (mu * mu);
    const Extended residual = row.counts - mu;
    s.chiSquare += residual * residual * weight;
    for (int j = 0; j < n; ++j) {
      const Extended dj = gradient[j] * row.gateS;
      s.score[j] += residual * weight * dj;
      for (int k = 0; k <= j; ++k) {
        const Extended djk = dj * gradient[k] * row.gateS;
        s.fisher[j][k] += djk * weight;
        s.curvature[j][k] += djk * observed;
      }
    }
  }
  for (int j = 0; j < n; ++j) {
    for (int k = j + 1; k < n; ++k) {
      s.fisher[j][k] = s.fisher[k][j];
      s.curvature[j][k] = s.curvature[k][j];
    }
  }
  return s;
}

// g^T F^-1 g: how far the minimum still is, in squared standard
// deviations; nothing where F is singular.
std::optional<Extended> NewtonDecrement(const Scoring& s, int n) {
  const std::optional<FitVector> step = SolveSymmetric(s.fisher, s.score, n);
  if (!step) return std::nullopt;
  Extended d = 0;
  for (int j = 0; j < n; ++j) d += s.score[j] * (*step)[j];
  return d;
}

// The step (C + damping diag F) delta = g; nothing where singular.
std::optional<FitVector> Step(const Scoring& s, Extended damping, int n) {
  FitMatrix m = s.curvature;
  for (int j = 0; j < n; ++j) m[j][j] += s.fisher[j][j] * damping;
  return SolveSymmetric(m, s.score, n);
}

FitVector Plus(FitVector p, const FitVector& step, int n) {
  for (int j = 0; j < n; ++j) p[j] += step[j];
  return p;
}

Fitted<PoissonFit> Finish(const Scoring& s, const FitVector& p, int n, int rowCount, int iterations) {
  const std::optional<FitMatrix> inverse = InvertSymmetric(s.fisher, n);
  if (!inverse) return Fitted<PoissonFit>::Failure(FitProblem::NoSpread);
  PoissonFit fit;
  fit.parameters = p;
  fit.chiSquare = s.chiSquare;
  fit.degreesOfFreedom = rowCount - n;
  const Extended perDegree = s.chiSquare / fit.degreesOfFreedom;
  const Extended scale2 = perDegree > 1 ? perDegree : Extended(1);
  fit.errorScale = SqrtExtended(scale2);
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < n; ++k) fit.covariance[j][k] = (*inverse)[j][k] * scale2;
  }
  fit.iterations = iterations;
  return Fitted<PoissonFit>::Success(fit);
}

}  // namespace

Extended StandardUncertainty(const FitMatrix& covariance, int j) {
  return covariance[j][j] > 0 ? SqrtExtended(covariance[j][j]) : Extended(0);
}

Fitted<PoissonFit> FitPoissonRates(std::span<const CountRow> rows, const RateModel& model, const FitVector& start,
                                   int parameterCount, const ParameterCheck& admissible) {
  const int n = parameterCount;
  assert(n >= 1 && n <= kMostFitParameters && "a model with one to five parameters");
  const int rowCount = static_cast<int>(rows.size());
  if (rowCount <= n) return Fitted<PoissonFit>::Failure(FitProblem::TooFewPoints);
  for ([[maybe_unused]] const CountRow& row : rows) {
    assert(row.gateS > 0 && row.counts >= 0 && "counts from a positive gate");
  }
  FitVector p = start;
  std::optional<Extended> deviance = Deviance(rows, model, p, admissible);
  assert(deviance && "an admissible start");
  if (!deviance) return Fitted<PoissonFit>::Failure(FitProblem::NoConvergence);

  Extended damping = 1e-3L;
  std::optional<Extended> lastCloseDecrement;
  for (int iteration = 1; iteration <= kMostIterations; ++iteration) {
    const Scoring s = ScoringAt(rows, model, p, n);
    const std::optional<Extended> decrement = NewtonDecrement(s, n);
    // Singular at the start: the rows do not fix every parameter. Later:
    // the iteration ran into a place where they do not.
    if (!decrement)
      return Fitted<PoissonFit>::Failure(iteration == 1 ? FitProblem::NoSpread : FitProblem::NoConvergence);
    if (*decrement < kConvergedDecrement) return Finish(s, p, n, rowCount, iteration);

    // Close to the minimum the deviance no longer resolves what a step
    // gains (a decrement of 1e-17 changes it in its last place): undamped
    // steps go on there for as long as they shrink the decrement.
    if (*decrement < kCloseDecrement) {
      if (lastCloseDecrement && !(*decrement < *lastCloseDecrement)) return Finish(s, p, n, rowCount, iteration);
      lastCloseDecrement = decrement;
      const std::optional<FitVector> step = Step(s, 0, n);
      if (step) {
        const FitVector trial = Plus(p, *step, n);
        const std::optional<Extended> trialDeviance = Deviance(rows, model, trial, admissible);
        if (trialDeviance) {
          p = trial;
          deviance = trialDeviance;
          continue;
        }
      }
    }

    // Levenberg-Marquardt: the smallest damping, from the last one on, whose
    // step lowers the deviance.
    bool stepped = false;
    for (; !stepped && damping <= kLargestDamping; damping *= 10) {
      const std::optional<FitVector> step = Step(s, damping, n);
      if (!step) continue;
      const FitVector trial = Plus(p, *step, n);
      const std::optional<Extended> trialDeviance = Deviance(rows, model, trial, admissible);
      if (trialDeviance && *trialDeviance < *deviance) {
        p = trial;
        deviance = trialDeviance;
        stepped = true;
        break;
      }
    }
    // No step lowers the deviance, yet the minimum is not near: stuck.
    if (!stepped) return Fitted<PoissonFit>::Failure(FitProblem::NoConvergence);
    if (damping > 1e-12L) damping /= 10;
  }
  return Fitted<PoissonFit>::Failure(FitProblem::NoConvergence);
}

}  // namespace velmora
