#pragma once
// A counting scan with its rows as the evaluation methods take them
// (measured_rows.h): from a measurement record, or the model's expected
// counts at every step of a scan (a noiseless scan, against which the
// evaluations are checked).

#include <vector>

#include "lab/measured_rows.h"
#include "lab/measurement_record.h"
#include "lab/scan_settings.h"

namespace velmora {

struct ScanRows {
  Scan scan;
  // x as the scan steps it: degrees, kV, mA or mm; the gate in seconds.
  std::vector<CountRow> rows;
};

ScanRows RowsOfRecord(const MeasurementRecord& record);

// The expected counts mu = m dt of every step (counting_model.h), not whole
// numbers.
ScanRows ExpectedRowsOf(const Scan& scan);

// A range of the scanned quantity, in its units (degrees, kV, mA, mm), both
// ends included.
struct ScanRange {
  double from = 0;
  double to = 0;

  friend bool operator==(const ScanRange&, const ScanRange&) = default;
};

// The rows [first, last] whose x lies within the range (ends read from a
// rounded text count as inside); count 0 for none.
struct RowSpan {
  int first = 0;
  int count = 0;
};
RowSpan RowsWithin(const std::vector<CountRow>& rows, ScanRange range);

// The range from row `first` to row `last`.
ScanRange RangeOfRows(const std::vector<CountRow>& rows, int first, int last);

}  // namespace velmora
