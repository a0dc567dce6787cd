/*
 * Fits an exponential fall plus a background to count rows ordered by thickness. Both fits hand a
 * rate model with its gradient, a start vector and a check of the parameters to FitPoissonRates,
 * then copy the parameters and their uncertainties into an AttenuationFit. The fit with a free
 * background first runs the one with a given background to get its start. EvaluateAbsorptionLaw
 * turns a finished fit into a mass coefficient and compares it with a model value. Fit problems
 * travel back inside Fitted, while unsorted rows are caught by asserts alone.
 */
#include "lab/attenuation_law.h"

#include <algorithm>
#include <cassert>

#include "base/extended_math.h"
#include "lab/poisson_fit.h"

namespace velmora {
namespace {

// The values index both FitVector and the covariance. The background has to stay last, because the
// fit with a given background passes a count of 2 and so uses just the first two.
enum Parameter { kRate, kCoefficient, kBackground };

// Below this exponent exp(-mu t) is taken as 0, which keeps the exponential
// inside its range for any trial coefficient.
constexpr Extended kNegligibleExponent = -1000;

Extended NetRate(const CountRow& row, Extended background) { return row.counts / Extended(row.gateS) - background; }

}  // namespace

Fitted<AttenuationFit> FitAttenuation(std::span<const CountRow> rows, double backgroundRate) {
  assert(std::is_sorted(rows.begin(), rows.end(), [](const CountRow& a, const CountRow& b) { return a.x < b.x; }) &&
         "rows sorted by thickness");
  assert(backgroundRate >= 0 && "a background rate of zero or more");
  if (rows.size() < 3) return Fitted<AttenuationFit>::Failure(FitProblem::TooFewPoints);
  // In sorted rows the two ends show whether the thickness varies at all. This keeps the span
  // above 0 for the divisions below, and the negated comparison also refuses a NaN.
  if (!(rows.back().x > rows.front().x)) return Fitted<AttenuationFit>::Failure(FitProblem::NoSpread);
  const Extended background = backgroundRate;
  // Start: R0 from the thinnest foil, mu from the ratio of the net rates of
  // the thinnest and the thickest (or one over the thickness range where
  // the thickest shows nothing above the background).
  const Extended first = NetRate(rows.front(), background);
  const Extended last = NetRate(rows.back(), background);
  if (!(first > 0)) return Fitted<AttenuationFit>::Failure(FitProblem::NoCounts);
  const Extended span = Extended(rows.back().x) - rows.front().x;
  FitVector start{};
  // The logarithm gives a positive start only if the rate falls, hence both conditions. Net rates
  // of 100 and 25 over 2 mm give ln(4) / 0.002, about 693 per metre.
  start[kCoefficient] = last > 0 && last < first ? LogExtended(first / last) / span : 1 / span;
  const Extended exponent = start[kCoefficient] * rows.front().x;
  // Carries the first net rate back to thickness 0, which matters when the thinnest row already
  // has a foil. The cap bounds the exponential for thick foils that lie close together.
  start[kRate] = first * ExpExtended(exponent < 1000 ? exponent : Extended(1000));

  const RateModel model = [background](Extended t, const FitVector& p, FitVector& gradient) {
    const Extended exponent = -p[kCoefficient] * t;
    const Extended e = exponent < kNegligibleExponent ? Extended(0) : ExpExtended(exponent);
    gradient[kRate] = e;
    // The derivative by mu vanishes at t = 0, so a row without a foil says nothing about mu.
    gradient[kCoefficient] = -p[kRate] * t * e;
    return p[kRate] * e + background;
  };
  // A rate below zero or a growth beyond e^1000 over the rows is no
  // attenuation.
  const Extended largestThickness = rows.back().x;
  // For a negative mu the exponent is largest at the thickest row, so testing that one covers the
  // others. A slightly negative mu is let through, since scatter in a weakly absorbing scan can
  // produce one.
  const ParameterCheck admissible = [largestThickness](const FitVector& p) {
    return p[kRate] > 0 && -p[kCoefficient] * largestThickness < 1000;
  };
  const Fitted<PoissonFit> fitted = FitPoissonRates(rows, model, start, 2, admissible);
  if (!fitted) return Fitted<AttenuationFit>::Failure(fitted.Problem());
  const PoissonFit& f = fitted.Value();
  AttenuationFit fit;
  fit.coefficientPerM = {static_cast<double>(f.parameters[kCoefficient]),
                         static_cast<double>(StandardUncertainty(f.covariance, kCoefficient))};
  fit.unattenuatedRate = {static_cast<double>(f.parameters[kRate]),
                          static_cast<double>(StandardUncertainty(f.covariance, kRate))};
  // backgroundSigma keeps its default of 0, which marks the background as given.
  fit.backgroundRate = backgroundRate;
  fit.chiSquare = static_cast<double>(f.chiSquare);
  fit.degreesOfFreedom = f.degreesOfFreedom;
  fit.errorScale = static_cast<double>(f.errorScale);
  return Fitted<AttenuationFit>::Success(fit);
}

Fitted<AttenuationFit> FitAttenuationAndBackground(std::span<const CountRow> rows) {
  assert(std::is_sorted(rows.begin(), rows.end(), [](const CountRow& a, const CountRow& b) { return a.x < b.x; }) &&
         "rows sorted by thickness");
  // Three parameters and four rows leave one degree of freedom.
  if (rows.size() < 4) return Fitted<AttenuationFit>::Failure(FitProblem::TooFewPoints);
  if (!(rows.back().x > rows.front().x)) return Fitted<AttenuationFit>::Failure(FitProblem::NoSpread);
  // Start from the fit with the lowest rate as the background, halved so
  // that the thickest foil keeps some rate above it.
  Extended lowest = NetRate(rows.front(), 0);
  // Scatter can put the lowest rate at any row, so the last one is not simply taken.
  for (const CountRow& row : rows) {
    const Extended rate = NetRate(row, 0);
    if (rate < lowest) lowest = rate;
  }
  // A lowest rate of 0.8 gives a background of 0.4, which leaves every row a net rate. With a row
  // of no counts it is 0, and the fit can still start as long as the thinnest row has counts.
  const Fitted<AttenuationFit> first = FitAttenuation(rows, static_cast<double>(lowest / 2));
  if (!first) return first;
  FitVector start{};
  start[kRate] = first.Value().unattenuatedRate.value;
  start[kCoefficient] = first.Value().coefficientPerM.value;
  start[kBackground] = lowest / 2;
  const RateModel model = [](Extended t, const FitVector& p, FitVector& gradient) {
    const Extended exponent = -p[kCoefficient] * t;
    const Extended e = exponent < kNegligibleExponent ? Extended(0) : ExpExtended(exponent);
    gradient[kRate] = e;
    gradient[kCoefficient] = -p[kRate] * t * e;
    // The background adds the same at every thickness, so only rows where e is well below 1 tell
    // it apart from R0.
    gradient[kBackground] = 1;
    return p[kRate] * e + p[kBackground];
  };
  const Extended largestThickness = rows.back().x;
  // A background of exactly 0 is admitted, which is also the start when some row has no counts.
  const ParameterCheck admissible = [largestThickness](const FitVector& p) {
    return p[kRate] > 0 && p[kBackground] >= 0 && -p[kCoefficient] * largestThickness < 1000;
  };
  const Fitted<PoissonFit> fitted = FitPoissonRates(rows, model, start, 3, admissible);
  if (!fitted) return Fitted<AttenuationFit>::Failure(fitted.Problem());
  const PoissonFit& f = fitted.Value();
  AttenuationFit fit;
  fit.coefficientPerM = {static_cast<double>(f.parameters[kCoefficient]),
                         static_cast<double>(StandardUncertainty(f.covariance, kCoefficient))};
  fit.unattenuatedRate = {static_cast<double>(f.parameters[kRate]),
                          static_cast<double>(StandardUncertainty(f.covariance, kRate))};
  fit.backgroundRate = static_cast<double>(f.parameters[kBackground]);
  fit.backgroundSigma = static_cast<double>(StandardUncertainty(f.covariance, kBackground));
  fit.chiSquare = static_cast<double>(f.chiSquare);
  fit.degreesOfFreedom = f.degreesOfFreedom;
  fit.errorScale = static_cast<double>(f.errorScale);
  return Fitted<AttenuationFit>::Success(fit);
}

AbsorptionLaw EvaluateAbsorptionLaw(const AttenuationFit& fit, double densityKgPerM3, double wavelengthPm,
                                    double modelM2PerKg) {
  assert(densityKgPerM3 > 0 && modelM2PerKg > 0 && "a material's density and coefficient");
  AbsorptionLaw law;
  // 1/m divided by kg/m^3 gives m^2/kg: 13500 per metre at 2700 kg/m^3 is 5.
  const Extended coefficient = Extended(fit.coefficientPerM.value) / densityKgPerM3;
  law.massCoefficientM2PerKg = {static_cast<double>(coefficient),
                                static_cast<double>(Extended(fit.coefficientPerM.sigma) / densityKgPerM3)};
  law.wavelengthPm = wavelengthPm;
  law.modelM2PerKg = modelM2PerKg;
  // A signed fraction, positive where the measurement lies above the model: 5.5 against 5 gives
  // 0.1.
  law.relativeDeviation = static_cast<double>((coefficient - modelM2PerKg) / modelM2PerKg);
  return law;
}

}  // namespace velmora
