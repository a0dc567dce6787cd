#pragma once
// The steps of one sweep as a CSV table for spreadsheets.

#include <string>
#include <string_view>

#include "engine/sweep_result.h"
#include "text/csv_dialect.h"

namespace velmora {

// The header of the table's columns, as the export tool writes it.
inline constexpr std::string_view kCsvHeader =
    "step,axis_value,wavelength_pm,spectrum,transmission,filtered,px,spectrum_py,filter_py,filtered_py";

// Header line and one row per stored step:
//   step,axis_value,wavelength_pm,spectrum,transmission,filtered,px,spectrum_py,filter_py,filtered_py
// The axis value is in degrees, pm or keV; the five values before mapping
// are each written in the shortest form that reads back to the same double
// (0.2, 35, 1.5e-07; FormatShortest); px and the three rows are the stored
// curve points.
std::string CsvTable(const SweepResult& result);

// The rows of the table alone, one line per stored step, each ending in
// "\n", in the dialect given (the table above is the English one's).
std::string CsvRows(const SweepResult& result, const CsvDialect& dialect);

}  // namespace velmora
