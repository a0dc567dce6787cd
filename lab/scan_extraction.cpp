#include "lab/scan_extraction.h"

#include <cassert>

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
  std::optional<ScanRange> flank;
  Fitted<OnsetFit> fit;
};
Onset FitOnsetIn(const std::vector<CountRow>& scanRows, const std::vector<CountRow>& fitRows,
                 std::optional<ScanRange> given, double endFactor) {
  if (given) {
    const RowSpan span = RowsWithin(scanRows, *given);
    if (span.count == 0) return {given, Fitted<OnsetFit>::Failure(FitProblem::FlankTooShort)};
    return {given, FitOnset(fitRows, Flank{span.first, span.first + span.count - 1})};
  }
  const Fitted<Flank> proposed = ProposeFlank(fitRows, endFactor);
  if (!proposed) return {std::nullopt, Fitted<OnsetFit>::Failure(proposed.Problem())};
  const Flank flank = proposed.Value();
  return {RangeOfRows(scanRows, flank.first, flank.last), FitOnset(fitRows, flank)};
}

// The Bragg angle of a wavelength in order n, if the crystal reflects it.
std::optional<double> AngleOf(double wavelengthPm, double spacingPm, int order) {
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

ScanRange WholeScan(const std::vector<CountRow>& rows) {
  assert(!rows.empty() && "a scan has rows");
  return {rows.front().x, rows.back().x};
}

}  // namespace

double LatticeSpacingPm(Crystal crystal) {
  return static_cast<double>(Extended(CrystalDataOf(crystal).latticeSpacingM) * 1e12L);
}

double ScanVoltageV(const Scan& scan) { return scan.state.voltagePosition * 100.0; }

LimitExtraction ExtractLimit(const ScanRows& angleScan, std::optional<ScanRange> flank) {
  assert(angleScan.scan.settings.kind == ScanKind::Angle && "an angle scan");
  const std::vector<CountRow> wavelengths =
      WavelengthRows(angleScan.rows, LatticeSpacingPm(angleScan.scan.state.crystal), 1);
  Onset onset = FitOnsetIn(angleScan.rows, wavelengths, flank, kLimitFlankEndFactor);
  return {ScanVoltageV(angleScan.scan), onset.flank, std::move(onset.fit)};
}

OnsetExtraction ExtractOnset(const ScanRows& voltageScan, std::optional<ScanRange> flank) {
  const Scan& scan = voltageScan.scan;
  assert(scan.settings.kind == ScanKind::Voltage && "a voltage scan");
  std::vector<CountRow> volts = voltageScan.rows;
  for (CountRow& row : volts) row.x = static_cast<double>(Extended(row.x) * 1000);
  const double wavelength = WavelengthAtAngle(scan.angleHundredths / 100.0, LatticeSpacingPm(scan.state.crystal), 1);
  Onset onset = FitOnsetIn(voltageScan.rows, volts, flank, kIsochromatFlankEndFactor);
  return {wavelength, onset.flank, std::move(onset.fit)};
}

std::vector<ExpectedPeak> ExpectedPeaks(const Scan& angleScan) {
  assert(angleScan.settings.kind == ScanKind::Angle && "an angle scan");
  const AnodeData& anode = AnodeDataOf(angleScan.state.anode);
  std::vector<ExpectedPeak> peaks;
  if (!(ScanVoltageV(angleScan) > anode.kExcitationV)) return peaks;
  const double spacing = LatticeSpacingPm(angleScan.state.crystal);
  const std::vector<double> others = AnodeLineAngles(anode, spacing);
  const double first = angleScan.RowValue(0);
  const double last = angleScan.RowValue(angleScan.rows - 1);
  for (KLine line : {KLine::Alpha, KLine::Beta}) {
    const double energy = line == KLine::Alpha ? anode.kAlphaEv : anode.kBetaEv;
    const double wavelength = WavelengthOfEnergyPm(energy);
    for (int order = 1; order <= 3; ++order) {
      const std::optional<double> angle = AngleOf(wavelength, spacing, order);
      if (!angle || *angle < first || *angle > last) continue;
      const PeakRange range = ProposePeakRange(*angle, others);
      peaks.push_back({line, order, energy, wavelength, *angle, {range.from, range.to}});
    }
  }
  return peaks;
}

PeakExtraction ExtractPeak(const ScanRows& angleScan, const ExpectedPeak& expected, std::optional<ScanRange> range) {
  const ScanRange used = range.value_or(expected.proposed);
  // A range given the wrong way round (or empty) holds no rows.
  if (!(used.to > used.from)) return {expected, used, Fitted<PeakFit>::Failure(FitProblem::TooFewPoints)};
  return {expected, used, FitPeak(angleScan.rows, PeakRange{used.from, used.to})};
}

std::optional<double> ExpectedEdgeDegrees(FilterMaterial material, Crystal crystal) {
  const double edgeM = FoilDataOf(material).KEdgeWavelengthM();
  if (edgeM == 0) return std::nullopt;
  return AngleOf(static_cast<double>(Extended(edgeM) * 1e12L), LatticeSpacingPm(crystal), 1);
}

EdgeExtraction ExtractEdge(const ScanRows& withFoil, const ScanRows& withoutFoil, std::optional<ScanRange> range) {
  assert(withFoil.rows.size() == withoutFoil.rows.size() && "two scans over the same angles");
  ScanRange used = WholeScan(withFoil.rows);
  if (range) {
    used = *range;
  } else if (const std::optional<double> edge =
                 ExpectedEdgeDegrees(withFoil.scan.state.material, withFoil.scan.state.crystal)) {
    used = {*edge - kEdgeRangeHalfWidthDegrees, *edge + kEdgeRangeHalfWidthDegrees};
  }
  const RowSpan span = RowsWithin(withFoil.rows, used);
  const std::vector<CountRow> foil(withFoil.rows.begin() + span.first, withFoil.rows.begin() + span.first + span.count);
  const std::vector<CountRow> open(withoutFoil.rows.begin() + span.first,
                                   withoutFoil.rows.begin() + span.first + span.count);
  const std::vector<ValueRow> transmission = TransmissionRows(foil, open);
  if (transmission.size() < 2) return {used, Fitted<EdgeFit>::Failure(FitProblem::TooFewPoints)};
  return {used, FindTransmissionEdge(transmission)};
}

AttenuationExtraction ExtractAttenuation(const ScanRows& thicknessScan, std::optional<ScanRange> range) {
  const Scan& scan = thicknessScan.scan;
  assert(scan.settings.kind == ScanKind::Thickness && "a thickness scan");
  const ScanRange used = range.value_or(WholeScan(thicknessScan.rows));
  const RowSpan span = RowsWithin(thicknessScan.rows, used);
  std::vector<CountRow> metres(thicknessScan.rows.begin() + span.first,
                               thicknessScan.rows.begin() + span.first + span.count);
  for (CountRow& row : metres) row.x = static_cast<double>(Extended(row.x) / 1000);
  const double wavelength = WavelengthAtAngle(scan.angleHundredths / 100.0, LatticeSpacingPm(scan.state.crystal), 1);
  return {wavelength, used, FitAttenuation(metres, kBackgroundPerS)};
}

}  // namespace velmora
