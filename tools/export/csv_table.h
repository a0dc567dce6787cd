#pragma once
// The steps of one sweep as a CSV table for spreadsheets.

#include <string>

#include "engine/sweep_result.h"

namespace velmora {

// Header line and one row per stored step:
//   step,axis_value,wavelength_pm,spectrum,transmission,filtered,px,spectrum_py,filter_py,filtered_py
// The axis value is in degrees, pm or keV; the five values before mapping
// are each written in the shortest form that reads back to the same double
// (0.2, 35, 1.5e-07); px and the three rows are the stored curve points.
std::string CsvTable(const SweepResult& result);

}  // namespace velmora
