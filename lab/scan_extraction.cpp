/*
 * Fits physical quantities to the rows of single scans: the onset of a rise, the position of a
 * peak, an edge or an attenuation. Each extraction settles on a range in the scan's own units,
 * cuts or converts the rows to suit, and hands them to a fitting function. The result carries the
 * range beside the fit, and a failure travels inside Fitted, so the caller can still show where
 * the search was made. Peaks take two calls: ExpectedPeaks lists the lines with proposed ranges,
 * then ExtractPeak fits one of them. No state is kept between calls.
 */
#include "lab/scan_extraction.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/extended_math.h"
#include "base/numerics.h"
#include "engine/anode_table.h"
#include "engine/material_data.h"
#include "lab/bragg_relation.h"
#include "lab/counting_model.h"

namespace velmora {
namespace {

// The highest sine of a Bragg angle AngleForWavelength takes.
constexpr Extended kLargestSine = 0.99L;

// FitOnset on the flank given, or FitProposedOnset; the flank in the
// scan's own x.
struct Onset {
  // Empty only when no range was given and ProposeFlank found none; a given range is kept even if
  // its fit fails.
  std::optional<ScanRange> flank;
  Fitted<OnsetFit> fit;
};
// Both lists must hold the same measurements at the same indices and differ only in x (degrees and
// pm, or kV and V): row numbers found in one are used in the other.
Onset FitOnsetIn(const std::vector<CountRow>& scanRows, const std::vector<CountRow>& fitRows,
                 std::optional<ScanRange> given, double endFactor) {
  if (given) {
    // Flank takes its last row inclusively, so a span starting at row 4 with 3 rows becomes 4 to
    // 6. With no rows the last index would fall before the first, hence the early failure.
    const RowSpan span = RowsWithin(scanRows, *given);
    if (span.count == 0) return {given, Fitted<OnsetFit>::Failure(FitProblem::FlankTooShort)};
    return {given, FitOnset(fitRows, Flank{span.first, span.first + span.count - 1})};
  }
  const Fitted<Flank> proposed = ProposeFlank(fitRows, endFactor);
  if (!proposed) return {std::nullopt, Fitted<OnsetFit>::Failure(proposed.Problem())};
  const Flank flank = proposed.Value();
  // The proposal was found in the converted x; the row numbers lead back to the scan's units for
  // the caller.
  return {RangeOfRows(scanRows, flank.first, flank.last), FitOnset(fitRows, flank)};
}

// The Bragg angle of a wavelength in order n, if the crystal reflects it.
std::optional<double> AngleOf(double wavelengthPm, double spacingPm, int order) {
  // The sine is n * wavelength / (2 * spacing): 150 pm in order 3 at a spacing of 201 pm gives 450
  // / 402 = 1.12, so no reflection. Written as a negated <= so that a NaN is refused as well.
  if (!(order * Extended(wavelengthPm) / (2 * Extended(spacingPm)) <= kLargestSine)) return std::nullopt;
  return AngleForWavelength(wavelengthPm, spacingPm, order);
}

// Every line of the anode as the crystal reflects it: the K lines in the
// orders 1 to 3 and its L lines in first order, for keeping proposed ranges
// clear of them.
std::vector<double> AnodeLineAngles(const AnodeData& anode, double spacingPm) {
  std::vector<double> angles;
  for (int order = 1; order <= 3; ++order) {
    for (double ev : {anode.kAlphaEv, anode.kBetaEv}) {
      if (const auto angle = AngleOf(WavelengthOfEnergyPm(ev), spacingPm, order)) angles.push_back(*angle);
    }
  }
  if (anode.HasLLines()) {
    for (double ev : {anode.lLinesAngle.alphaEv, anode.lLinesAngle.beta1Ev, anode.lLinesAngle.beta2Ev}) {
      if (const auto angle = AngleOf(WavelengthOfEnergyPm(ev), spacingPm, 1)) angles.push_back(*angle);
    }
  }
  return angles;
}

// Takes the end rows as the limits, so the rows must not be empty and must ascend in x.
ScanRange WholeScan(const std::vector<CountRow>& rows) {
  assert(!rows.empty() && "a scan has rows");
  return {rows.front().x, rows.back().x};
}

}  // namespace

double LatticeSpacingPm(Crystal crystal) {
  // Metres to picometres: 2.01e-10 m becomes 201 pm.
  return static_cast<double>(Extended(CrystalDataOf(crystal).latticeSpacingM) * 1e12L);
}

// One voltage position is 100 V, so position 350 is 35000 V.
double ScanVoltageV(const Scan& scan) { return scan.state.voltagePosition * 100.0; }

LimitExtraction ExtractLimit(const ScanRows& angleScan, std::optional<ScanRange> flank) {
  assert(angleScan.scan.settings.kind == ScanKind::Angle && "an angle scan");
  // The onset is fitted over wavelength, while the unconverted rows serve to read and report the
  // flank in degrees.
  const std::vector<CountRow> wavelengths =
      WavelengthRows(angleScan.rows, LatticeSpacingPm(angleScan.scan.state.crystal), 1);
  Onset onset = FitOnsetIn(angleScan.rows, wavelengths, flank, kLimitFlankEndFactor);
  return {ScanVoltageV(angleScan.scan), onset.flank, std::move(onset.fit)};
}

OnsetExtraction ExtractOnset(const ScanRows& voltageScan, std::optional<ScanRange> flank) {
  const Scan& scan = voltageScan.scan;
  assert(scan.settings.kind == ScanKind::Voltage && "a voltage scan");
  // A copy, because the flank is given and reported in kV and the original rows are still needed
  // for that; only the copy goes over to volts.
  std::vector<CountRow> volts = voltageScan.rows;
  for (CountRow& row : volts) row.x = static_cast<double>(Extended(row.x) * 1000);
  const double wavelength = WavelengthAtAngle(scan.angleHundredths / 100.0, LatticeSpacingPm(scan.state.crystal), 1);
  Onset onset = FitOnsetIn(voltageScan.rows, volts, flank, kIsochromatFlankEndFactor);
  return {wavelength, onset.flank, std::move(onset.fit)};
}

namespace {

// The peaks between the angles first and last, their ranges proposed for
// steps of `step`.
std::vector<ExpectedPeak> PeaksBetween(const Scan& angleScan, double first, double last, double step) {
  assert(angleScan.settings.kind == ScanKind::Angle && "an angle scan");
  const AnodeData& anode = AnodeDataOf(angleScan.state.anode);
  std::vector<ExpectedPeak> peaks;
  if (!(ScanVoltageV(angleScan) > anode.kExcitationV)) return peaks;
  const double spacing = LatticeSpacingPm(angleScan.state.crystal);
  // This list also holds the angle of the very peak being proposed, computed from the same
  // numbers, so ProposePeakRange meets its own centre among the others.
  const std::vector<double> others = AnodeLineAngles(anode, spacing);
  for (KLine line : {KLine::Alpha, KLine::Beta}) {
    const double energy = line == KLine::Alpha ? anode.kAlphaEv : anode.kBetaEv;
    const double wavelength = WavelengthOfEnergyPm(energy);
    for (int order = 1; order <= 3; ++order) {
      const std::optional<double> angle = AngleOf(wavelength, spacing, order);
      // Orders the crystal cannot reflect and lines outside the scan are left out singly, so the
      // orders in the result may have gaps.
      if (!angle || *angle < first || *angle > last) continue;
      // A proposal reaching from 6.4 to 8.0 around the line, on a scan from 6.8 to 7.6, is cut to
      // 6.8 to 7.6. If the scan extends past the proposal on either side, the proposal stays as it
      // is.
      PeakRange range = ProposePeakRange(*angle, others, step);
      // A fine scan over the line: all of it.
      if (first >= range.from && last <= range.to) range = {first, last};
      peaks.push_back({line, order, energy, wavelength, *angle, {range.from, range.to}});
    }
  }
  return peaks;
}

}  // namespace

std::vector<ExpectedPeak> ExpectedPeaks(const Scan& angleScan) {
  // Works from the scan's grid alone, before any rows exist; 20 step units are 0.2 degrees.
  return PeaksBetween(angleScan, angleScan.RowValue(0), angleScan.RowValue(angleScan.rows - 1),
                      angleScan.stepUnits / 100.0);
}

std::vector<ExpectedPeak> ExpectedPeaks(const ScanRows& angleScan) {
  const std::vector<CountRow>& rows = angleScan.rows;
  assert(!rows.empty() && "a scan has rows");
  const int n = static_cast<int>(rows.size());
  // The mean over the n - 1 gaps, since measured steps may be irregular: 51 rows from 5.0 to 15.0
  // give 10 / 50 = 0.2. A single row has no gap, and dividing by n - 1 would divide by zero.
  const double step = n > 1 ? static_cast<double>((Extended(rows.back().x) - rows.front().x) / (n - 1)) : 0.0;
  return PeaksBetween(angleScan.scan, rows.front().x, rows.back().x, step);
}

PeakExtraction ExtractPeak(const ScanRows& angleScan, const ExpectedPeak& expected, std::optional<ScanRange> range) {
  const ScanRange used = range.value_or(expected.proposed);
  // A range given the wrong way round (or empty) holds no rows.
  if (!(used.to > used.from)) return {expected, used, Fitted<PeakFit>::Failure(FitProblem::TooFewPoints)};
  return {expected, used, FitPeak(angleScan.rows, PeakRange{used.from, used.to})};
}

std::optional<double> ExpectedEdgeDegrees(FilterMaterial material, Crystal crystal) {
  const double edgeM = FoilDataOf(material).KEdgeWavelengthM();
  // A wavelength of 0 stands for a foil without an edge. It has to be caught here, because 0 would
  // pass the sine check in AngleOf.
  if (edgeM == 0) return std::nullopt;
  return AngleOf(static_cast<double>(Extended(edgeM) * 1e12L), LatticeSpacingPm(crystal), 1);
}

EdgeExtraction ExtractEdge(const ScanRows& withFoil, const ScanRows& withoutFoil, std::optional<ScanRange> range) {
  // Rows are paired by index, and only their number is checked here; that both scans step through
  // the same angles is up to the caller.
  assert(withFoil.rows.size() == withoutFoil.rows.size() && "two scans over the same angles");
  // A given range comes first, then the surroundings of the expected edge; the whole scan remains
  // when neither is there.
  ScanRange used = WholeScan(withFoil.rows);
  if (range) {
    used = *range;
  } else if (const std::optional<double> edge =
                 ExpectedEdgeDegrees(withFoil.scan.state.material, withFoil.scan.state.crystal)) {
    used = {*edge - kEdgeRangeHalfWidthDegrees, *edge + kEdgeRangeHalfWidthDegrees};
  }
  // The span is found in the foil scan and cuts both lists, which keeps the pairs together.
  const RowSpan span = RowsWithin(withFoil.rows, used);
  const std::vector<CountRow> foil(withFoil.rows.begin() + span.first, withFoil.rows.begin() + span.first + span.count);
  const std::vector<CountRow> open(withoutFoil.rows.begin() + span.first,
                                   withoutFoil.rows.begin() + span.first + span.count);
  const std::vector<ValueRow> transmission = TransmissionRows(foil, open);
  // A jump lies between two neighbouring rows, so at least two transmissions are needed.
  if (transmission.size() < 2) return {used, Fitted<EdgeFit>::Failure(FitProblem::TooFewPoints)};
  return {used, FindTransmissionEdge(transmission)};
}

std::optional<double> ExpectedAbsorberEdgeDegrees(const Absorber& absorber, Crystal crystal) {
  const std::optional<double> ev = AbsorberEdgeEv(absorber);
  if (!ev) return std::nullopt;
  return AngleOf(WavelengthOfEnergyPm(*ev), LatticeSpacingPm(crystal), 1);
}

namespace {

// A count's variance in counts per second squared, at least one count's.
Extended RateVariance(const CountRow& row) {
  // The variance of a count is taken as the count itself: 400 counts in 2 s are 200 per second
  // with a variance of 400 / 4 = 100. The floor of one keeps a row without counts from having no
  // uncertainty at all.
  const Extended counts = row.counts > 1 ? Extended(row.counts) : Extended(1);
  return counts / (Extended(row.gateS) * row.gateS);
}

struct InterpolatedRate {
  Extended rate, variance;
};

// The open beam's rate at x, linear between its rows on either side; none
// outside its angles.
std::optional<InterpolatedRate> OpenRateAt(const std::vector<CountRow>& open, double x) {
  // The binary search finds the first row at or above x, so the open scan must ascend in x.
  const auto after = std::lower_bound(open.begin(), open.end(), x, [](const CountRow& r, double v) { return r.x < v; });
  if (after == open.end()) return std::nullopt;
  const auto rateOf = [](const CountRow& r) { return r.counts / Extended(r.gateS); };
  // An exact hit needs no neighbour. It is tested before the check for the first row, which would
  // otherwise turn away an x equal to the scan's lowest angle.
  if (after->x == x) return InterpolatedRate{rateOf(*after), RateVariance(*after)};
  if (after == open.begin()) return std::nullopt;
  const CountRow& below = *(after - 1);
  // The search ensures below.x < x < after->x, so the divisor is positive. For x = 5.05 between
  // 5.0 and 5.2, t is 0.25: the rates weigh 0.75 and 0.25, their variances the squares, 0.5625 and
  // 0.0625.
  const Extended t = (Extended(x) - below.x) / (Extended(after->x) - below.x);
  return InterpolatedRate{(1 - t) * rateOf(below) + t * rateOf(*after),
                          (1 - t) * (1 - t) * RateVariance(below) + t * t * RateVariance(*after)};
}

// The largest rise within runs of rows, a run ending where rows were left
// out.
Fitted<EdgeFit> EdgeInRuns(const std::vector<std::vector<ValueRow>>& runs) {
  // Each run is searched by itself, so the step across a gap never counts as a rise. Failed
  // searches compete too, by the significance their problem reports; the best of them is returned
  // if no run does better.
  std::optional<Fitted<EdgeFit>> best;
  double bestSignificance = 0;
  int offset = 0;
  for (const std::vector<ValueRow>& run : runs) {
    if (run.size() >= 2) {
      Fitted<EdgeFit> found = FindTransmissionEdge(run);
      const double significance = found ? found.Value().jumpSignificance : found.Problem().significance;
      // The first run searched is taken whatever its significance; after that a tie leaves the
      // earlier run in place.
      if (!best || significance > bestSignificance) {
        if (found) {
          EdgeFit edge = found.Value();
          // The fit counts rows within its run, the caller within all rows kept. With runs of 3
          // and 5 rows, row 1 of the second becomes row 4.
          edge.below += offset;
          found = Fitted<EdgeFit>::Success(edge);
        }
        best = found;
        bestSignificance = significance;
      }
    }
    // Runs too short to search count as well, or the later row numbers would be off.
    offset += static_cast<int>(run.size());
  }
  if (!best) return Fitted<EdgeFit>::Failure(FitProblem::TooFewPoints);
  return *best;
}

}  // namespace

EdgeExtraction ExtractAbsorberEdge(const ScanRows& absorberScan, const ScanRows* openScan,
                                   std::optional<ScanRange> range) {
  assert(absorberScan.absorber && "a scan with an absorber");
  const Scan& scan = absorberScan.scan;
  ScanRange used = WholeScan(absorberScan.rows);
  if (range) {
    used = *range;
  } else if (const std::optional<double> edge =
                 ExpectedAbsorberEdgeDegrees(*absorberScan.absorber, scan.state.crystal)) {
    used = {*edge - kEdgeRangeHalfWidthDegrees, *edge + kEdgeRangeHalfWidthDegrees};
  }
  const RowSpan span = RowsWithin(absorberScan.rows, used);
  // Starts with one empty run so that runs.back() is valid from the first row on.
  std::vector<std::vector<ValueRow>> runs(1);
  // Against an open scan the anode's lines stand in both rates and divide out, so no angles need
  // avoiding.
  const std::vector<double> lines =
      openScan ? std::vector<double>{}
               : AnodeLineAngles(AnodeDataOf(scan.state.anode), LatticeSpacingPm(scan.state.crystal));
  for (int i = span.first; i < span.first + span.count; ++i) {
    const CountRow& row = absorberScan.rows[i];
    const Extended rate = row.counts / Extended(row.gateS);
    if (openScan) {
      const std::optional<InterpolatedRate> open = OpenRateAt(openScan->rows, row.x);
      // Without a positive open rate at this angle there is nothing to divide by.
      if (!open || !(open->rate > 0)) continue;
      const Extended t = rate / open->rate;
      // At T = 0 the relative form gives nothing: a single count's share.
      const Extended relative = row.counts > 0 ? RateVariance(row) / (rate * rate) : Extended(0);
      // Relative variances add for a quotient: 100 counts in 1 s against an open 400 per second of
      // variance 400 give t = 0.25 and sigma = 0.25 * sqrt(0.01 + 0.0025) = 0.028. With no counts,
      // sigma is one count's rate over the open rate, 1 / 400 = 0.0025.
      const Extended sigma = row.counts > 0 ? t * SqrtExtended(relative + open->variance / (open->rate * open->rate))
                                            : SqrtExtended(RateVariance(row)) / open->rate;
      runs.back().push_back({row.x, static_cast<double>(t), static_cast<double>(sigma)});
      continue;
    }
    bool nearLine = false;
    for (double line : lines) nearLine = nearLine || std::fabs(line - row.x) <= kLineClearanceDegrees;
    if (nearLine) {
      // Several rows in a row near a line end the run only once, so no empty runs pile up.
      if (!runs.back().empty()) runs.emplace_back();
      continue;
    }
    runs.back().push_back({row.x, static_cast<double>(rate), static_cast<double>(SqrtExtended(RateVariance(row)))});
  }
  return {used, EdgeInRuns(runs)};
}

AttenuationExtraction ExtractAttenuation(const ScanRows& thicknessScan, std::optional<ScanRange> range) {
  const Scan& scan = thicknessScan.scan;
  assert(scan.settings.kind == ScanKind::Thickness && "a thickness scan");
  const ScanRange used = range.value_or(WholeScan(thicknessScan.rows));
  const RowSpan span = RowsWithin(thicknessScan.rows, used);
  std::vector<CountRow> metres(thicknessScan.rows.begin() + span.first,
                               thicknessScan.rows.begin() + span.first + span.count);
  // Millimetres to metres for the fit, on the copy; the range returned stays in mm.
  for (CountRow& row : metres) row.x = static_cast<double>(Extended(row.x) / 1000);
  const double wavelength = WavelengthAtAngle(scan.angleHundredths / 100.0, LatticeSpacingPm(scan.state.crystal), 1);
  // The model's background is a known constant and is passed in; a real counter's is not known and
  // becomes part of the fit.
  return {wavelength, used,
          thicknessScan.measured ? FitAttenuationAndBackground(metres) : FitAttenuation(metres, kBackgroundPerS)};
}

}  // namespace velmora
