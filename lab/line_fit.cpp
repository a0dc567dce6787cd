/*
 * Fits straight lines in three ways: weighted with a free intercept, weighted through the origin,
 * and to counting rates through FitPoissonRates. Each fit first refuses too few rows or rows
 * without spread in x, then accumulates its sums in Extended and narrows to double when filling
 * LineFit. The two weighted fits share ErrorScaleSquared, while the rate fit takes its chi-square
 * and error scale from the Poisson fit. No state is kept between calls.
 */
#include "lab/line_fit.h"

#include <cassert>

#include "base/extended_math.h"
#include "lab/poisson_fit.h"

namespace velmora {
namespace {

// Callers check the row count first, so degreesOfFreedom is at least 1 here. A chi-square of 12
// over 4 degrees gives 3, while 2 over 4 gives 1, so a good fit never shrinks the uncertainties.
Extended ErrorScaleSquared(Extended chiSquare, int degreesOfFreedom) {
  const Extended perDegree = chiSquare / degreesOfFreedom;
  return perDegree > 1 ? perDegree : Extended(1);
}

}  // namespace

Fitted<LineFit> FitLine(std::span<const ValueRow> rows) {
  if (rows.size() < 3) return Fitted<LineFit>::Failure(FitProblem::TooFewPoints);
  Extended sumW = 0, sumWx = 0, sumWy = 0;
  for (const ValueRow& row : rows) {
    assert(row.sigma > 0 && "rows with a positive uncertainty");
    const Extended w = 1 / (Extended(row.sigma) * row.sigma);
    sumW += w;
    sumWx += w * row.x;
    sumWy += w * row.value;
  }
  const Extended xm = sumWx / sumW;
  const Extended ym = sumWy / sumW;
  Extended sxx = 0, sxy = 0;
  for (const ValueRow& row : rows) {
    const Extended w = 1 / (Extended(row.sigma) * row.sigma);
    const Extended dx = row.x - xm;
    sxx += w * dx * dx;
    // The weighted sum of dx is zero about xm, so the plain value gives the same sum as its
    // distance from ym would.
    sxy += w * dx * row.value;
  }
  // Rows at one x, or so nearly that the spread is rounding.
  if (!(sxx > sumW * xm * xm * 1e-24L)) return Fitted<LineFit>::Failure(FitProblem::NoSpread);
  const Extended slope = sxy / sxx;
  const Extended intercept = ym - slope * xm;
  Extended chiSquare = 0;
  for (const ValueRow& row : rows) {
    const Extended r = (row.value - (intercept + slope * row.x)) / row.sigma;
    chiSquare += r * r;
  }
  LineFit fit;
  fit.degreesOfFreedom = static_cast<int>(rows.size()) - 2;
  const Extended scale2 = ErrorScaleSquared(chiSquare, fit.degreesOfFreedom);
  fit.intercept = static_cast<double>(intercept);
  fit.slope = static_cast<double>(slope);
  fit.interceptSigma = static_cast<double>(SqrtExtended((1 / sumW + xm * xm / sxx) * scale2));
  fit.slopeSigma = static_cast<double>(SqrtExtended(scale2 / sxx));
  // Negative for a positive xm: a steeper line through the same centre meets x = 0 lower down.
  fit.covariance = static_cast<double>(-xm / sxx * scale2);
  fit.chiSquare = static_cast<double>(chiSquare);
  fit.errorScale = static_cast<double>(SqrtExtended(scale2));
  return Fitted<LineFit>::Success(fit);
}

Fitted<LineFit> FitRateLine(std::span<const CountRow> rows) {
  if (rows.size() < 3) return Fitted<LineFit>::Failure(FitProblem::TooFewPoints);
  // The line about the rows' mean x: its two parameters are then nearly
  // uncorrelated, which the iteration likes.
  Extended sumX = 0, sumCounts = 0;
  for (const CountRow& row : rows) {
    assert(row.gateS > 0 && row.counts >= 0 && "counts from a positive gate");
    sumX += row.x;
    sumCounts += row.counts;
  }
  // With no counts at all the start values below would both be zero, a rate of zero everywhere, so
  // this ends before the iteration.
  if (sumCounts == 0) return Fitted<LineFit>::Failure(FitProblem::NoCounts);
  const Extended xm = sumX / static_cast<int>(rows.size());
  // Start: the rates weighted by their gates alone (the weights of a
  // constant expected rate).
  Extended sw = 0, swx = 0, swy = 0, swxx = 0, swxy = 0;
  for (const CountRow& row : rows) {
    // At a constant rate R the variance of counts / gate is R / gate, so the weight is
    // proportional to the gate and R drops out.
    const Extended w = row.gateS;
    const Extended dx = row.x - xm;
    const Extended rate = row.counts / Extended(row.gateS);
    sw += w;
    swx += w * dx;
    swy += w * rate;
    swxx += w * dx * dx;
    swxy += w * dx * rate;
  }
  // xm is the plain mean but the weights are gates, so swx vanishes only for equal gates, and the
  // full two-by-two system has to be solved.
  const Extended determinant = sw * swxx - swx * swx;
  // Written as a negated comparison so that a NaN is refused too.
  if (!(determinant > 0)) return Fitted<LineFit>::Failure(FitProblem::NoSpread);
  FitVector start{};
  start[0] = (swxx * swy - swx * swxy) / determinant;
  start[1] = (sw * swxy - swx * swy) / determinant;
  // p[0] is the rate at xm, not at x = 0. The model is linear, so its gradient does not depend on
  // p.
  const RateModel line = [xm](Extended x, const FitVector& p, FitVector& gradient) {
    gradient[0] = 1;
    gradient[1] = x - xm;
    return p[0] + p[1] * (x - xm);
  };
  const Fitted<PoissonFit> fitted = FitPoissonRates(rows, line, start, 2, [](const FitVector&) { return true; });
  if (!fitted) return Fitted<LineFit>::Failure(fitted.Problem());
  const PoissonFit& f = fitted.Value();
  // From the parameters about xm to intercept and slope at x = 0.
  const Extended& varCentre = f.covariance[0][0];
  const Extended& varSlope = f.covariance[1][1];
  const Extended& covCentreSlope = f.covariance[0][1];
  LineFit fit;
  fit.slope = static_cast<double>(f.parameters[1]);
  fit.intercept = static_cast<double>(f.parameters[0] - f.parameters[1] * xm);
  // The variance of p[0] - xm p[1]. With xm = 10, varCentre = 4, varSlope = 0.01 and no covariance
  // it is 4 + 100 * 0.01 = 5.
  fit.interceptSigma = static_cast<double>(SqrtExtended(varCentre - 2 * xm * covCentreSlope + xm * xm * varSlope));
  fit.slopeSigma = static_cast<double>(SqrtExtended(varSlope));
  fit.covariance = static_cast<double>(covCentreSlope - xm * varSlope);
  fit.chiSquare = static_cast<double>(f.chiSquare);
  fit.degreesOfFreedom = f.degreesOfFreedom;
  fit.errorScale = static_cast<double>(f.errorScale);
  return Fitted<LineFit>::Success(fit);
}

Fitted<LineFit> FitProportional(std::span<const ValueRow> rows) {
  if (rows.size() < 2) return Fitted<LineFit>::Failure(FitProblem::TooFewPoints);
  Extended sxx = 0, sxy = 0;
  for (const ValueRow& row : rows) {
    assert(row.sigma > 0 && "rows with a positive uncertainty");
    const Extended w = 1 / (Extended(row.sigma) * row.sigma);
    // The sums are taken about x = 0, not a mean, because the origin fixes the line. Rows at one x
    // are therefore enough, provided that x is not zero.
    sxx += w * row.x * row.x;
    sxy += w * row.x * row.value;
  }
  if (!(sxx > 0)) return Fitted<LineFit>::Failure(FitProblem::NoSpread);
  const Extended slope = sxy / sxx;
  Extended chiSquare = 0;
  for (const ValueRow& row : rows) {
    const Extended r = (row.value - slope * row.x) / row.sigma;
    chiSquare += r * r;
  }
  // intercept, interceptSigma and covariance keep their zero defaults.
  LineFit fit;
  fit.degreesOfFreedom = static_cast<int>(rows.size()) - 1;
  const Extended scale2 = ErrorScaleSquared(chiSquare, fit.degreesOfFreedom);
  fit.slope = static_cast<double>(slope);
  fit.slopeSigma = static_cast<double>(SqrtExtended(scale2 / sxx));
  fit.chiSquare = static_cast<double>(chiSquare);
  fit.errorScale = static_cast<double>(SqrtExtended(scale2));
  return Fitted<LineFit>::Success(fit);
}

}  // namespace velmora
