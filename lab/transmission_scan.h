#pragma once
// The transmission of a foil from two counting scans at the same steps,
// one with the foil in the beam and one without:
//   T = R_filter / R_open,   R = N / dt,
// with the standard uncertainty from the counts' Poisson scatter
// (sigma_R = sqrt(N) / dt) by the propagation of independent errors:
//   sigma_T = sqrt(sigma_filter^2 + T^2 sigma_open^2) / R_open.
// A step where the open beam counted nothing has no transmission and is
// left out; one where the filtered beam counted nothing has T = 0 with
// sigma 0, as a count of 0 has sigma 0 in the record.

#include <vector>

#include "lab/counting_model.h"
#include "lab/measured_rows.h"

namespace velmora {

// The two scans' rows step by step (the same x at every step, the same
// count of rows), with their gate times in tenths of a second.
std::vector<ValueRow> TransmissionRows(const std::vector<MeasuredRow>& filtered, int filteredGateTenths,
                                       const std::vector<MeasuredRow>& open, int openGateTenths);

// The model's transmission at the same steps: the ratio of the expected
// count rates.
std::vector<ValueRow> ExpectedTransmission(const std::vector<ExpectedRow>& filtered,
                                           const std::vector<ExpectedRow>& open);

}  // namespace velmora
