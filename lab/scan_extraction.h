#pragma once
// What the evaluations take from single scans: the short-wavelength limit
// of an angle scan, the onset of an isochromat, the anode's K lines in an
// angle scan, the K edge in a foil's transmission, the attenuation in a
// thickness scan. Each comes from a range of the scan, proposed from the
// scan itself and the material records (material_data.h), or given by the
// caller (a window in which the student drags it). Ranges are in the
// scanned quantity's units: degrees, kV or mm.
//
// Angles become wavelengths by Bragg's law with the crystal's lattice
// spacing (bragg_relation.h).

#include <optional>
#include <vector>

#include "lab/attenuation_law.h"
#include "lab/fit_outcome.h"
#include "lab/onset_fit.h"
#include "lab/peak_fit.h"
#include "lab/scan_rows.h"
#include "lab/transmission_edge.h"

namespace velmora {

// The crystal's lattice spacing in pm.
double LatticeSpacingPm(Crystal crystal);

// The tube voltage of a scan's state, in volts.
double ScanVoltageV(const Scan& scan);

// The short-wavelength limit of an angle scan: where the bremsstrahlung
// rises out of the background (onset_fit.h; the flank proposed up to
// kLimitFlankEndFactor times its start's wavelength).
struct LimitExtraction {
  double voltageV = 0;
  std::optional<ScanRange> flank;  // degrees: as proposed or given; none where no flank was found
  Fitted<OnsetFit> fit;            // the limit in pm
};
LimitExtraction ExtractLimit(const ScanRows& angleScan, std::optional<ScanRange> flank = std::nullopt);

// The onset of an isochromat, a voltage scan at one angle: U0 at the
// wavelength the crystal reflects there in first order (the flank proposed
// up to kIsochromatFlankEndFactor times its start's voltage).
struct OnsetExtraction {
  double wavelengthPm = 0;
  std::optional<ScanRange> flank;  // kV
  Fitted<OnsetFit> fit;            // the onset in V
};
OnsetExtraction ExtractOnset(const ScanRows& voltageScan, std::optional<ScanRange> flank = std::nullopt);

enum class KLine { Alpha, Beta };

// A K line of the scan's anode in diffraction order n where the scan shows
// it: the voltage excites the K shell and the line's angle lies within the
// scan's range.
struct ExpectedPeak {
  KLine line = KLine::Alpha;
  int order = 1;
  double energyEv = 0;  // the anode's, from its record
  double wavelengthPm = 0;
  double angleDegrees = 0;  // by Bragg's law with the crystal's spacing
  ScanRange proposed;       // ProposePeakRange around it, clear of the anode's other lines
};

// K-alpha and K-beta in the orders 1 to 3, in that order; none where the
// voltage does not exceed the anode's K excitation voltage.
std::vector<ExpectedPeak> ExpectedPeaks(const Scan& angleScan);

// The same within the angles of the scan's rows, the ranges proposed for
// their mean step (a full scan at 0.2 degrees reaches four steps out on
// each side); a scan narrower than a proposed range (a fine scan over one
// line) is proposed whole.
std::vector<ExpectedPeak> ExpectedPeaks(const ScanRows& angleScan);

struct PeakExtraction {
  ExpectedPeak expected;
  ScanRange range;  // degrees: the proposed one or the one given
  Fitted<PeakFit> fit;
};
PeakExtraction ExtractPeak(const ScanRows& angleScan, const ExpectedPeak& expected,
                           std::optional<ScanRange> range = std::nullopt);

// The foil's K edge in the transmission of two angle scans at the same
// settings, one with the foil and one without (transmission_edge.h),
// searched within kEdgeRangeHalfWidthDegrees of where the foil's record
// puts it (the largest jump of the whole scan may be another edge: an L
// edge of gadolinium) or within the range given.
inline constexpr double kEdgeRangeHalfWidthDegrees = 1.0;

// The angle of the foil's K edge for the crystal, if the crystal reflects
// it in first order; none for foils without an edge.
std::optional<double> ExpectedEdgeDegrees(FilterMaterial material, Crystal crystal);

struct EdgeExtraction {
  ScanRange range;      // degrees
  Fitted<EdgeFit> fit;  // the edge in degrees
};
EdgeExtraction ExtractEdge(const ScanRows& withFoil, const ScanRows& withoutFoil,
                           std::optional<ScanRange> range = std::nullopt);

// An absorber's edge in a measured angle scan (lab/absorber.h): in the
// transmission against an open scan of the same apparatus, whose rate is
// interpolated linearly to the absorber's angles (labs measure the open
// beam with other steps and gate times), or, without one, in the
// absorber's own rates, where the largest rise between neighbours is the
// edge too, leaving out the rows within kLineClearanceDegrees of the
// anode's lines, whose flanks rise more. Searched within
// kEdgeRangeHalfWidthDegrees of the table's edge or within the range given.
inline constexpr double kLineClearanceDegrees = 0.2;

// The angle of the absorber's edge for the crystal in first order, if the
// crystal reflects it.
std::optional<double> ExpectedAbsorberEdgeDegrees(const Absorber& absorber, Crystal crystal);

// openScan may be null: the absorber's scan alone.
EdgeExtraction ExtractAbsorberEdge(const ScanRows& absorberScan, const ScanRows* openScan,
                                   std::optional<ScanRange> range = std::nullopt);

// The attenuation coefficient from a thickness scan at one angle, over the
// whole scan or the range given (mm), with the counter's background
// kBackgroundPerS (counting_model.h) as the rate no foil removes; for a
// measured scan, whose background is the counter's own, fitted beside it.
struct AttenuationExtraction {
  double wavelengthPm = 0;  // first order at the scan's angle
  ScanRange range;          // mm
  Fitted<AttenuationFit> fit;
};
AttenuationExtraction ExtractAttenuation(const ScanRows& thicknessScan, std::optional<ScanRange> range = std::nullopt);

}  // namespace velmora
