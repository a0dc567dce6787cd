#pragma once
// A measured scan as the evaluations take it (scan_rows.h): its rows as
// counted, the absorber, and a Scan that stands for its settings. The
// Scan's grid (first, step, rows) is only the nearest one to the rows;
// the evaluations read the rows themselves. The current and the gate are
// rounded to the model's grids there; the rows keep their own gates.

#include <string_view>

#include "base/result.h"
#include "lab/import/imported_scan.h"
#include "lab/scan_rows.h"
#include "text/language.h"

namespace velmora {

// The rows, or one line naming the scan and the setting every evaluation
// needs that is unknown: the anode, the crystal, the voltage of an angle
// scan, the crystal's angle of a voltage scan.
Result<ScanRows> RowsOfImportedScan(const ImportedScan& scan, std::string_view name, Language language);

}  // namespace velmora
