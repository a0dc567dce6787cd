#pragma once
// An absorption edge in a transmission: the ratio of a scan with a foil to
// the same scan without it. Towards longer wavelengths (larger angles) a
// foil absorbs more and more, until at its K edge the photons no longer
// ionise the K shell and the transmission jumps up.
//
// The edge lies between the two neighbouring rows with the largest rise,
// measured in its standard deviation sqrt(sigma_i^2 + sigma_i+1^2); it must
// stand 5 sigma out (every pair of neighbours is a candidate, so a
// 3 sigma fluctuation somewhere in a long scan is to be expected). The
// position is the middle of the two rows, and since the model's edges are
// sharp jumps, the edge is anywhere between them with equal likelihood:
// sigma = step / sqrt(12), the standard deviation of a uniform
// distribution over the step. (An edge smeared over several rows, as a
// spectrometer with a wide slit shows, would want a fitted step function;
// the model's edges are sharp.)

#include <span>
#include <vector>

#include "lab/fit_outcome.h"
#include "lab/measured_rows.h"

namespace velmora {

inline constexpr double kEdgeSignificance = 5;

// The transmission T = (N_foil / dt_foil) / (N_open / dt_open) row by row,
// for two scans over the same x, with
//   sigma_T = T sqrt(1/N_foil + 1/N_open),
// each N taken as at least one count (a row without counts behind the foil
// has T = 0 and the uncertainty of a single count). Rows without counts in
// the open scan carry no information and are left out.
std::vector<ValueRow> TransmissionRows(std::span<const CountRow> withFoil, std::span<const CountRow> withoutFoil);

struct EdgeFit {
  Measured position;            // in the rows' x
  double jumpSignificance = 0;  // the largest rise, in its standard deviations
  int below = 0;                // index of the row before the largest rise
};

// Rows sorted by x, at least two.
Fitted<EdgeFit> FindTransmissionEdge(std::span<const ValueRow> rows);

}  // namespace velmora
