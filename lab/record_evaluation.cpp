/*
 * Turns a set of named scans into a table of rows and result lines, by one report function per
 * evaluation. EvaluateScans first checks the kind and the number of rows of every scan, and the
 * report functions rely on that: they read first and last rows and the first scan without testing.
 * A scan that does not suit the evaluation ends the call with a failure text. A value that cannot
 * be extracted becomes a row with its reason, and the loop goes on. The values found are collected
 * as points for one common fit, or evaluated scan by scan for the isochromat and the absorption
 * law.
 */
#include "lab/record_evaluation.h"

#include <algorithm>
#include <set>

#include "base/numerics.h"
#include "engine/absorption.h"
#include "engine/material_data.h"
#include "lab/bragg_relation.h"
#include "lab/element_data.h"
#include "lab/evaluation_text.h"
#include "lab/physical_constants.h"
#include "lab/scan_extraction.h"

namespace velmora {
namespace {

using Report = Result<EvaluationReport>;

// The range the caller chose for the row; the last choice counts.
std::optional<ScanRange> ChosenRange(std::span<const RangeChoice> ranges, RowKey key) {
  std::optional<ScanRange> chosen;
  for (const RangeChoice& choice : ranges) {
    // No break here: a later choice for the same row overwrites an earlier one. Without any match
    // the result stays empty, and the extraction gets no chosen range.
    if (choice.row == key) chosen = choice.range;
  }
  return chosen;
}

// Used where a refusal concerns the whole set, such as too few voltages, so that no single scan
// can be named.
std::string JoinedNames(std::span<const NamedScan> scans) {
  std::string names;
  for (const NamedScan& s : scans) {
    if (!names.empty()) names += ", ";
    names += s.name;
  }
  return names;
}

// A NamedScan holds the ScanRows, which hold the Scan with its settings and control state; hence
// the repeated scan.scan in the functions below.
ScanKind KindOf(const NamedScan& s) { return s.scan.scan.settings.kind; }

// Every scan of the kind the evaluation takes, with enough rows.
Result<void> CheckKindsAndRows(EvaluationKind kind, std::span<const NamedScan> scans, Language language) {
  // The reports depend on this: they read scans[0] or the first element of a set filled from the
  // scans, which needs at least one scan.
  if (scans.empty()) return Result<void>::Failure(NoRecordsText(language));
  // Duane-Hunt, both Moseley evaluations and the lattice spacing share the last branch. A new
  // evaluation kind would be taken as one of angle scans too unless it gets a branch of its own.
  const ScanKind wanted = kind == EvaluationKind::Isochromat      ? ScanKind::Voltage
                          : kind == EvaluationKind::AbsorptionLaw ? ScanKind::Thickness
                                                                  : ScanKind::Angle;
  for (const NamedScan& s : scans) {
    if (KindOf(s) != wanted) return Result<void>::Failure(WrongScanKindText(s.name, KindOf(s), kind, language));
    const int rows = static_cast<int>(s.scan.rows.size());
    // Asked for each scan, since measured and simulated scans may be mixed in one call: for the
    // lattice spacing a measured scan passes with 6 rows where a simulated one needs 8.
    const int fewest = FewestScanRows(kind, s.scan.measured);
    // The smallest minimum is 3, so once this has passed, front(), back() and the third row exist
    // in every scan.
    if (rows < fewest) return Result<void>::Failure(TooFewRowsText(s.name, rows, kind, fewest, language));
  }
  return Result<void>::Success();
}

// The scan shows lines of its anode: the voltage excites them, and one of
// them lies within the scanned angles.
Result<void> CheckLinesShown(const NamedScan& s, Language language) {
  const Scan& scan = s.scan.scan;
  const AnodeData& anode = AnodeDataOf(scan.state.anode);
  // Negated rather than written as <=, so that the voltage must really exceed the excitation
  // voltage: one exactly equal to it is refused.
  if (!(ScanVoltageV(scan) > anode.kExcitationV)) {
    return Result<void>::Failure(
        LinesNotExcitedText(s.name, ScanVoltageV(scan), anode.symbol, anode.kExcitationV, language));
  }
  if (ExpectedPeaks(s.scan).empty()) {
    return Result<void>::Failure(
        NoLineInScanText(s.name, anode.symbol, s.scan.rows.front().x, s.scan.rows.back().x, language));
  }
  return Result<void>::Success();
}

// Builds the row of a value that was found. The energy starts empty; callers that show one set it
// afterwards.
EvaluationRow FoundRow(const std::string& name, RowKey key, std::string label, std::optional<ScanRange> range,
                       Measured value, std::string valueText) {
  // The last two members of the row, its value text and its still empty line, are filled in order;
  // label and valueText are moved from here, so the next statement has to read them from the row
  // and not from the parameters.
  EvaluationRow row{key, std::move(label), range, value, std::nullopt, std::move(valueText), {}};
  row.line = TableRowLine(name, row.label, row.valueText);
  return row;
}

// The counterpart of FoundRow for a failed extraction: no value, and the reason in place of the
// value text, so the line keeps the same form. The range is kept, as it tells where the value was
// looked for.
EvaluationRow MissingRow(const std::string& name, RowKey key, std::string label, std::optional<ScanRange> range,
                         FitFailure failure, Language language) {
  EvaluationRow row{key, std::move(label), range, std::nullopt, std::nullopt, FitProblemText(failure, language), {}};
  row.line = TableRowLine(name, row.label, row.valueText);
  return row;
}

// Each line gets the prefix, not just the first, so that lines of several scans can be told apart.
// An empty prefix adds no colon either.
void AddLines(EvaluationReport& report, const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& line : lines) report.resultLines.push_back(prefix.empty() ? line : prefix + ": " + line);
}

// The fewest rows below a limit or an onset, for its background.
constexpr int kBackgroundRows = 3;

// Where the scan's limit or onset is to be found: after three rows and
// before the last.
bool WithinScanAfterBackground(double x, const std::vector<CountRow>& rows) {
  // Needs at least three rows, in ascending x. Both comparisons are strict: with rows at 5, 6, 7,
  // ... 20 a position of 7 is refused, 7.1 is accepted, and 20 is refused because no row lies
  // beyond it.
  return x > rows[kBackgroundRows - 1].x && x < rows.back().x;
}

// The scan holds its short-wavelength limit hc/(eU), with a background
// before it: a scan that begins above the limit finds the first line's
// rise instead.
Result<void> CheckLimitInScan(const NamedScan& s, Language language) {
  const Scan& scan = s.scan.scan;
  const double voltage = ScanVoltageV(scan);
  // The constant is in pm times V, so dividing by volts gives picometres: at 30 kV about 1 239 842
  // / 30 000 = 41.3 pm.
  const double limitPm = static_cast<double>(kExactHcOverEPmV / voltage);
  // The Bragg relation in first order needs a wavelength no longer than twice the spacing; the
  // 0.99 below keeps a little away from that end. For a spacing of 200 pm the bound is 396 pm.
  const double spacing = LatticeSpacingPm(scan.state.crystal);
  // (The limit lies below 124 pm, 10 kV's, which every crystal reflects.)
  const double limitDegrees = limitPm <= 0.99 * 2 * spacing ? AngleForWavelength(limitPm, spacing, 1) : 90.0;
  // A limit that the crystal cannot reflect arrives here as 90 degrees, which the test refuses for
  // a scan that ends at or before 90, and which the refusal text then shows.
  const std::vector<CountRow>& rows = s.scan.rows;
  if (WithinScanAfterBackground(limitDegrees, rows)) return Result<void>::Success();
  return Result<void>::Failure(
      LimitOutsideScanText(s.name, voltage, limitDegrees, rows.front().x, rows.back().x, language));
}

// The isochromat's onset hc/(e lambda) lies within the voltages scanned,
// with a background before it.
Result<void> CheckOnsetInScan(const NamedScan& s, Language language) {
  const Scan& scan = s.scan.scan;
  // The fixed angle is stored in hundredths of a degree; dividing by 100.0 and not by 100 keeps
  // the fraction, so 1234 gives 12.34 degrees.
  const double wavelength = WavelengthAtAngle(scan.angleHundredths / 100.0, LatticeSpacingPm(scan.state.crystal), 1);
  const double onsetV = static_cast<double>(kExactHcOverEPmV / wavelength);
  const std::vector<CountRow>& rows = s.scan.rows;
  // The rows of a voltage scan are in kV and the onset is in V. A wavelength of 62 pm gives an
  // onset of about 20 000 V, compared as 20. The refusal text converts the other way, from the
  // rows to volts.
  if (WithinScanAfterBackground(onsetV / 1000, rows)) return Result<void>::Success();
  return Result<void>::Failure(
      OnsetOutsideScanText(s.name, wavelength, onsetV, rows.front().x * 1000, rows.back().x * 1000, language));
}

// Extracts the short-wavelength limit of each scan and fits all of them together. The refusals
// come first, for the whole set, so no table is begun for scans that will be turned down.
Report DuaneHuntReport(std::span<const NamedScan> scans, std::span<const RangeChoice> ranges, Language language) {
  // A set of switch positions, so that repeated scans at one voltage count once: positions for 20,
  // 25 and 25 kV make two voltages, and the evaluation is refused.
  std::set<int> voltages;
  for (const NamedScan& s : scans) {
    if (const Result<void> inScan = CheckLimitInScan(s, language); !inScan) return Report::Failure(inScan.Error());
    voltages.insert(s.scan.scan.state.voltagePosition);
  }
  if (voltages.size() < 3) {
    return Report::Failure(TooFewVoltagesText(JoinedNames(scans), static_cast<int>(voltages.size()), language));
  }
  EvaluationReport report;
  std::vector<LimitPoint> limits;
  for (int i = 0; i < static_cast<int>(scans.size()); ++i) {
    const NamedScan& s = scans[i];
    // The scan's index in the span is also its place in the key, so a range chosen by the caller
    // finds its row only while the order of the scans stays the same. A limit gives one row per
    // scan, hence item 0.
    const RowKey key{i, 0};
    const LimitExtraction limit = ExtractLimit(s.scan, ChosenRange(ranges, key));
    const std::string label = LimitLabel(limit.voltageV, language);
    if (!limit.fit) {
      // The scan drops out of the fit but keeps its row. The three voltages were counted before
      // the extraction, so fewer than three points can be left for the fit.
      report.rows.push_back(MissingRow(s.name, key, label, limit.flank, limit.fit.Problem(), language));
      continue;
    }
    const Measured wavelength = limit.fit.Value().onset;
    limits.push_back({limit.voltageV, wavelength});
    report.rows.push_back(FoundRow(s.name, key, label, limit.flank, wavelength, LimitValue(wavelength, language)));
  }
  const Fitted<DuaneHunt> result = EvaluateDuaneHunt(limits);
  // A failed fit is still a successful report: the rows are kept, hasResult is false, and the
  // reason takes the place of the result lines.
  report.hasResult = result.Ok();
  if (result) report.numbers.duaneHunt = result.Value();
  report.resultLines = result ? DuaneHuntLines(result.Value(), language)
                              : std::vector<std::string>{NoResultText(result.Problem(), language)};
  return Report::Success(std::move(report));
}

// Evaluates every scan for itself, so no minimum number of different angles is asked for. One scan
// with an onset is enough for hasResult; the others report why they have none.
Report IsochromatReport(std::span<const NamedScan> scans, std::span<const RangeChoice> ranges, Language language) {
  for (const NamedScan& s : scans) {
    if (const Result<void> inScan = CheckOnsetInScan(s, language); !inScan) return Report::Failure(inScan.Error());
  }
  EvaluationReport report;
  for (int i = 0; i < static_cast<int>(scans.size()); ++i) {
    const NamedScan& s = scans[i];
    const RowKey key{i, 0};
    const OnsetExtraction onset = ExtractOnset(s.scan, ChosenRange(ranges, key));
    const std::string label = OnsetLabel(onset.wavelengthPm, language);
    // The name is needed only to tell several scans apart; for a single scan the lines stay bare.
    const std::string prefix = scans.size() > 1 ? s.name : std::string();
    if (!onset.fit) {
      report.rows.push_back(MissingRow(s.name, key, label, onset.flank, onset.fit.Problem(), language));
      // The reason goes into the result lines as well as into the row, because each scan has its
      // own result here and would otherwise be absent from them.
      AddLines(report, {NoResultText(onset.fit.Problem(), language)}, prefix);
      continue;
    }
    const Measured u0 = onset.fit.Value().onset;
    report.rows.push_back(FoundRow(s.name, key, label, onset.flank, u0, OnsetValue(u0, language)));
    const Isochromat isochromat = EvaluateIsochromat(u0, onset.wavelengthPm);
    report.numbers.isochromats.push_back(isochromat);
    AddLines(report, IsochromatLines(isochromat, language), prefix);
    report.hasResult = true;
  }
  return Report::Success(std::move(report));
}

// A K line found in a scan: its angle, and the energy that angle gives.
struct FoundPeak {
  // Points into the vector of expected peaks given to PeakRows and owns nothing. That vector must
  // outlive the found peaks and must not be resized, which is why the callers hold it in a named
  // local through their loop.
  const ExpectedPeak* expected;
  Measured angleDegrees;
  Measured energyEv;
};

// The rows of every expected peak of the scan; the peaks found.
std::vector<FoundPeak> PeakRows(const NamedScan& s, int scanIndex, const std::vector<ExpectedPeak>& expected,
                                std::span<const RangeChoice> ranges, bool withEnergy, Language language,
                                EvaluationReport& report) {
  std::vector<FoundPeak> found;
  const double spacing = LatticeSpacingPm(s.scan.scan.state.crystal);
  const std::string_view symbol = AnodeDataOf(s.scan.scan.state.anode).symbol;
  for (int j = 0; j < static_cast<int>(expected.size()); ++j) {
    const ExpectedPeak& peak = expected[j];
    // The item is the peak's place among the expected ones, not among those found: if the first
    // peak is missing, the second still has item 1, and range choices stay with their rows.
    const RowKey key{scanIndex, j};
    const PeakExtraction extraction = ExtractPeak(s.scan, peak, ChosenRange(ranges, key));
    const std::string label = PeakLabel(symbol, peak.line == KLine::Beta, peak.order, language);
    if (!extraction.fit) {
      report.rows.push_back(MissingRow(s.name, key, label, extraction.range, extraction.fit.Problem(), language));
      continue;
    }
    const Measured angle{extraction.fit.Value().centre, extraction.fit.Value().centreSigma};
    // The order is taken out here, so a line seen in first and in second order gives about the
    // same energy although its angles differ. It is computed even without withEnergy, which
    // governs only the row and its text.
    const Measured energy = PhotonEnergyEv(WavelengthAtAngle(angle, spacing, peak.order));
    EvaluationRow row = FoundRow(s.name, key, label, extraction.range, angle,
                                 AngleValue(angle, withEnergy ? &energy : nullptr, language));
    if (withEnergy) row.energyEv = energy;
    report.rows.push_back(std::move(row));
    found.push_back({&peak, angle, energy});
  }
  return found;
}

// The Moseley fit of the points and, beside it, the same fit with the
// tabulated energies; or why there is none.
void AddMoseley(EvaluationReport& report, const std::vector<MoseleyPoint>& points,
                const std::vector<MoseleyPoint>& tabulatedPoints, MoseleySeries series, Language language) {
  // Adds one series to the report. It can be called for several series in turn, since it only
  // appends lines and sets its own entries.
  const Fitted<Moseley> measured = EvaluateMoseley(points, series);
  // Without a measured fit there is nothing to compare, so the tabulated one is not tried.
  // hasResult is left untouched, so a failed K-beta series does not cancel a K-alpha result.
  if (!measured) {
    report.resultLines.push_back(SeriesNoResultText(series, measured.Problem(), language));
    return;
  }
  const Fitted<Moseley> tabulated = EvaluateMoseley(tabulatedPoints, series);
  // A null pointer stands for a failed comparison fit; the measured result is reported without it.
  // The pointer leads to a local and is valid only during this call.
  AddLines(report, MoseleyLines(measured.Value(), language, tabulated ? &tabulated.Value() : nullptr), "");
  report.hasResult = true;
  // The value of the enumerator is the index into the array, which has four places; a further
  // series needs a larger array.
  report.numbers.moseley[static_cast<int>(series)] = measured.Value();
  if (tabulated) report.numbers.moseleyTabulated[static_cast<int>(series)] = tabulated.Value();
}

Report MoseleyLinesReport(std::span<const NamedScan> scans, std::span<const RangeChoice> ranges, Language language) {
  // Counts different anodes, not scans: the energies of one anode alone give a single atomic
  // number and no slope over Z.
  std::set<Anode> anodes;
  for (const NamedScan& s : scans) {
    if (const Result<void> shown = CheckLinesShown(s, language); !shown) return Report::Failure(shown.Error());
    anodes.insert(s.scan.scan.state.anode);
  }
  if (anodes.size() < 2) {
    // begin() is valid because at least one scan was given; with fewer than two anodes the set
    // holds exactly this one.
    return Report::Failure(OneAnodeText(JoinedNames(scans), AnodeDataOf(*anodes.begin()).symbol, language));
  }
  EvaluationReport report;
  std::vector<MoseleyPoint> points[2], tabulated[2];  // K-alpha, K-beta
  for (int i = 0; i < static_cast<int>(scans.size()); ++i) {
    // Must stay a named local: the found peaks in the loop below hold pointers into it.
    const std::vector<ExpectedPeak> expected = ExpectedPeaks(scans[i].scan);
    const int z = AnodeDataOf(scans[i].scan.scan.state.anode).atomicNumber;
    for (const FoundPeak& peak : PeakRows(scans[i], i, expected, ranges, true, language, report)) {
      // Index 0 is K-alpha and 1 is K-beta, as in the two calls of AddMoseley below. All orders of
      // a line go into the same series, as each gives the same photon energy.
      const int series = peak.expected->line == KLine::Alpha ? 0 : 1;
      points[series].push_back({z, peak.energyEv});
      // The tabulated energy gets the sigma of the measured one, and only for peaks that were
      // found. Both fits thus use the same elements and weights, and a difference between them
      // comes from the energies alone.
      tabulated[series].push_back({z, {peak.expected->energyEv, peak.energyEv.sigma}});
    }
  }
  AddMoseley(report, points[0], tabulated[0], MoseleySeries::KAlpha, language);
  AddMoseley(report, points[1], tabulated[1], MoseleySeries::KBeta, language);
  // Added once after both series, and only if at least one of them gave a result.
  if (report.hasResult) report.resultLines.push_back(MoseleyLawNote(language));
  return Report::Success(std::move(report));
}

// The scan without the foil for a scan with it: the same apparatus and the
// same steps, the filter off.
bool SameStepsWithoutFoil(const Scan& foil, const Scan& open) {
  // Start, step and number of rows must agree, so that row k of both scans lies at the same angle;
  // gate time and dead time must agree so that the counts compare directly. A scan with the filter
  // on cannot match itself, since the open one must have it off.
  return !open.state.filterOn && open.state.anode == foil.state.anode && open.state.crystal == foil.state.crystal &&
         open.state.voltagePosition == foil.state.voltagePosition &&
         open.state.currentPosition == foil.state.currentPosition && open.firstUnits == foil.firstUnits &&
         open.stepUnits == foil.stepUnits && open.rows == foil.rows && open.gateTenths == foil.gateTenths &&
         open.settings.deadTime == foil.settings.deadTime;
}

// The model's K edge of a foil in eV.
double ModelEdgeEv(FilterMaterial material) {
  // Metres times 1e12 are picometres, and hc/e over picometres gives the energy in eV: 62 pm make
  // about 20 000 eV. A foil whose edge wavelength is 0 must be sorted out before the call, as it
  // would be a divisor of zero.
  return static_cast<double>(kExactHcOverEPmV / (Extended(FoilDataOf(material).KEdgeWavelengthM()) * 1e12L));
}

// The scan of the open beam for a measured scan with an absorber: the
// same anode, crystal and voltage, no absorber or foil, its angles
// reaching the absorber's edge; its steps and gate time may differ.
bool OpenBeamFor(const ScanRows& absorber, const ScanRows& open, double edgeDegrees) {
  const ControlState& a = absorber.scan.state;
  const ControlState& o = open.scan.state;
  // Compares addresses, so both arguments must be references to elements of the same span, not
  // copies. The edge may lie exactly on the first or the last row.
  return &absorber != &open && !open.absorber && !o.filterOn && open.scan.settings.kind == ScanKind::Angle &&
         o.anode == a.anode && o.crystal == a.crystal && o.voltagePosition == a.voltagePosition && !open.rows.empty() &&
         open.rows.front().x <= edgeDegrees && open.rows.back().x >= edgeDegrees;
}

// Refuses an absorber's edge that the scan cannot show: one the crystal
// does not reflect, one outside the scanned angles, one above the photons
// the tube's voltage makes.
Result<void> CheckAbsorberEdge(const NamedScan& s, Language language) {
  const ScanRows& rows = s.scan;
  // Only for scans with an absorber, whose edge energy must be known: both optionals are read
  // without a test.
  const Absorber& absorber = *rows.absorber;
  const ElementData& element = ElementOf(absorber.atomicNumber);
  const bool l3 = absorber.edge == AbsorberEdge::L3;
  const double edgeEv = *AbsorberEdgeEv(absorber);
  const Crystal crystal = rows.scan.state.crystal;
  const std::optional<double> angle = ExpectedAbsorberEdgeDegrees(absorber, crystal);
  // Must come before the range test, which reads the angle. The text gives the longest wavelength
  // accepted, 0.99 times twice the spacing.
  if (!angle) {
    return Result<void>::Failure(EdgeBeyondCrystalText(s.name, element.symbol, l3, WavelengthOfEnergyPm(edgeEv),
                                                       CrystalDataOf(crystal).name,
                                                       0.99 * 2 * LatticeSpacingPm(crystal), language));
  }
  const double from = rows.rows.front().x, to = rows.rows.back().x;
  if (*angle < from || *angle > to) {
    return Result<void>::Failure(AbsorberEdgeOutsideScanText(s.name, element.symbol, l3, *angle, from, to, language));
  }
  // Volts and eV compare directly, since an electron accelerated by U volts can give a photon of
  // at most U eV. At equality the edge would lie right at the end of the spectrum, so the voltage
  // must be higher.
  if (!(ScanVoltageV(rows.scan) > edgeEv)) {
    return Result<void>::Failure(
        AbsorberEdgeNotReachedText(s.name, ScanVoltageV(rows.scan), element.symbol, l3, edgeEv, language));
  }
  return Result<void>::Success();
}

// Handles simulated foils and measured absorbers side by side. A first pass checks each such scan
// and finds its open scan, a second extracts the edges; a refusal therefore comes before any row
// is made.
Report MoseleyEdgesReport(std::span<const NamedScan> scans, std::span<const RangeChoice> ranges, Language language) {
  std::vector<int> foilScans;
  for (int i = 0; i < static_cast<int>(scans.size()); ++i) {
    // Scans with neither foil nor absorber get no row and serve only as open beams for the others.
    if (scans[i].scan.scan.state.filterOn || scans[i].scan.absorber) foilScans.push_back(i);
  }
  if (foilScans.empty()) return Report::Failure(NoFoilScanText(JoinedNames(scans), language));
  // The open scan of each: of the same steps for a simulated foil, or any
  // for a measured absorber (-1: its own rates).
  std::vector<int> openScanOf(scans.size(), -1);
  // Atomic numbers of foils and absorbers together, over K and L3 edges alike: a K edge of one
  // element and an L3 edge of another count as two, though each lands in a series of its own.
  std::set<int> elements;
  std::string foilNames;
  for (int i : foilScans) {
    const NamedScan& s = scans[i];
    const Scan& scan = s.scan.scan;
    if (s.scan.absorber) {
      if (const Result<void> shown = CheckAbsorberEdge(s, language); !shown) return Report::Failure(shown.Error());
      const double edge = *ExpectedAbsorberEdgeDegrees(*s.scan.absorber, scan.state.crystal);
      // Stops at the first match, so the order of the scans decides when several open beams would
      // do. Finding none is no refusal here: the entry stays -1, and the absorber is evaluated
      // from its own rates.
      for (int j = 0; j < static_cast<int>(scans.size()) && openScanOf[i] < 0; ++j) {
        if (OpenBeamFor(s.scan, scans[j].scan, edge)) openScanOf[i] = j;
      }
      elements.insert(s.scan.absorber->atomicNumber);
      foilNames += (foilNames.empty() ? "" : ", ") + s.name;
      continue;
    }
    const FoilData& foil = FoilDataOf(scan.state.material);
    // A wavelength of 0 marks a foil without a K edge. The test has to precede ModelEdgeEv, which
    // divides by this wavelength.
    if (foil.KEdgeWavelengthM() == 0) return Report::Failure(FoilWithoutEdgeText(s.name, foil.symbol, language));
    const std::optional<double> edge = ExpectedEdgeDegrees(scan.state.material, scan.state.crystal);
    const double from = s.scan.rows.front().x;
    const double to = s.scan.rows.back().x;
    // The empty case is tested first, since the comparisons read the value. An edge that the
    // crystal does not reflect is reported as 90 degrees.
    if (!edge || *edge < from || *edge > to) {
      return Report::Failure(EdgeOutsideScanText(s.name, foil.symbol, edge.value_or(90), from, to, language));
    }
    if (!(ScanVoltageV(scan) > ModelEdgeEv(scan.state.material))) {
      return Report::Failure(
          EdgeNotReachedText(s.name, ScanVoltageV(scan), foil.symbol, ModelEdgeEv(scan.state.material), language));
    }
    for (int j = 0; j < static_cast<int>(scans.size()) && openScanOf[i] < 0; ++j) {
      if (!scans[j].scan.measured && SameStepsWithoutFoil(scan, scans[j].scan.scan)) openScanOf[i] = j;
    }
    // Unlike an absorber, a simulated foil cannot do without its open scan. The second pass relies
    // on this refusal when it dereferences the open scan for ExtractEdge.
    if (openScanOf[i] < 0) return Report::Failure(NoOpenScanText(s.name, language));
    elements.insert(foil.atomicNumber);
    foilNames += (foilNames.empty() ? "" : ", ") + s.name;
  }
  if (elements.size() < 2) {
    // With fewer than two elements all the scans collected show the same one, so the first can
    // name it for the whole set.
    const NamedScan& first = scans[foilScans[0]];
    const std::string_view symbol = first.scan.absorber ? ElementOf(first.scan.absorber->atomicNumber).symbol
                                                        : FoilDataOf(first.scan.scan.state.material).symbol;
    return Report::Failure(OneFoilText(foilNames, symbol, language));
  }
  EvaluationReport report;
  std::vector<MoseleyPoint> points[2], tabulated[2];  // K edges, L3 edges
  for (int i : foilScans) {
    const NamedScan& s = scans[i];
    const RowKey key{i, 0};
    const std::optional<Absorber>& absorber = s.scan.absorber;
    const FilterMaterial material = s.scan.scan.state.material;
    const int z = absorber ? absorber->atomicNumber : FoilDataOf(material).atomicNumber;
    const bool l3 = absorber && absorber->edge == AbsorberEdge::L3;
    const double tableEv = absorber ? *AbsorberEdgeEv(*absorber) : ModelEdgeEv(material);
    const std::string label = absorber ? AbsorberEdgeLabel(ElementOf(z).symbol, z, l3, language)
                                       : EdgeLabel(FoilDataOf(material).symbol, z, language);
    // Null only for an absorber without an open beam; ExtractAbsorberEdge takes the pointer as it
    // is.
    const ScanRows* open = openScanOf[i] < 0 ? nullptr : &scans[openScanOf[i]].scan;
    const EdgeExtraction edge = absorber ? ExtractAbsorberEdge(s.scan, open, ChosenRange(ranges, key))
                                         : ExtractEdge(s.scan, *open, ChosenRange(ranges, key));
    if (!edge.fit) {
      report.rows.push_back(MissingRow(s.name, key, label, edge.range, edge.fit.Problem(), language));
      continue;
    }
    const Measured angle = edge.fit.Value().position;
    const Measured energy = PhotonEnergyEv(WavelengthAtAngle(angle, LatticeSpacingPm(s.scan.scan.state.crystal), 1));
    EvaluationRow row = FoundRow(s.name, key, label, edge.range, angle, AngleValue(angle, &energy, language));
    row.energyEv = energy;
    report.rows.push_back(std::move(row));
    // K and L3 energies follow different Moseley lines and must not share a fit: index 0 is for K
    // edges, including every foil, and 1 for L3 edges.
    points[l3 ? 1 : 0].push_back({z, energy});
    // The measured sigma again, so that the table's energies are fitted with the same weights as
    // the measured ones.
    tabulated[l3 ? 1 : 0].push_back({z, {tableEv, energy.sigma}});
  }
  AddMoseley(report, points[0], tabulated[0], MoseleySeries::KEdge, language);
  // Skipped when no L3 edge was found, so that a set with K edges only does not end with a line
  // about a missing L3 series. The K series is tried in any case.
  if (!points[1].empty()) AddMoseley(report, points[1], tabulated[1], MoseleySeries::L3Edge, language);
  if (report.hasResult) report.resultLines.push_back(MoseleyLawNote(language));
  return Report::Success(std::move(report));
}

Report LatticeSpacingReport(std::span<const NamedScan> scans, std::span<const RangeChoice> ranges, Language language) {
  // The first scan sets the crystal that all the others must share, as one spacing is fitted to
  // all peaks together.
  const Crystal crystal = scans[0].scan.scan.state.crystal;
  for (const NamedScan& s : scans) {
    if (const Result<void> shown = CheckLinesShown(s, language); !shown) return Report::Failure(shown.Error());
    if (s.scan.scan.state.crystal != crystal) {
      return Report::Failure(CrystalsDifferText(s.name, CrystalDataOf(s.scan.scan.state.crystal).name, scans[0].name,
                                                CrystalDataOf(crystal).name, language));
    }
  }
  EvaluationReport report;
  std::vector<OrderPeak> peaks;
  for (int i = 0; i < static_cast<int>(scans.size()); ++i) {
    const std::vector<ExpectedPeak> expected = ExpectedPeaks(scans[i].scan);
    // No energies in these rows: they would be computed with the tabulated spacing, the very
    // quantity to be found. The fit takes the order, the known wavelength and the measured angle
    // instead.
    for (const FoundPeak& peak : PeakRows(scans[i], i, expected, ranges, false, language, report)) {
      peaks.push_back({peak.expected->order, peak.expected->wavelengthPm, peak.angleDegrees});
    }
  }
  const Fitted<LatticeSpacing> result = EvaluateLatticeSpacing(peaks, LatticeSpacingPm(crystal));
  report.hasResult = result.Ok();
  if (result) report.numbers.latticeSpacing = result.Value();
  report.resultLines = result ? LatticeSpacingLines(result.Value(), language)
                              : std::vector<std::string>{NoResultText(result.Problem(), language)};
  return Report::Success(std::move(report));
}

// Each scan stands for itself, as with the isochromat: different foils and wavelengths may be
// mixed, and a scan without a fit only reports its reason.
Report AbsorptionLawReport(std::span<const NamedScan> scans, std::span<const RangeChoice> ranges, Language language) {
  EvaluationReport report;
  for (int i = 0; i < static_cast<int>(scans.size()); ++i) {
    const NamedScan& s = scans[i];
    const RowKey key{i, 0};
    const FilterMaterial material = s.scan.scan.state.material;
    const AttenuationExtraction extraction = ExtractAttenuation(s.scan, ChosenRange(ranges, key));
    const std::string label = AttenuationLabel(FoilDataOf(material).symbol, extraction.wavelengthPm, language);
    const std::string prefix = scans.size() > 1 ? s.name : std::string();
    if (!extraction.fit) {
      report.rows.push_back(MissingRow(s.name, key, label, extraction.range, extraction.fit.Problem(), language));
      AddLines(report, {NoResultText(extraction.fit.Problem(), language)}, prefix);
      continue;
    }
    const AttenuationFit& fit = extraction.fit.Value();
    report.rows.push_back(FoundRow(s.name, key, label, extraction.range, fit.coefficientPerM,
                                   AttenuationValue(fit.coefficientPerM, language)));
    // Picometres to metres for the model, which is asked at the wavelength of this scan: 71 pm
    // become 7.1e-11 m.
    const double wavelengthM = static_cast<double>(Extended(extraction.wavelengthPm) * 1e-12L);
    const double model = static_cast<double>(FoilAttenuation(material, wavelengthM));
    const AbsorptionLaw law = EvaluateAbsorptionLaw(fit, DensityKgPerM3(material), extraction.wavelengthPm, model);
    report.numbers.absorptionLaws.push_back(law);
    AddLines(report, AbsorptionLawLines(law, fit, language), prefix);
    report.hasResult = true;
  }
  return Report::Success(std::move(report));
}

}  // namespace

// The minimum must not fall below three for any kind: the background test reads the third row, and
// the edge and line checks read the first and the last.
int FewestScanRows(EvaluationKind kind, bool measured) {
  if (measured) {
    switch (kind) {
      case EvaluationKind::MoseleyLines:
      case EvaluationKind::LatticeSpacing: return 6;  // a fine scan over one line, on a flat background
      case EvaluationKind::AbsorptionLaw: return 4;   // the background fitted too
      // Kinds without a minimum of their own for measured scans go on to the common table: a
      // measured Duane-Hunt scan needs 6 rows like a simulated one.
      default: break;
    }
  }
  switch (kind) {
    case EvaluationKind::DuaneHunt:
    case EvaluationKind::Isochromat: return 6;
    case EvaluationKind::MoseleyLines:
    case EvaluationKind::LatticeSpacing: return 8;
    case EvaluationKind::MoseleyEdges:
    case EvaluationKind::AbsorptionLaw: return 3;
  }
  // Reached only by a value outside the enumerators listed; it gets the strictest minimum of the
  // table.
  return 8;
}

Result<EvaluationReport> EvaluateScans(EvaluationKind kind, std::span<const NamedScan> scans,
                                       std::span<const RangeChoice> ranges, Language language) {
  // Has to run before any report, as they take a non-empty set of scans with enough rows for
  // granted. Range choices are not checked: one whose key matches no row has no effect.
  if (const Result<void> fit = CheckKindsAndRows(kind, scans, language); !fit) return Report::Failure(fit.Error());
  switch (kind) {
    case EvaluationKind::DuaneHunt: return DuaneHuntReport(scans, ranges, language);
    case EvaluationKind::Isochromat: return IsochromatReport(scans, ranges, language);
    case EvaluationKind::MoseleyLines: return MoseleyLinesReport(scans, ranges, language);
    case EvaluationKind::MoseleyEdges: return MoseleyEdgesReport(scans, ranges, language);
    case EvaluationKind::LatticeSpacing: return LatticeSpacingReport(scans, ranges, language);
    case EvaluationKind::AbsorptionLaw: return AbsorptionLawReport(scans, ranges, language);
  }
  // Reached only if the kind is none of the enumerators above, since each case returns.
  return Report::Failure(NoRecordsText(language));
}

}  // namespace velmora
