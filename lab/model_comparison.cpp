/*
 * Scales, shifts and lifts a computed rate curve until it matches a measured angle scan.
 * ModelSignal supplies the curve, LinearFitAt solves scale and background directly for a fixed
 * offset, and CompareWithModel tries a grid of offsets with it to find the start for the nonlinear
 * Poisson fit. The grid comes first because a fit started with the lines far apart could settle in
 * the wrong place. ComparedModelRates turns the fitted numbers back into a curve and needs the
 * state and current the fit was made with.
 */
#include "lab/model_comparison.h"

#include <algorithm>
#include <cassert>

#include "base/extended_math.h"
#include "lab/counting_model.h"
#include "lab/poisson_fit.h"
#include "lab/scan_extraction.h"

namespace velmora {
namespace {

// The step of the numerical derivative by the offset, in degrees: a
// ten-thousandth of a model line's width, so that the derivative is exact to
// some 1e-8 and the fit finds the minimum of a scan the model describes
// badly (a real collimator's wider lines) as well as of a good one.
constexpr Extended kDerivativeStep = 1e-5L;

// Indices into the FitVector; the fit is told to use the first three entries, so these must stay 0
// to 2.
enum Parameter { kFactor, kBackground, kOffset };

// The model's signal rate C I max(0, v) at an angle, 0 outside its reach.
class ModelSignal {
 public:
  ModelSignal(const ControlState& state, double currentMa) : intensity_(Unfiltered(state)), currentMa_(currentMa) {}

  Extended At(Extended angleDegrees) const {
    // Written as a negated test so that a NaN angle also gives 0.
    if (!(angleDegrees >= kFirstModelDegrees && angleDegrees <= kLastModelDegrees)) return 0;
    const double v = intensity_.At(static_cast<double>(angleDegrees));
    return Extended(kCountsPerIntensityPerMilliampere) * currentMa_ * (v > 0 ? v : 0.0);
  }

 private:
  // Works on a copy, so only the model loses the filter and the caller's state stays as it is.
  static ControlState Unfiltered(ControlState state) {
    state.filterOn = false;
    return state;
  }
  AngleIntensity intensity_;
  Extended currentMa_;
};

// A negative chiSquare marks an offset at which no line could be solved; a real one is a sum of
// squares and at least 0.
struct LinearStart {
  Extended factor = 0, background = 0, chiSquare = -1;
};

// a and b by weighted least squares at one offset, weights Δt² / max(N, 1).
LinearStart LinearFitAt(std::span<const CountRow> rows, const ModelSignal& model, Extended offset) {
  Extended sw = 0, sm = 0, sr = 0, smm = 0, smr = 0;
  std::vector<Extended> m(rows.size());
  std::vector<Extended> weight(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CountRow& row = rows[i];
    m[i] = model.At(Extended(row.x) - offset);
    // A rate N / Δt has the variance N / Δt²: 100 counts in 2 s are 50 per second with sigma 5,
    // hence the weight 4 / 100 = 1 / 25. The floor of one count keeps an empty row from dividing
    // by zero.
    weight[i] = Extended(row.gateS) * row.gateS / (row.counts > 1 ? Extended(row.counts) : Extended(1));
    const Extended w = weight[i];
    const Extended r = row.counts / Extended(row.gateS);
    sw += w, sm += w * m[i], sr += w * r, smm += w * m[i] * m[i], smr += w * m[i] * r;
  }
  // The determinant vanishes when the model has the same value at every row, e.g. 0 throughout;
  // scale and background cannot then be told apart.
  const Extended det = sw * smm - sm * sm;
  LinearStart start;
  if (!(det > 0)) return start;
  start.factor = (sw * smr - sm * sr) / det;
  start.background = (smm * sr - sm * smr) / det;
  Extended chi = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CountRow& row = rows[i];
    const Extended d = row.counts / Extended(row.gateS) - start.factor * m[i] - start.background;
    chi += weight[i] * d * d;
  }
  start.chiSquare = chi;
  return start;
}

// The result may be reversed when the range lies wholly outside the model's angles;
// CompareWithModel tests for that.
ScanRange WithinModel(ScanRange range) {
  return {std::max(range.from, kFirstModelDegrees), std::min(range.to, kLastModelDegrees)};
}

}  // namespace

// Joins the margins around all first-order peaks into one range: lines at 10 and 12 degrees give
// 9.5 to 12.5, and a scan that begins at 10 cuts this to 10 to 12.5. The rows must be sorted by
// angle, since the first and last stand for the scan's ends.
ScanRange ProposedComparisonRange(const ScanRows& angleScan) {
  assert(!angleScan.rows.empty() && "a scan with rows");
  const ScanRange whole{angleScan.rows.front().x, angleScan.rows.back().x};
  std::optional<ScanRange> lines;
  for (const ExpectedPeak& peak : ExpectedPeaks(angleScan)) {
    if (peak.order != 1) continue;
    const double from = peak.angleDegrees - kComparisonLineMarginDegrees;
    const double to = peak.angleDegrees + kComparisonLineMarginDegrees;
    lines = lines ? ScanRange{std::min(lines->from, from), std::max(lines->to, to)} : ScanRange{from, to};
  }
  ScanRange range = lines ? ScanRange{std::max(lines->from, whole.from), std::min(lines->to, whole.to)} : whole;
  return WithinModel(range);
}

Fitted<ModelComparison> CompareWithModel(const ScanRows& angleScan, double currentMa, std::optional<ScanRange> range) {
  assert(angleScan.scan.settings.kind == ScanKind::Angle && currentMa > 0 && "an angle scan at a current");
  const ScanRange used = range ? WithinModel(*range) : ProposedComparisonRange(angleScan);
  if (!(used.to > used.from)) return Fitted<ModelComparison>::Failure(FitProblem::TooFewPoints);
  const RowSpan span = RowsWithin(angleScan.rows, used);
  const std::span<const CountRow> rows = std::span(angleScan.rows).subspan(span.first, span.count);
  if (static_cast<int>(rows.size()) < kFewestComparisonRows) {
    return Fitted<ModelComparison>::Failure(FitProblem::TooFewPoints);
  }
  const ModelSignal model(angleScan.scan.state, currentMa);

  // The offset's start: the best linear fit over +-0.5 degrees in hundredths.
  LinearStart best;
  Extended bestOffset = 0;
  const int hundredths = static_cast<int>(kMostComparisonOffsetDegrees * 100);
  // Tries -0.50 to +0.50 degrees, 101 offsets. Only positive factors compete, because the later
  // fit admits no others; on equal chi-squares the first offset found stays.
  for (int k = -hundredths; k <= hundredths; ++k) {
    const Extended offset = Extended(k) / 100;
    const LinearStart start = LinearFitAt(rows, model, offset);
    if (start.chiSquare >= 0 && start.factor > 0 && (best.chiSquare < 0 || start.chiSquare < best.chiSquare)) {
      best = start;
      bestOffset = offset;
    }
  }
  // Reached when no offset gave a positive factor, as with rows that all hold zero counts.
  if (best.chiSquare < 0) return Fitted<ModelComparison>::Failure(FitProblem::NoCounts);
  FitVector start{};
  start[kFactor] = best.factor;
  // The linear fit is free to go below zero, but a start with a negative background could give
  // negative expected counts.
  start[kBackground] = best.background > 0 ? best.background : Extended(0);
  start[kOffset] = bestOffset;

  // The background's gradient is 1 and the factor's is the model itself; the offset is subtracted
  // from the angle, so its derivative carries a minus sign. A row whose shifted angle leaves the
  // model's reach contributes the background alone.
  const RateModel rate = [&model](Extended x, const FitVector& p, FitVector& gradient) {
    const Extended at = x - p[kOffset];
    const Extended m = model.At(at);
    const Extended slope = (model.At(at + kDerivativeStep) - model.At(at - kDerivativeStep)) / (2 * kDerivativeStep);
    gradient[kFactor] = m;
    gradient[kBackground] = 1;
    gradient[kOffset] = -p[kFactor] * slope;
    return p[kFactor] * m + p[kBackground];
  };
  // The offset may move to twice the grid's limit, 1 degree either way, so a start at the grid's
  // edge still has room on both sides.
  const ParameterCheck admissible = [](const FitVector& p) {
    return p[kFactor] > 0 && p[kOffset] >= -2 * kMostComparisonOffsetDegrees &&
           p[kOffset] <= 2 * kMostComparisonOffsetDegrees;
  };
  const Fitted<PoissonFit> fitted = FitPoissonRates(rows, rate, start, 3, admissible);
  if (!fitted) return Fitted<ModelComparison>::Failure(fitted.Problem());
  const PoissonFit& f = fitted.Value();
  ModelComparison comparison;
  const auto measured = [&](int j) {
    return Measured{static_cast<double>(f.parameters[j]), static_cast<double>(StandardUncertainty(f.covariance, j))};
  };
  comparison.factor = measured(kFactor);
  comparison.backgroundPerS = measured(kBackground);
  comparison.offsetDegrees = measured(kOffset);
  comparison.chiSquare = static_cast<double>(f.chiSquare);
  comparison.degreesOfFreedom = f.degreesOfFreedom;
  comparison.errorScale = static_cast<double>(f.errorScale);
  comparison.range = used;
  return Fitted<ModelComparison>::Success(comparison);
}

// The result runs parallel to angles, one entry for each, with an empty one where the curve has a
// gap. The fitted factor is relative to the current: a fit made at twice the current has half the
// factor, so another current here would scale the curve wrongly.
std::vector<std::optional<double>> ComparedModelRates(const ControlState& state, double currentMa,
                                                      const ModelComparison& fit, std::span<const double> angles) {
  const ModelSignal model(state, currentMa);
  std::vector<std::optional<double>> rates;
  rates.reserve(angles.size());
  for (double angle : angles) {
    // The test is on the angle asked for, not the shifted one: with an offset of 0.1, the angle
    // 0.90 is looked up at 0.80, where the model is 0, and gets the background alone.
    if (!(angle >= kFirstModelDegrees && angle <= kLastModelDegrees)) {
      rates.push_back(std::nullopt);
      continue;
    }
    const Extended m = model.At(Extended(angle) - fit.offsetDegrees.value);
    rates.push_back(static_cast<double>(Extended(fit.factor.value) * m + fit.backgroundPerS.value));
  }
  return rates;
}

}  // namespace velmora
