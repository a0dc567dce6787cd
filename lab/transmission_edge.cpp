/*
 * Divides two counting scans into a transmission with uncertainties, then searches such rows for
 * the most significant rise between neighbours. TransmissionRows gives the rows it keeps a
 * positive sigma, which FindTransmissionEdge needs as it divides by it.
 */
#include "lab/transmission_edge.h"

#include <algorithm>
#include <cassert>

#include "base/extended_math.h"

namespace velmora {
namespace {

// 1 / sqrt(12): the standard deviation of a uniform distribution of unit
// width.
constexpr Extended kUniformSigmaPerWidth = 0.288675134594812882254574390250978727L;

// Keeps 1/N finite and at most 1: a count of 0 is taken as 1.
Extended AtLeastOne(double counts) { return counts > 1 ? Extended(counts) : Extended(1); }

}  // namespace

std::vector<ValueRow> TransmissionRows(std::span<const CountRow> withFoil, std::span<const CountRow> withoutFoil) {
  assert(withFoil.size() == withoutFoil.size() && "two scans over the same rows");
  std::vector<ValueRow> rows;
  rows.reserve(withFoil.size());
  for (std::size_t i = 0; i < withFoil.size(); ++i) {
    const CountRow& foil = withFoil[i];
    const CountRow& open = withoutFoil[i];
    assert(foil.x == open.x && foil.gateS > 0 && open.gateS > 0 && "two scans over the same rows");
    // Avoids a division by zero below. The result can be shorter than the scans, so its indices
    // need not match theirs.
    if (!(open.counts > 0)) continue;
    const Extended t = (foil.counts / Extended(foil.gateS)) / (open.counts / Extended(open.gateS));
    const Extended foilShare = 1 / AtLeastOne(foil.counts);
    const Extended openShare = 1 / AtLeastOne(open.counts);
    // At T = 0 the relative form gives nothing: the single count's share
    // of the open rate instead.
    const Extended sigma = foil.counts > 0 ? t * SqrtExtended(foilShare + openShare)
                                           : (1 / Extended(foil.gateS)) / (open.counts / Extended(open.gateS));
    rows.push_back({foil.x, static_cast<double>(t), static_cast<double>(sigma)});
  }
  return rows;
}

Fitted<EdgeFit> FindTransmissionEdge(std::span<const ValueRow> rows) {
  assert(std::is_sorted(rows.begin(), rows.end(), [](const ValueRow& a, const ValueRow& b) { return a.x < b.x; }) &&
         "rows sorted by x");
  if (rows.size() < 2) return Fitted<EdgeFit>::Failure(FitProblem::TooFewPoints);
  std::size_t best = 0;
  Extended bestSignificance = 0;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    assert(rows[i].sigma > 0 && rows[i + 1].sigma > 0 && "rows with a positive uncertainty");
    const Extended rise = Extended(rows[i + 1].value) - rows[i].value;
    const Extended spread =
        SqrtExtended(Extended(rows[i].sigma) * rows[i].sigma + Extended(rows[i + 1].sigma) * rows[i + 1].sigma);
    const Extended significance = rise / spread;
    // The first pair is taken whatever its sign, so a purely falling curve reports its real,
    // negative maximum. On a tie the earlier pair stays.
    if (i == 0 || significance > bestSignificance) {
      best = i;
      bestSignificance = significance;
    }
  }
  // Exactly 5 passes; the negated test also turns away a NaN. The failure carries the best value
  // found.
  if (!(bestSignificance >= kEdgeSignificance)) {
    return Fitted<EdgeFit>::Failure(FitProblem::NoEdge, static_cast<double>(bestSignificance));
  }
  const Extended low = rows[best].x, high = rows[best + 1].x;
  EdgeFit edge;
  // Rows at 7.0 and 7.2 give 7.1 with sigma 0.2 * 0.2887 = 0.058. A row left out between them
  // widens the interval and so the sigma.
  edge.position = {static_cast<double>((low + high) / 2), static_cast<double>((high - low) * kUniformSigmaPerWidth)};
  edge.jumpSignificance = static_cast<double>(bestSignificance);
  edge.below = static_cast<int>(best);
  return Fitted<EdgeFit>::Success(edge);
}

}  // namespace velmora
