/*
 * Brings recorded counts and the model's expected counts into one row form, so that the same
 * evaluations run on both, and translates between ranges of x and row numbers.
 */
#include "lab/scan_rows.h"

#include <cassert>

#include "base/numerics.h"
#include "lab/counting_model.h"

namespace velmora {

ScanRows RowsOfRecord(const MeasurementRecord& record) {
  ScanRows result{record.scan, {}, false, std::nullopt};
  // One gate time holds for the whole record and is copied into each row.
  const double gateS = record.scan.GateTimeS();
  result.rows.reserve(record.rows.size());
  for (const MeasuredRow& row : record.rows) result.rows.push_back({row.x, static_cast<double>(row.counts), gateS});
  return result;
}

ScanRows ExpectedRowsOf(const Scan& scan) {
  ScanRows result{scan, {}, false, std::nullopt};
  const double gateS = scan.GateTimeS();
  for (const ExpectedRow& row : ExpectScan(scan)) result.rows.push_back({row.x, row.expectedCounts, gateS});
  return result;
}

RowSpan RowsWithin(const std::vector<CountRow>& rows, ScanRange range) {
  // A millionth of the range's width: rows on the grid at either end count
  // as inside however the ends were rounded.
  const Extended tolerance = (Extended(range.to) - range.from) * 1e-6L;
  // From 5 to 7 the tolerance is 0.000002. A reversed range makes it negative and matches no rows.
  const Extended from = range.from - tolerance;
  const Extended to = range.to + tolerance;
  int first = 0;
  const int n = static_cast<int>(rows.size());
  while (first < n && rows[first].x < from) ++first;
  // Both loops stop at the first row that fails, so the rows must ascend in x.
  int last = first;
  while (last < n && rows[last].x <= to) ++last;
  return {first, last - first};
}

ScanRange RangeOfRows(const std::vector<CountRow>& rows, int first, int last) {
  assert(first >= 0 && first <= last && last < static_cast<int>(rows.size()) && "rows of the scan");
  return {rows[first].x, rows[last].x};
}

}  // namespace velmora
