/*
 * Forms the foil's transmission twice, from measured counts with their scatter and from the
 * model's expected rates. Both functions pair rows by index and drop steps without an open rate,
 * each by its own scan, so their results should be matched by x and not by index.
 */
#include "lab/transmission_scan.h"

#include <cassert>

#include "base/extended_math.h"

namespace velmora {

std::vector<ValueRow> TransmissionRows(const std::vector<MeasuredRow>& filtered, int filteredGateTenths,
                                       const std::vector<MeasuredRow>& open, int openGateTenths) {
  assert(filtered.size() == open.size() && "two scans of the same steps");
  std::vector<ValueRow> rows;
  const Extended filteredGateS = Extended(filteredGateTenths) / 10;
  const Extended openGateS = Extended(openGateTenths) / 10;
  for (std::size_t i = 0; i < filtered.size(); ++i) {
    assert(filtered[i].x == open[i].x && "the same step");
    // Without this, rateOpen would be 0 and both divisions by it would fail.
    if (open[i].counts <= 0) continue;
    const Extended rateOpen = Extended(open[i].counts) / openGateS;
    const Extended rateFiltered = Extended(filtered[i].counts) / filteredGateS;
    const Extended t = rateFiltered / rateOpen;
    // sigma_R^2 = N / dt^2
    const Extended varianceFiltered = Extended(filtered[i].counts) / (filteredGateS * filteredGateS);
    const Extended varianceOpen = Extended(open[i].counts) / (openGateS * openGateS);
    // 100 counts over 400, both in 5 s: rates 20 and 80, T = 0.25, variances 4 and 16, sigma =
    // sqrt(4 + 0.0625 * 16) / 80 = 0.028.
    const Extended sigma = SqrtExtended(varianceFiltered + t * t * varianceOpen) / rateOpen;
    rows.push_back({filtered[i].x, static_cast<double>(t), static_cast<double>(sigma)});
  }
  return rows;
}

std::vector<ValueRow> ExpectedTransmission(const std::vector<ExpectedRow>& filtered,
                                           const std::vector<ExpectedRow>& open) {
  assert(filtered.size() == open.size() && "two scans of the same steps");
  std::vector<ValueRow> rows;
  for (std::size_t i = 0; i < filtered.size(); ++i) {
    if (!(open[i].countRatePerS > 0)) continue;
    // The sigma is 0 because expected rates carry no counting scatter.
    rows.push_back(
        {filtered[i].x, static_cast<double>(Extended(filtered[i].countRatePerS) / open[i].countRatePerS), 0});
  }
  return rows;
}

}  // namespace velmora
