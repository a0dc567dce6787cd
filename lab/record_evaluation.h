#pragma once
// The lab room (lab/): what the students do with the spectrometer's
// counter. The counting model and its Poisson sampler (counting_model,
// poisson_sampler), a scan's settings and rows (scan_settings, scan_rows,
// measured_rows.h), the measurement records (measurement_record), a foil's
// transmission from two scans (transmission_scan); the fits (line_fit,
// peak_fit, onset_fit, transmission_edge, on poisson_fit) and the
// evaluations (planck_constant, moseley, lattice_spacing, attenuation_law,
// drawn together here) with their result lines (evaluation_text,
// measurement_text). Readers of other programs' measurement files belong
// here too. It uses base/, text/ and engine/; never render/ or settings/.
//
// The evaluations of measured scans, from the scans to the result: each
// takes what it needs from every scan (scan_extraction.h), shows it as a
// table of rows (one per scan, or per peak of a scan) with sigma, and
// evaluates them (planck_constant.h, moseley.h, lattice_spacing.h,
// attenuation_law.h) into result lines in the chosen language:
//
//   Duane-Hunt       angle scans at three or more voltages: lambda_min of
//                    each, h from lambda_min against 1/U;
//   isochromat       voltage scans at one angle each: U0 and h, per scan;
//   Moseley (lines)  angle scans of two or more anodes: the K-alpha and
//                    K-beta peaks in the orders 1 to 3 as energies; R and
//                    the screening constant of each series, beside the same
//                    fit to the anodes' tabulated energies;
//   Moseley (edges)  angle scans with foils of two or more elements, each
//                    with a scan without foil at the same settings: the K
//                    edges as energies; R and the screening constant,
//                    beside the same fit to the model's edges; measured
//                    scans with an absorber (any element, K or L3 edge)
//                    against an open scan of any steps, interpolated, or
//                    alone; the L3 edges a series of their own;
//   lattice spacing  angle scans with one crystal: the K lines in the
//                    orders 1 to 3 with the anodes' known wavelengths;
//   absorption law   thickness scans: mu/rho per scan beside the model's.
//
// Scans that do not fit the evaluation (a scan of the wrong kind, too few
// points, one anode where Moseley needs several, K lines the voltage does
// not excite or outside the scanned angles, different crystals where one
// is needed, a foil without a scan without it) are refused as a whole,
// with one line that names the scan (its file) and the reason. A method
// that finds nothing in a scan (no peak above the background, no rise) is
// an answer: the row says why, and the evaluation goes on with the rest.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "lab/attenuation_law.h"
#include "lab/evaluation_kind.h"
#include "lab/lattice_spacing.h"
#include "lab/measured_rows.h"
#include "lab/moseley.h"
#include "lab/planck_constant.h"
#include "lab/scan_rows.h"
#include "text/language.h"

namespace velmora {

// A scan under the name its user knows it by, its file's.
struct NamedScan {
  std::string name;
  ScanRows scan;
};

// Which row of an evaluation's table: the scan's place among those given
// and, for scans with several rows (the peaks of an angle scan), the row's
// place among the scan's.
struct RowKey {
  int scan = 0;
  int item = 0;

  friend auto operator<=>(const RowKey&, const RowKey&) = default;
};

// A range the caller chose for a row in place of the proposed one, in the
// scan's units (degrees, kV, mm): a limit's or an onset's flank, a peak's
// range, the range searched for an edge or fitted for the attenuation.
struct RangeChoice {
  RowKey row;
  ScanRange range;
};

// The fewest rows of a scan each evaluation takes: three below the flank
// and three on it for a limit or an onset, a peak's eight, two foil
// thicknesses and one more, two angles and one more for an edge. A
// measured scan (ScanRows::measured) may be a lab's fine scan over one
// line, of six rows, fitted on a flat background; its absorption law fits
// the background too and takes four thicknesses.
int FewestScanRows(EvaluationKind kind, bool measured = false);

struct EvaluationRow {
  RowKey key;
  std::string label;               // what the row is, e.g. "U = 20 kV", "Mo Kα, n = 2"
  std::optional<ScanRange> range;  // where the value was taken from, in the scan's units
  // What was found, with its sigma: lambda_min in pm (Duane-Hunt), a peak's
  // or an edge's angle in degrees, U0 in V (isochromat), mu in 1/m
  // (absorption law); none where nothing was found.
  std::optional<Measured> value;
  std::optional<Measured> energyEv;  // a peak's or an edge's photon energy
  std::string valueText;             // the value with sigma, or why there is none
  std::string line;                  // "<scan>: <label>: <valueText>"
};

// The numbers behind the result lines, of the evaluation that ran.
struct EvaluationNumbers {
  std::optional<DuaneHunt> duaneHunt;
  std::vector<Isochromat> isochromats;  // one per scan with an onset
  // By MoseleySeries: the fit to the measured energies, and the same fit
  // (the same elements and sigmas) to the tabulated ones.
  std::array<std::optional<Moseley>, 4> moseley;
  std::array<std::optional<Moseley>, 4> moseleyTabulated;
  std::optional<LatticeSpacing> latticeSpacing;
  std::vector<AbsorptionLaw> absorptionLaws;  // one per scan with a fit
};

struct EvaluationReport {
  std::vector<EvaluationRow> rows;
  // The result lines, or why there is no result; for per-scan evaluations
  // (isochromat, absorption law) of several scans each line begins with
  // the scan's name.
  std::vector<std::string> resultLines;
  bool hasResult = false;
  EvaluationNumbers numbers;
};

// The report, or one line saying which scan does not fit and why.
Result<EvaluationReport> EvaluateScans(EvaluationKind kind, std::span<const NamedScan> scans,
                                       std::span<const RangeChoice> ranges, Language language);

}  // namespace velmora
