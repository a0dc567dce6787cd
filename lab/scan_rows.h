#pragma once
// A counting scan with its rows as the evaluation methods take them
// (measured_rows.h): from a measurement record, from a scan measured on a
// real apparatus (lab/import/imported_scan_rows.h), or the model's
// expected counts at every step of a scan (a noiseless scan, against which
// the evaluations are checked).

#include <optional>
#include <vector>

#include "lab/absorber.h"
#include "lab/measured_rows.h"
#include "lab/measurement_record.h"
#include "lab/scan_settings.h"

namespace velmora {

struct ScanRows {
  Scan scan;
  // x as the scan steps it: degrees, kV, mA or mm; the gate in seconds.
  // The evaluations take their ranges from these rows, not from the
  // scan's grid: a measured scan's steps may be irregular.
  std::vector<CountRow> rows;
  // A scan measured on a real apparatus and read from its file
  // (lab/import/): its background is not the model's, and the evaluations
  // take open scans of other steps for it.
  bool measured = false;
  // The absorber in front of its counter, any element's (none for the
  // model's foils, which the scan's state holds).
  std::optional<Absorber> absorber;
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
