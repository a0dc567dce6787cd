/*
 * Finds where a count rate leaves its background and extrapolates the rise back to that point.
 * ProposeFlank splits the sorted rows into background and flank, and FitOnset intersects the
 * background's mean with a line through the flank. FitProposedOnset chains the two, while a caller
 * with its own flank can enter at FitOnset, which therefore checks the row counts again.
 */
#include "lab/onset_fit.h"

#include <algorithm>
#include <cassert>

#include "base/extended_math.h"

namespace velmora {
namespace {

constexpr int kFewestBackgroundRows = 3;
constexpr int kFewestFlankRows = 3;
constexpr int kRowsAboveInARow = 3;
constexpr double kLeastSignificance = 3;

// The mean rate of rows and its variance rate / T (from its own
// expectation, not from the counts of single rows).
Measured MeanRate(std::span<const CountRow> rows) {
  // Pooling counts and gate times lets longer gates weigh more: three rows of 10 s with 12 counts
  // in all give 0.4 per second with sigma sqrt(12) / 30, about 0.12.
  Extended counts = 0, gate = 0;
  for (const CountRow& row : rows) {
    counts += row.counts;
    gate += row.gateS;
  }
  return {static_cast<double>(counts / gate), static_cast<double>(SqrtExtended(counts / (gate * gate)))};
}

// Compares in counts, not rates. For the background 0.4 ± 0.115 per second and a 10 s gate, 4
// counts are expected with a variance of 4 + 1.3, so a row needs 11 counts. With an empty
// background the floor of one count asks for 3.
bool StandsOut(const CountRow& row, Measured background) {
  const Extended expected = Extended(background.value) * row.gateS;
  const Extended spread = Extended(background.sigma) * row.gateS;
  const Extended variance = expected + spread * spread;
  const Extended sigma = SqrtExtended(variance > 1 ? variance : Extended(1));
  return row.counts - expected >= kLeastSignificance * sigma;
}

}  // namespace

Fitted<Flank> ProposeFlank(std::span<const CountRow> rows, double endFactor) {
  assert(std::is_sorted(rows.begin(), rows.end(), [](const CountRow& a, const CountRow& b) { return a.x < b.x; }) &&
         "rows sorted by x");
  assert(endFactor > 1 && "a flank that ends beyond its start");
  const int n = static_cast<int>(rows.size());
  if (n < kFewestBackgroundRows + kFewestFlankRows) return Fitted<Flank>::Failure(FitProblem::TooFewPoints);
  // The background grows by one row with each candidate. Asking for three high rows in succession
  // keeps a single chance outlier from starting the flank.
  for (int first = kFewestBackgroundRows; first + kRowsAboveInARow <= n; ++first) {
    const Measured background = MeanRate(rows.first(first));
    bool above = true;
    for (int k = first; k < first + kRowsAboveInARow && above; ++k) above = StandsOut(rows[k], background);
    if (!above) continue;
    const Extended end = Extended(rows[first].x) * endFactor;
    int last = first;
    while (last + 1 < n && rows[last + 1].x <= end) ++last;
    // The first onset found is final: a flank too short there ends the search instead of moving on
    // to later rows.
    if (last - first + 1 < kFewestFlankRows) return Fitted<Flank>::Failure(FitProblem::FlankTooShort);
    return Fitted<Flank>::Success({first, last});
  }
  return Fitted<Flank>::Failure(FitProblem::NoOnset);
}

Fitted<OnsetFit> FitOnset(std::span<const CountRow> rows, Flank flank) {
  assert(flank.first >= 0 && flank.first <= flank.last && flank.last < static_cast<int>(rows.size()) &&
         "a flank within the rows");
  if (flank.first < kFewestBackgroundRows) return Fitted<OnsetFit>::Failure(FitProblem::TooFewBackgroundPoints);
  if (flank.last - flank.first + 1 < kFewestFlankRows) return Fitted<OnsetFit>::Failure(FitProblem::FlankTooShort);
  // Moving flank.first also changes which rows make up the background.
  const Measured background = MeanRate(rows.first(flank.first));
  const Fitted<LineFit> fitted = FitRateLine(rows.subspan(flank.first, flank.last - flank.first + 1));
  if (!fitted) return Fitted<OnsetFit>::Failure(fitted.Problem());
  const LineFit& line = fitted.Value();
  // A flat or falling line never crosses the background from below.
  if (!(line.slope > 0)) return Fitted<OnsetFit>::Failure(FitProblem::NoOnset);
  const Extended b = line.slope;
  const Extended x0 = (Extended(background.value) - line.intercept) / b;
  // The background adds its variance without a covariance term, because its rows and the flank's
  // are disjoint.
  const Extended variance =
      (Extended(line.interceptSigma) * line.interceptSigma + 2 * x0 * line.covariance +
       x0 * x0 * line.slopeSigma * line.slopeSigma + Extended(background.sigma) * background.sigma) /
      (b * b);
  OnsetFit onset;
  onset.onset = {static_cast<double>(x0), static_cast<double>(SqrtExtended(variance))};
  onset.backgroundRate = background;
  onset.line = line;
  onset.flank = flank;
  return Fitted<OnsetFit>::Success(onset);
}

Fitted<OnsetFit> FitProposedOnset(std::span<const CountRow> rows, double endFactor) {
  const Fitted<Flank> flank = ProposeFlank(rows, endFactor);
  if (!flank) return Fitted<OnsetFit>::Failure(flank.Problem());
  return FitOnset(rows, flank.Value());
}

}  // namespace velmora
