/*
 * Fits a Gaussian on a straight background to the counts around one expected line.
 * ProposePeakRange chooses the range, and FitPeak cuts the rows to it, estimates background,
 * height and width directly from them, and passes these as the start to the Poisson fit. The
 * estimates also act as a gate: without a row that clearly stands out, no fit is tried. The fitted
 * result must then pass its own tests of position and significance before it is returned.
 */
#include "lab/peak_fit.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/extended_math.h"
#include "lab/poisson_fit.h"

namespace velmora {
namespace {

// The full model has five parameters and the flat one four, so these minima leave three and two
// degrees of freedom.
constexpr int kFewestPeakRows = 8;      // with the background's slope
constexpr int kFewestFlatPeakRows = 6;  // on a flat background
constexpr double kLeastSignificance = 3;
// A neighbour line's distance that the range keeps free on its side.
constexpr double kNeighbourShare = 0.45;
// FWHM of a Gaussian in standard deviations, 2 sqrt(2 ln 2).
constexpr Extended kFwhmPerSigma = 2.354820045030949382L;

// Below this exponent the Gaussian is taken as 0 (e^-1000 is far below any
// count), which keeps the exponential inside its range for any trial width.
constexpr Extended kNegligibleExponent = -1000;

// The straight background through the mean rates of the outer rows on
// either side of the range, with the variance of its estimate.
struct SideBackground {
  Extended xLeft, xRight, rateLeft, rateRight, varLeft, varRight;

  // Rows beyond the two mean positions are extrapolated, so the rate can fall below zero there;
  // callers that need expected counts must clamp it.
  Extended RateAt(Extended x) const { return rateLeft + (rateRight - rateLeft) * (x - xLeft) / (xRight - xLeft); }
  // The weights add up to 1. Midway between the sides the variance is a quarter of varLeft +
  // varRight; beyond them one weight turns negative and the variance grows.
  Extended VarianceAt(Extended x) const {
    const Extended wRight = (x - xLeft) / (xRight - xLeft);
    const Extended wLeft = 1 - wRight;
    return wLeft * wLeft * varLeft + wRight * wRight * varRight;
  }
  Extended Slope() const { return (rateRight - rateLeft) / (xRight - xLeft); }
};

struct SideMean {
  Extended x, rate, variance;
};

SideMean MeanOf(std::span<const CountRow> rows) {
  Extended sumX = 0, counts = 0, gate = 0;
  for (const CountRow& row : rows) {
    sumX += row.x;
    counts += row.counts;
    gate += row.gateS;
  }
  // The mean rate's variance from its own expectation, rate / gate.
  return {sumX / static_cast<int>(rows.size()), counts / gate, counts / (gate * gate)};
}

// Takes a fifth of the rows on each side, at least two: 6 to 14 rows give 2, 40 give 8. Tails of
// the peak that reach these rows raise the estimate and lower the significance derived from it.
SideBackground OuterBackground(std::span<const CountRow> rows) {
  const std::size_t side = std::max<std::size_t>(2, rows.size() / 5);
  const SideMean left = MeanOf(rows.first(side));
  const SideMean right = MeanOf(rows.last(side));
  return {left.x, right.x, left.rate, right.rate, left.variance, right.variance};
}

Extended NonNegative(Extended v) { return v > 0 ? v : Extended(0); }

struct HighestRow {
  std::size_t index = 0;
  Extended significance = 0;
};

// The row furthest above the background, in standard deviations.
HighestRow MostSignificantRow(std::span<const CountRow> rows, const SideBackground& background) {
  HighestRow best;
  bool first = true;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CountRow& row = rows[i];
    // For 100 expected counts and a background variance worth 21 more, sigma is 11, and a row of
    // 144 counts stands 4 sigma out.
    const Extended expected = NonNegative(background.RateAt(row.x)) * row.gateS;
    const Extended variance = expected + background.VarianceAt(row.x) * row.gateS * row.gateS;
    const Extended sigma = SqrtExtended(variance > 1 ? variance : Extended(1));
    const Extended z = (row.counts - expected) / sigma;
    // The first row is taken whatever its value, so the result is a real row's significance even
    // if all rows lie below the background; on a tie the earlier row stays.
    if (first || z > best.significance) best = {i, z};
    first = false;
  }
  return best;
}

// The Gaussian's standard deviation from the rows at least half as high
// above the background as the highest one.
Extended StartWidth(std::span<const CountRow> rows, const SideBackground& background, std::size_t top) {
  // Walks outwards from the top row and stops at the first row below half height on each side, so
  // a separate bump further out does not widen the estimate.
  auto net = [&](std::size_t i) { return rows[i].counts / Extended(rows[i].gateS) - background.RateAt(rows[i].x); };
  const Extended half = net(top) / 2;
  std::size_t left = top, right = top;
  while (left > 0 && net(left - 1) >= half) --left;
  while (right + 1 < rows.size() && net(right + 1) >= half) ++right;
  const Extended step = (Extended(rows.back().x) - rows.front().x) / static_cast<int>(rows.size() - 1);
  // Each row stands for one step of angle, so a step is added to the distance between the
  // outermost ones: three rows 0.1 apart span 0.3, and a lone row still gets a width above zero.
  // Needs at least two rows, which FitPeak ensures.
  return (Extended(rows[right].x) - rows[left].x + step) / kFwhmPerSigma;
}

// The slope must stay last: a flat fit passes four parameters, which leaves it out and at its
// start value of 0.
enum Parameter { kAmplitude, kCentre, kWidth, kBackground, kBackgroundSlope };

}  // namespace

PeakRange ProposePeakRange(double expectedDegrees, std::span<const double> otherLinesDegrees) {
  double half = kPeakRangeHalfWidthDegrees;
  for (double other : otherLinesDegrees) {
    const double distance = std::fabs(other - expectedDegrees);
    // A distance of zero is the line itself, which may be in the list. A neighbour 1 degree away
    // allows at most 0.45 on either side, so the ranges of two such lines do not touch.
    if (distance > 0 && kNeighbourShare * distance < half) half = kNeighbourShare * distance;
  }
  return {expectedDegrees - half, expectedDegrees + half};
}

PeakRange ProposePeakRange(double expectedDegrees, std::span<const double> otherLinesDegrees, double stepDegrees) {
  // For coarse scans: four steps either way hold up to nine rows, enough for the sloping
  // background, where the usual width might hold too few.
  const double wide = 4 * stepDegrees;
  if (!(wide > kPeakRangeHalfWidthDegrees)) return ProposePeakRange(expectedDegrees, otherLinesDegrees);
  double below = wide, above = wide;
  for (double other : otherLinesDegrees) {
    const double distance = std::fabs(other - expectedDegrees);
    if (distance == 0) continue;
    double& side = other < expectedDegrees ? below : above;
    if (kNeighbourShare * distance < side) side = kNeighbourShare * distance;
  }
  return {expectedDegrees - below, expectedDegrees + above};
}

Fitted<PeakFit> FitPeak(std::span<const CountRow> rows, PeakRange range) {
  assert(range.to > range.from && "a range from low to high");
  assert(std::is_sorted(rows.begin(), rows.end(), [](const CountRow& a, const CountRow& b) { return a.x < b.x; }) &&
         "rows sorted by x");
  const Extended rangeWidth = Extended(range.to) - range.from;
  // Rows whose x was read from a rounded text count as inside.
  const Extended tolerance = rangeWidth * 1e-9L;
  std::size_t begin = 0;
  while (begin < rows.size() && rows[begin].x < range.from - tolerance) ++begin;
  std::size_t end = begin;
  while (end < rows.size() && rows[end].x <= range.to + tolerance) ++end;
  const std::span<const CountRow> inRange = rows.subspan(begin, end - begin);
  if (inRange.size() < kFewestFlatPeakRows) return Fitted<PeakFit>::Failure(FitProblem::TooFewPoints);
  const bool flat = inRange.size() < kFewestPeakRows;

  const SideBackground background = OuterBackground(inRange);
  const HighestRow highest = MostSignificantRow(inRange, background);
  if (highest.significance < kLeastSignificance) {
    return Fitted<PeakFit>::Failure(FitProblem::PeakTooWeak, static_cast<double>(highest.significance));
  }

  // Counting the background from the middle of the range, not from angle zero, keeps its level and
  // slope from being strongly correlated.
  const Extended middle = (Extended(range.from) + range.to) / 2;
  const Extended leastWidth = rangeWidth * 1e-3L;
  const CountRow& top = inRange[highest.index];
  FitVector start{};
  // Positive here, since the row has passed the significance test above.
  start[kAmplitude] = top.counts / Extended(top.gateS) - background.RateAt(top.x);
  start[kCentre] = top.x;
  const Extended width = StartWidth(inRange, background, highest.index);
  // Keeps the start well inside the widths the fit admits: for a range of 2 degrees it lies
  // between 0.02 and 1, while the fit may go from 0.002 to 2.
  start[kWidth] = width < leastWidth * 10 ? leastWidth * 10 : width > rangeWidth / 2 ? rangeWidth / 2 : width;
  start[kBackground] = background.RateAt(middle);
  start[kBackgroundSlope] = flat ? Extended(0) : background.Slope();

  // Returns the rate and fills in its derivative by each parameter. The slope's entry is written
  // for a flat fit too.
  const RateModel model = [middle](Extended x, const FitVector& p, FitVector& gradient) {
    const Extended offset = x - p[kCentre];
    const Extended s2 = p[kWidth] * p[kWidth];
    const Extended exponent = -(offset * offset) / (2 * s2);
    const Extended g = exponent < kNegligibleExponent ? Extended(0) : ExpExtended(exponent);
    gradient[kAmplitude] = g;
    gradient[kCentre] = p[kAmplitude] * g * offset / s2;
    gradient[kWidth] = p[kAmplitude] * g * offset * offset / (s2 * p[kWidth]);
    gradient[kBackground] = 1;
    gradient[kBackgroundSlope] = x - middle;
    return p[kAmplitude] * g + p[kBackground] + p[kBackgroundSlope] * (x - middle);
  };
  // The centre may wander half a range beyond either end during the fit; a peak that settles out
  // there is then reported as outside the range.
  const Extended lowestCentre = Extended(range.from) - rangeWidth / 2;
  const Extended highestCentre = Extended(range.to) + rangeWidth / 2;
  const ParameterCheck admissible = [=](const FitVector& p) {
    return p[kWidth] >= leastWidth && p[kWidth] <= rangeWidth && p[kCentre] >= lowestCentre &&
           p[kCentre] <= highestCentre;
  };
  const Fitted<PoissonFit> fitted = FitPoissonRates(inRange, model, start, flat ? 4 : 5, admissible);
  if (!fitted) return Fitted<PeakFit>::Failure(fitted.Problem());
  const PoissonFit& f = fitted.Value();

  PeakFit peak;
  peak.centre = static_cast<double>(f.parameters[kCentre]);
  peak.centreSigma = static_cast<double>(StandardUncertainty(f.covariance, kCentre));
  peak.amplitude = static_cast<double>(f.parameters[kAmplitude]);
  peak.amplitudeSigma = static_cast<double>(StandardUncertainty(f.covariance, kAmplitude));
  peak.width = static_cast<double>(f.parameters[kWidth]);
  peak.widthSigma = static_cast<double>(StandardUncertainty(f.covariance, kWidth));
  // The background is given under the fitted centre: 5 per second at the middle with a slope of 2
  // is 5.2 for a centre 0.1 degrees higher.
  peak.backgroundRate = static_cast<double>(f.parameters[kBackground] +
                                            f.parameters[kBackgroundSlope] * (f.parameters[kCentre] - middle));
  // This is the highest row's significance from before the fit, not the fitted amplitude's, which
  // is tested separately below.
  peak.significance = static_cast<double>(highest.significance);
  peak.chiSquare = static_cast<double>(f.chiSquare);
  peak.degreesOfFreedom = f.degreesOfFreedom;
  peak.errorScale = static_cast<double>(f.errorScale);
  peak.iterations = f.iterations;
  if (peak.centre < range.from || peak.centre > range.to) return Fitted<PeakFit>::Failure(FitProblem::PeakOutsideRange);
  const Extended amplitudeSignificance = f.parameters[kAmplitude] / StandardUncertainty(f.covariance, kAmplitude);
  // The negated comparison also rejects a negative amplitude and a NaN. The value goes along with
  // the failure, so the caller can tell how weak the peak was.
  if (!(amplitudeSignificance >= kLeastSignificance)) {
    return Fitted<PeakFit>::Failure(FitProblem::PeakTooWeak, static_cast<double>(amplitudeSignificance));
  }
  return Fitted<PeakFit>::Success(peak);
}

}  // namespace velmora
