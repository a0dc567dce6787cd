/*
 * Puts the results, table entries and refusals of the evaluations into words in the language asked
 * for. Phrases are held as German patterns with numbered places. To build a sentence, a function
 * formats its numbers, converting them from the units of the result structs to the printed ones,
 * and hands them to Fill, which looks up the phrase and replaces the places. The order of the
 * arguments is therefore a contract between a pattern and its callers. Values with an uncertainty
 * go through FormatMeasurement, comparison values through FormatReference. No state is kept
 * between calls.
 */
#include "lab/evaluation_text.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "lab/measurement_text.h"
#include "lab/physical_constants.h"
#include "text/number_text.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora {
namespace {

// The phrases, German as the catalogue's msgids; {0}, {1}, ... mark where
// the numbers go.
using Phrase = std::string_view;

// The German text is also the key of the lookup, so a change to its wording has to be made in the
// catalogue as well, or the translation is no longer found.
constexpr std::string_view kPlanck = Msg("h = {0} (Literatur: {1}, Abweichung {2})");
constexpr std::string_view kIntercept = Msg("Achsenabschnitt b = {0} (erwartet: 0)");
constexpr std::string_view kFitQuality = Msg("Anpassung: χ²/ndf = {0}/{1}");
// Taken instead of kFitQuality when the errors were enlarged; {2} is the factor.
constexpr std::string_view kFitQualityScaled =
    Msg("Anpassung: χ²/ndf = {0}/{1}, Unsicherheiten mit √(χ²/ndf) = {2} vergrößert");
constexpr std::string_view kOnsetVoltage = Msg("U₀ = {0} bei λ = {1}");
constexpr std::string_view kRydberg = Msg("{0}: R = {1} (Rydberg-Energie: {2}, Abweichung {3})");
// {4} and {5} are R and σ of a second Moseley result, the one passed as tabulated.
constexpr std::string_view kRydbergBesideTable =
    Msg("{0}: R = {1} (Rydberg-Energie: {2}, Abweichung {3}; mit den "
        "Tabellenenergien: {4}, σ = {5})");
// {0} alone is filled in. The other numbers are fixed text with German decimal commas, so they
// follow neither a result nor the language's separator, and a translation has to write them in its
// own form.
constexpr std::string_view kMoseleyApproximate =
    Msg("Das Moseleysche Gesetz gilt nur näherungsweise: Die Abschirmung durch die "
        "übrigen Elektronen ist nicht bei jedem Z dieselbe, und die K-Elektronen "
        "schwerer Atome sind relativistisch stärker gebunden. Eine Gerade durch √E "
        "über mehrere Z gibt deshalb nicht {0}: mit Tabellenenergien etwa 14,3 eV "
        "(σ ≈ 1,6) aus den Kα-Linien von Fe bis Ag, etwa 12,8 eV (σ ≈ 2,5) aus den "
        "K-Kanten von Ni, Cu, Zr und Mo.");
constexpr std::string_view kScreening = Msg("Abschirmkonstante σ = {0}");
// The names of the lines and edges stand alone here because they are put into other phrases, by
// SeriesName, PeakLabel and the absorber messages.
constexpr std::string_view kKAlpha = Msg("Kα");
constexpr std::string_view kKBeta = Msg("Kβ");
constexpr std::string_view kKEdge = Msg("K-Kante");
constexpr std::string_view kL3Edge = Msg("L3-Kante");
constexpr std::string_view kLattice = Msg("d = {0} (Tabelle: {1}, Abweichung {2})");
constexpr std::string_view kAbsorption = Msg("μ/ρ = {0} bei λ = {1} (Modell: {2}, Abweichung {3})");
constexpr std::string_view kLimit = Msg("U = {0}: λmin = {1}");
// {0} is a line name that the caller supplies ready to print, unlike kPeakLabel, whose line name
// PeakLabel chooses itself.
constexpr std::string_view kPeak = Msg("{0}, n = {1}: ϑ = {2}");
constexpr std::string_view kMoseleyPoint = Msg("Z = {0}: E = {1}");

constexpr std::string_view kLimitLabel = Msg("U = {0}");
constexpr std::string_view kLimitValue = Msg("λmin = {0}");
constexpr std::string_view kPeakLabel = Msg("{0} {1}, n = {2}");
constexpr std::string_view kAngle = Msg("ϑ = {0}");
constexpr std::string_view kAngleEnergy = Msg("ϑ = {0}, E = {1}");
// The K edge is part of this text, while kAbsorberEdgeLabel leaves a place for the edge's name.
constexpr std::string_view kEdgeLabel = Msg("{0} (Z = {1}), K-Kante");
constexpr std::string_view kOnsetLabel = Msg("λ = {0}");
constexpr std::string_view kOnsetValue = Msg("U₀ = {0}");
constexpr std::string_view kAttenuationLabel = Msg("{0}, λ = {1}");
constexpr std::string_view kAttenuationValue = Msg("μ = {0}");
// The reason goes in after the colon, which is why the fit problems below are written as
// lower-case clauses without a full stop.
constexpr std::string_view kNoResult = Msg("kein Ergebnis: {0}");
constexpr std::string_view kSeriesNoResult = Msg("{0}: kein Ergebnis: {1}");

// These names of scans and evaluations fill places inside sentences, so they bring their article
// and start in lower case: "a.csv: eine Strommessung; für die Isochromate ist eine
// Spannungsmessung nötig". A reworded name has to fit after "für" as well as on its own.
constexpr std::string_view kAngleScan = Msg("eine Winkelmessung");
constexpr std::string_view kVoltageScan = Msg("eine Spannungsmessung");
constexpr std::string_view kCurrentScan = Msg("eine Strommessung");
constexpr std::string_view kThicknessScan = Msg("eine Dickenmessung");
constexpr std::string_view kDuaneHuntName = Msg("Duane–Hunt");
constexpr std::string_view kIsochromatName = Msg("die Isochromate");
constexpr std::string_view kMoseleyLinesName = Msg("Moseley aus Linien");
constexpr std::string_view kMoseleyEdgesName = Msg("Moseley aus Kanten");
constexpr std::string_view kLatticeName = Msg("die Gitterkonstante");
constexpr std::string_view kAbsorptionName = Msg("das Schwächungsgesetz");

constexpr std::string_view kNoRecords = Msg("keine Messprotokolle angegeben");
constexpr std::string_view kUnreadableFile = Msg("{0}: die Datei lässt sich nicht lesen");
constexpr std::string_view kWrongScanKind = Msg("{0}: {1}; für {2} ist {3} nötig");
// Both the number of rows and the number needed are filled in, so this text follows whatever limit
// the caller applies.
constexpr std::string_view kTooFewRows = Msg("{0}: nur {1} Messpunkte; für {2} sind mindestens {3} nötig");
// The minimum of three is written into the words and has to be changed here if the evaluation's
// own limit changes. The same holds for the two anodes, the two elements and the three points
// named below.
constexpr std::string_view kTooFewVoltages =
    Msg("{0}: Messungen bei nur {1} verschiedenen Spannungen; für Duane–Hunt sind "
        "mindestens drei nötig");
constexpr std::string_view kOneAnode =
    Msg("{0}: alle Messungen mit der Anode {1}; für Moseley sind die Linien mindestens "
        "zweier Anoden nötig");
constexpr std::string_view kOneFoil =
    Msg("{0}: alle Messungen mit der Folie {1}; für Moseley sind die Kanten mindestens "
        "zweier Elemente nötig");
constexpr std::string_view kNotExcited =
    Msg("{0}: bei {1} regt die Röhre die K-Linien der Anode {2} nicht an (erst über {3})");
constexpr std::string_view kNoLineInScan = Msg("{0}: keine K-Linie der Anode {1} zwischen {2} und {3}");
// The places go file, crystal, other file, other crystal; both files are named so that the reader
// can tell which scan to leave out.
constexpr std::string_view kCrystalsDiffer =
    Msg("{0}: mit {1} gemessen, {2} mit {3}; für die Gitterkonstante ist ein Kristall "
        "nötig");
constexpr std::string_view kLimitOutside =
    Msg("{0}: die kurzwellige Grenze bei {1} liegt bei {2}, nicht zwischen {3} und {4} "
        "mit drei Messpunkten davor");
constexpr std::string_view kOnsetOutside =
    Msg("{0}: der Einsatz bei λ = {1} liegt bei {2}, nicht zwischen {3} und {4} mit "
        "drei Messpunkten davor");
constexpr std::string_view kNoFoilScan = Msg("{0}: keine Messung mit Folie (Filter an)");
constexpr std::string_view kNoOpenScan =
    Msg("{0}: keine Messung ohne Folie mit denselben Einstellungen (Anode, Kristall, "
        "Spannung, Strom, Winkelbereich, Torzeit, Totzeit)");
constexpr std::string_view kFoilWithoutEdge = Msg("{0}: die Folie {1} hat im Modell keine K-Kante");
constexpr std::string_view kEdgeOutside = Msg("{0}: die K-Kante von {1} bei {2} liegt nicht zwischen {3} und {4}");
constexpr std::string_view kAbsorberEdgeLabel = Msg("{0} (Z = {1}), {2}");
constexpr std::string_view kAbsorberEdgeOutside = Msg("{0}: die {1} von {2} bei {3} liegt nicht zwischen {4} und {5}");
// The voltage comes before the edge, and the edge's name before the element, so the places differ
// in order from those of kAbsorberEdgeLabel.
constexpr std::string_view kAbsorberEdgeNotReached =
    Msg("{0}: bei {1} erzeugt die Röhre keine Photonen über der {2} von {3} ({4})");
// {3} is the wavelength of the edge and {5} the longest one the crystal reflects in first order.
constexpr std::string_view kEdgeBeyondCrystal =
    Msg("{0}: die {1} von {2} bei λ = {3} reflektiert {4} nicht (in erster Ordnung höchstens bis {5})");
constexpr std::string_view kEdgeNotReached =
    Msg("{0}: bei {1} erzeugt die Röhre keine Photonen über der K-Kante von {2} ({3})");

constexpr std::string_view kTooFewPoints = Msg("zu wenige Messpunkte");
constexpr std::string_view kNoSpread = Msg("alle Punkte an derselben Stelle: keine Steigung bestimmbar");
constexpr std::string_view kNoCounts = Msg("keine Zählereignisse");
constexpr std::string_view kNoConvergence = Msg("die Anpassung findet kein Minimum");
// Only the significance reached is filled in; the 3σ needed is fixed text, as is the 5σ in
// kNoEdge. Both have to agree with the thresholds of the fits.
constexpr std::string_view kPeakTooWeak = Msg("kein Peak: nur {0}σ über dem Untergrund (nötig: 3σ)");
constexpr std::string_view kPeakOutside = Msg("kein Peak im Bereich: das angepasste Maximum liegt außerhalb");
constexpr std::string_view kFewBackground = Msg("weniger als drei Punkte vor der Flanke für den Untergrund");
constexpr std::string_view kNoOnset = Msg("kein Anstieg: keine drei Punkte in Folge 3σ über dem Untergrund");
constexpr std::string_view kFlankTooShort = Msg("weniger als drei Punkte auf der Flanke");
constexpr std::string_view kNoEdge = Msg("keine Kante: der größte Sprung ist nur {0}σ (nötig: 5σ)");

// The units as printed.
constexpr std::string_view kJouleSecond = "J·s";
constexpr std::string_view kPicometre = "pm";
constexpr std::string_view kKilovolt = "kV";
constexpr std::string_view kElectronvolt = "eV";
constexpr std::string_view kKiloelectronvolt = "keV";
// Used with FormatMeasurement and also appended directly by Degrees.
constexpr std::string_view kDegree = "°";
constexpr std::string_view kSquareCentimetrePerGram = "cm²/g";
constexpr std::string_view kPerMillimetre = "1/mm";

// The phrase in the language asked for, with {k} replaced by the k-th
// argument.
std::string Fill(const Phrase& phrase, Language language, std::initializer_list<std::string> arguments) {
  // The views borrow from the strings of the argument list. Those live until the caller's full
  // expression ends, and the filled text is returned as a string of its own.
  std::vector<std::string_view> values(arguments.begin(), arguments.end());
  return FillPattern(Text(language, phrase), values);
}

std::string FitQualityLine(double chiSquare, int degreesOfFreedom, double errorScale, Language language) {
  const std::string chi = FormatDecimals(chiSquare, 1, language);
  const std::string ndf = std::to_string(degreesOfFreedom);
  // A scale of 1 means the uncertainties stand as the fit gave them. A χ² of 18 over 8 degrees of
  // freedom goes with √2.25 = 1.5, and the German line then shows 18,0/8 and 1,50.
  if (errorScale > 1) return Fill(kFitQualityScaled, language, {chi, ndf, FormatDecimals(errorScale, 2, language)});
  return Fill(kFitQuality, language, {chi, ndf});
}

// Shared by the Duane-Hunt and isochromat results, so both state h against the same literature
// value and in the same form.
std::string PlanckLine(const PlanckResult& planck, Language language) {
  return Fill(kPlanck, language,
              {FormatMeasurement(planck.planckJs.value, planck.planckJs.sigma, kJouleSecond, language),
               FormatReference(static_cast<double>(kPlanckConstantJs), 4, kJouleSecond, language),
               FormatPercent(planck.relativeDeviation, language)});
}

// For phrases without places. The copy is needed because Fill takes its arguments as strings.
std::string Words(const Phrase& phrase, Language language) { return std::string(Text(language, phrase)); }

// The switch has no default, so a compiler can warn when a new scan kind lacks a case. The return
// after it covers values outside the enumeration. The reference is to a constant at namespace
// scope and outlives the call.
const Phrase& ScanKindWords(ScanKind kind) {
  switch (kind) {
    case ScanKind::Angle: return kAngleScan;
    case ScanKind::Voltage: return kVoltageScan;
    case ScanKind::Current: return kCurrentScan;
    case ScanKind::Thickness: return kThicknessScan;
  }
  return kAngleScan;
}

// Built like ScanKindWords: a new evaluation needs a case here, or its messages would carry the
// Duane-Hunt name.
const Phrase& EvaluationName(EvaluationKind kind) {
  switch (kind) {
    case EvaluationKind::DuaneHunt: return kDuaneHuntName;
    case EvaluationKind::Isochromat: return kIsochromatName;
    case EvaluationKind::MoseleyLines: return kMoseleyLinesName;
    case EvaluationKind::MoseleyEdges: return kMoseleyEdgesName;
    case EvaluationKind::LatticeSpacing: return kLatticeName;
    case EvaluationKind::AbsorptionLaw: return kAbsorptionName;
  }
  return kDuaneHuntName;
}

// The scan kind an evaluation takes.
ScanKind KindFor(EvaluationKind kind) {
  switch (kind) {
    case EvaluationKind::Isochromat: return ScanKind::Voltage;
    case EvaluationKind::AbsorptionLaw: return ScanKind::Thickness;
    // Duane-Hunt, both Moseley evaluations and the lattice spacing work on angle scans. A new
    // evaluation that takes another scan needs its own case, as the default would take it in
    // without a warning.
    default: return ScanKind::Angle;
  }
}

// Numbers in the messages: "20 kV", "8,85°", "50,20 keV".
std::string Kilovolts(double voltageV, Language language) {
  // Takes volts. FormatGeneral is used rather than a fixed number of decimals, so a round setting
  // stays short.
  return FormatGeneral(voltageV / 1000, DecimalSeparator(language)) + " " + std::string(kKilovolt);
}
std::string Degrees(double degrees, Language language) {
  // The sign follows the number without a space, unlike the units in the neighbouring helpers.
  return FormatDecimals(degrees, 2, language) + std::string(kDegree);
}
std::string Kiloelectronvolts(double ev, Language language) {
  // Two decimals are kept even for round values: 20000 eV reads 20,00 keV in German.
  return FormatDecimals(ev / 1000, 2, language) + " " + std::string(kKiloelectronvolt);
}
std::string Picometres(double pm, Language language) {
  return FormatDecimals(pm, 2, language) + " " + std::string(kPicometre);
}

// Gives the bare name, which Words still has to translate before it goes into a sentence.
const Phrase& SeriesName(MoseleySeries series) {
  switch (series) {
    case MoseleySeries::KAlpha: return kKAlpha;
    case MoseleySeries::KBeta: return kKBeta;
    case MoseleySeries::KEdge: return kKEdge;
    case MoseleySeries::L3Edge: return kL3Edge;
  }
  return kKAlpha;
}

}  // namespace

std::vector<std::string> DuaneHuntLines(const DuaneHunt& result, Language language) {
  const LineFit& line = result.line;
  return {PlanckLine(result.planck, language),
          Fill(kIntercept, language, {FormatMeasurement(line.intercept, line.interceptSigma, kPicometre, language)}),
          FitQualityLine(line.chiSquare, line.degreesOfFreedom, line.errorScale, language)};
}

std::vector<std::string> IsochromatLines(const Isochromat& result, Language language) {
  // The onset is kept in volts and printed in kV. Value and uncertainty are divided alike, so
  // their ratio stays: 20100 ± 50 V becomes 20.1 ± 0.05 kV before rounding.
  return {Fill(kOnsetVoltage, language,
               {FormatMeasurement(result.onsetV.value / 1000, result.onsetV.sigma / 1000, kKilovolt, language),
                FormatReference(result.wavelengthPm, 4, kPicometre, language)}),
          PlanckLine(result.planck, language)};
}

std::vector<std::string> MoseleyLines(const Moseley& result, Language language, const Moseley* tabulated) {
  const std::string series = Words(SeriesName(result.series), language);
  const std::string rydberg =
      FormatMeasurement(result.rydbergEv.value, result.rydbergEv.sigma, kElectronvolt, language);
  const std::string reference = FormatReference(static_cast<double>(kRydbergEnergyEv), 3, kElectronvolt, language);
  const std::string deviation = FormatPercent(result.relativeDeviation, language);
  // A null tabulated is allowed and picks the shorter sentence. With a table result beside it the
  // reader can see how much of the deviation shows up with table energies too, and so belongs to
  // the law rather than to the measurement.
  const std::string first = tabulated == nullptr
                                ? Fill(kRydberg, language, {series, rydberg, reference, deviation})
                                : Fill(kRydbergBesideTable, language,
                                       {series, rydberg, reference, deviation,
                                        FormatReference(tabulated->rydbergEv.value, 3, kElectronvolt, language),
                                        FormatReference(tabulated->screening.value, 2, "", language)});
  return {first,
          Fill(kScreening, language, {FormatMeasurement(result.screening.value, result.screening.sigma, "", language)}),
          FitQualityLine(result.line.chiSquare, result.line.degreesOfFreedom, result.line.errorScale, language)};
}

std::string MoseleyLawNote(Language language) {
  // The constant is formatted exactly as in MoseleyLines, so the note and the result line show the
  // same number.
  return Fill(kMoseleyApproximate, language,
              {FormatReference(static_cast<double>(kRydbergEnergyEv), 3, kElectronvolt, language)});
}

std::vector<std::string> LatticeSpacingLines(const LatticeSpacing& result, Language language) {
  // The table's spacing goes through FormatReference, as it is a value to compare with and carries
  // no uncertainty here.
  return {Fill(kLattice, language,
               {FormatMeasurement(result.spacingPm.value, result.spacingPm.sigma, kPicometre, language),
                FormatReference(result.tableSpacingPm, 4, kPicometre, language),
                FormatPercent(result.relativeDeviation, language)}),
          FitQualityLine(result.chiSquare, result.degreesOfFreedom, result.errorScale, language)};
}

// The coefficient comes from law, but the quality of the fit from fit alone, so the two have to
// belong together: law must have been evaluated from this very fit. A coefficient of 5 m^2/kg is
// printed as 50 cm^2/g.
std::vector<std::string> AbsorptionLawLines(const AbsorptionLaw& law, const AttenuationFit& fit, Language language) {
  // 1 m^2/kg = 10 cm^2/g.
  return {Fill(kAbsorption, language,
               {FormatMeasurement(law.massCoefficientM2PerKg.value * 10, law.massCoefficientM2PerKg.sigma * 10,
                                  kSquareCentimetrePerGram, language),
                FormatReference(law.wavelengthPm, 4, kPicometre, language),
                FormatReference(law.modelM2PerKg * 10, 3, kSquareCentimetrePerGram, language),
                FormatPercent(law.relativeDeviation, language)}),
          FitQualityLine(fit.chiSquare, fit.degreesOfFreedom, fit.errorScale, language)};
}

std::string LimitLine(const LimitPoint& limit, Language language) {
  // The voltage is written as Kilovolts writes it, so it matches the one in LimitLabel and in the
  // refusals.
  return Fill(kLimit, language,
              {FormatGeneral(limit.voltageV / 1000, DecimalSeparator(language)) + " " + std::string(kKilovolt),
               FormatMeasurement(limit.wavelengthPm.value, limit.wavelengthPm.sigma, kPicometre, language)});
}

// lineName is printed as it comes, without a lookup, so a caller that wants it translated has to
// do that first.
std::string PeakLine(std::string_view lineName, int order, Measured angleDegrees, Language language) {
  return Fill(kPeak, language,
              {std::string(lineName), std::to_string(order),
               FormatMeasurement(angleDegrees.value, angleDegrees.sigma, kDegree, language)});
}

std::string MoseleyPointLine(const MoseleyPoint& point, Language language) {
  return Fill(
      kMoseleyPoint, language,
      {std::to_string(point.atomicNumber),
       FormatMeasurement(point.energyEv.value / 1000, point.energyEv.sigma / 1000, kKiloelectronvolt, language)});
}

// A significance as a refusal gives it: cut to one decimal rather than
// rounded, so that a value short of what is needed never reads as that
// value (2.96σ reads 2,9σ beside the 3σ needed, not 3,0σ).
std::string SignificanceText(double sigmas, Language language) {
  // floor goes down for negative values too, so -0.25 reads -0,3 in German and does not move
  // closer to the value needed.
  return FormatDecimals(std::floor(sigmas * 10) / 10, 1, language);
}

std::string FitProblemText(FitFailure failure, Language language) {
  // Formatted ahead of the switch for every problem, though just PeakTooWeak and NoEdge print it.
  // For the others the significance has no effect on the text.
  const std::string significance = SignificanceText(failure.significance, language);
  switch (failure.problem) {
    case FitProblem::TooFewPoints: return Fill(kTooFewPoints, language, {});
    case FitProblem::NoSpread: return Fill(kNoSpread, language, {});
    case FitProblem::NoCounts: return Fill(kNoCounts, language, {});
    case FitProblem::NoConvergence: return Fill(kNoConvergence, language, {});
    case FitProblem::PeakTooWeak: return Fill(kPeakTooWeak, language, {significance});
    case FitProblem::PeakOutsideRange: return Fill(kPeakOutside, language, {});
    case FitProblem::TooFewBackgroundPoints: return Fill(kFewBackground, language, {});
    case FitProblem::NoOnset: return Fill(kNoOnset, language, {});
    case FitProblem::FlankTooShort: return Fill(kFlankTooShort, language, {});
    case FitProblem::NoEdge: return Fill(kNoEdge, language, {significance});
  }
  // Reached only by a value outside the enumeration. The switch goes without a default so that a
  // compiler can point out a new problem that has no text yet.
  return Fill(kNoConvergence, language, {});
}

std::string NoResultText(FitFailure failure, Language language) {
  // The problem is turned into words first and then nested into the frame: "kein Ergebnis: zu
  // wenige Messpunkte".
  return Fill(kNoResult, language, {FitProblemText(failure, language)});
}

// Names the series as well, for evaluations where one series can fail and another succeed: "Kβ:
// kein Ergebnis: zu wenige Messpunkte".
std::string SeriesNoResultText(MoseleySeries series, FitFailure failure, Language language) {
  return Fill(kSeriesNoResult, language, {Words(SeriesName(series), language), FitProblemText(failure, language)});
}

// Joins its parts unchanged and takes no language, since label and value are expected in their
// final wording, for example from LimitLabel and LimitValue: "a.csv: U = 20 kV: λmin = ...".
std::string TableRowLine(std::string_view scanName, std::string_view label, std::string_view value) {
  std::string line(scanName);
  line += ": ";
  line += label;
  line += ": ";
  line += value;
  return line;
}

// Together with LimitValue this splits what LimitLine says in one sentence into a label and a
// value.
std::string LimitLabel(double voltageV, Language language) {
  return Fill(kLimitLabel, language, {Kilovolts(voltageV, language)});
}

std::string LimitValue(Measured wavelengthPm, Language language) {
  return Fill(kLimitValue, language, {FormatMeasurement(wavelengthPm.value, wavelengthPm.sigma, kPicometre, language)});
}

std::string PeakLabel(std::string_view anodeSymbol, bool kBeta, int order, Language language) {
  // Molybdenum's Kβ in second order reads "Mo Kβ, n = 2". The symbol is the same in any language,
  // while the line name goes through the catalogue.
  return Fill(kPeakLabel, language,
              {std::string(anodeSymbol), Words(kBeta ? kKBeta : kKAlpha, language), std::to_string(order)});
}

std::string AngleValue(Measured angleDegrees, const Measured* energyEv, Language language) {
  const std::string angle = FormatMeasurement(angleDegrees.value, angleDegrees.sigma, kDegree, language);
  // A null energyEv means that there is no energy to show, and the angle stands alone.
  if (energyEv == nullptr) return Fill(kAngle, language, {angle});
  return Fill(kAngleEnergy, language,
              {angle, FormatMeasurement(energyEv->value / 1000, energyEv->sigma / 1000, kKiloelectronvolt, language)});
}

// For K edges only; AbsorberEdgeLabel calls it for those and handles the L3 edge itself.
std::string EdgeLabel(std::string_view foilSymbol, int atomicNumber, Language language) {
  return Fill(kEdgeLabel, language, {std::string(foilSymbol), std::to_string(atomicNumber)});
}

// The wavelength is a plain number with two decimals, not a measurement, so it carries no
// uncertainty.
std::string OnsetLabel(double wavelengthPm, Language language) {
  return Fill(kOnsetLabel, language, {Picometres(wavelengthPm, language)});
}

std::string OnsetValue(Measured onsetV, Language language) {
  // Converted from volts to kV as in IsochromatLines, so both show the same onset.
  return Fill(kOnsetValue, language,
              {FormatMeasurement(onsetV.value / 1000, onsetV.sigma / 1000, kKilovolt, language)});
}

std::string AttenuationLabel(std::string_view foilSymbol, double wavelengthPm, Language language) {
  // Foil and wavelength together name the scan, because the coefficient depends on both.
  return Fill(kAttenuationLabel, language, {std::string(foilSymbol), Picometres(wavelengthPm, language)});
}

std::string AttenuationValue(Measured coefficientPerM, Language language) {
  return Fill(
      kAttenuationValue, language,
      {FormatMeasurement(coefficientPerM.value / 1000, coefficientPerM.sigma / 1000, kPerMillimetre, language)});
}

std::string NoRecordsText(Language language) { return Fill(kNoRecords, language, {}); }

std::string UnreadableFileText(std::string_view file, Language language) {
  return Fill(kUnreadableFile, language, {std::string(file)});
}

std::string WrongScanKindText(std::string_view file, ScanKind found, EvaluationKind evaluation, Language language) {
  // The scan kind needed is derived from the evaluation by KindFor, so a caller passes only the
  // kind it found and cannot name a wrong one as needed.
  return Fill(kWrongScanKind, language,
              {std::string(file), Words(ScanKindWords(found), language), Words(EvaluationName(evaluation), language),
               Words(ScanKindWords(KindFor(evaluation)), language)});
}

// needed comes from the caller, which keeps the minimum in one place, with the check that applies
// it.
std::string TooFewRowsText(std::string_view file, int rows, EvaluationKind evaluation, int needed, Language language) {
  return Fill(
      kTooFewRows, language,
      {std::string(file), std::to_string(rows), Words(EvaluationName(evaluation), language), std::to_string(needed)});
}

// voltages is the number of different voltages, not of scans: three scans at 20, 20 and 30 kV
// count as 2. files is a single text, so several names have to be joined beforehand.
std::string TooFewVoltagesText(std::string_view files, int voltages, Language language) {
  return Fill(kTooFewVoltages, language, {std::string(files), std::to_string(voltages)});
}

std::string OneAnodeText(std::string_view files, std::string_view anodeSymbol, Language language) {
  return Fill(kOneAnode, language, {std::string(files), std::string(anodeSymbol)});
}

std::string OneFoilText(std::string_view files, std::string_view foilSymbol, Language language) {
  return Fill(kOneFoil, language, {std::string(files), std::string(foilSymbol)});
}

// Both voltages are in volts and go through the same helper, so the setting and the threshold can
// be compared directly in the message.
std::string LinesNotExcitedText(std::string_view file, double voltageV, std::string_view anodeSymbol,
                                double excitationV, Language language) {
  return Fill(
      kNotExcited, language,
      {std::string(file), Kilovolts(voltageV, language), std::string(anodeSymbol), Kilovolts(excitationV, language)});
}

// The range is given in degrees and printed with two decimals, the ends of the scan as the caller
// found them.
std::string NoLineInScanText(std::string_view file, std::string_view anodeSymbol, double fromDegrees, double toDegrees,
                             Language language) {
  return Fill(
      kNoLineInScan, language,
      {std::string(file), std::string(anodeSymbol), Degrees(fromDegrees, language), Degrees(toDegrees, language)});
}

// Each crystal has to follow its own file in the call. All four parameters are of the same type,
// so a swap would compile and blame the wrong scan.
std::string CrystalsDifferText(std::string_view file, std::string_view crystal, std::string_view otherFile,
                               std::string_view otherCrystal, Language language) {
  return Fill(kCrystalsDiffer, language,
              {std::string(file), std::string(crystal), std::string(otherFile), std::string(otherCrystal)});
}

// The limit is passed as the angle at which it would appear, not as a wavelength, so that it can
// be read against the two ends of the scan.
std::string LimitOutsideScanText(std::string_view file, double voltageV, double limitDegrees, double fromDegrees,
                                 double toDegrees, Language language) {
  return Fill(kLimitOutside, language,
              {std::string(file), Kilovolts(voltageV, language), Degrees(limitDegrees, language),
               Degrees(fromDegrees, language), Degrees(toDegrees, language)});
}

std::string OnsetOutsideScanText(std::string_view file, double wavelengthPm, double onsetV, double fromV, double toV,
                                 Language language) {
  // The expected onset gets two decimals, while the ends of the range are written like settings:
  // 17,48 kV beside 15 kV and 25 kV.
  return Fill(kOnsetOutside, language,
              {std::string(file), Picometres(wavelengthPm, language),
               FormatDecimals(onsetV / 1000, 2, language) + " " + std::string(kKilovolt), Kilovolts(fromV, language),
               Kilovolts(toV, language)});
}

std::string NoFoilScanText(std::string_view files, Language language) {
  return Fill(kNoFoilScan, language, {std::string(files)});
}

// The phrase lists the settings that have to agree between the scans with and without the foil. If
// the matching takes in another setting, the list has to grow with it.
std::string NoOpenScanText(std::string_view file, Language language) {
  return Fill(kNoOpenScan, language, {std::string(file)});
}

std::string FoilWithoutEdgeText(std::string_view file, std::string_view foilSymbol, Language language) {
  return Fill(kFoilWithoutEdge, language, {std::string(file), std::string(foilSymbol)});
}

std::string EdgeOutsideScanText(std::string_view file, std::string_view foilSymbol, double edgeDegrees,
                                double fromDegrees, double toDegrees, Language language) {
  // The angle of the edge comes before the two ends of the scan. All three are doubles in degrees,
  // so the compiler would not notice a mix-up.
  return Fill(kEdgeOutside, language,
              {std::string(file), std::string(foilSymbol), Degrees(edgeDegrees, language),
               Degrees(fromDegrees, language), Degrees(toDegrees, language)});
}

// edgeEv is in eV and voltageV in volts. They are printed in keV and kV, where the numbers compare
// directly: a tube at 15 kV gives photons up to 15 keV, too little for an edge at 20 keV.
std::string EdgeNotReachedText(std::string_view file, double voltageV, std::string_view foilSymbol, double edgeEv,
                               Language language) {
  return Fill(
      kEdgeNotReached, language,
      {std::string(file), Kilovolts(voltageV, language), std::string(foilSymbol), Kiloelectronvolts(edgeEv, language)});
}

std::string AbsorberEdgeLabel(std::string_view symbol, int atomicNumber, bool l3, Language language) {
  // A K edge takes the older label, so both kinds of scans share one wording and one translation
  // for it. The pattern with a place for the edge's name is used for L3 alone.
  if (!l3) return EdgeLabel(symbol, atomicNumber, language);
  return Fill(kAbsorberEdgeLabel, language,
              {std::string(symbol), std::to_string(atomicNumber), Words(kL3Edge, language)});
}

std::string AbsorberEdgeOutsideScanText(std::string_view file, std::string_view symbol, bool l3, double edgeDegrees,
                                        double fromDegrees, double toDegrees, Language language) {
  // The edge's name goes in before the symbol, the reverse of the label: "die K-Kante von Zn".
  return Fill(kAbsorberEdgeOutside, language,
              {std::string(file), Words(l3 ? kL3Edge : kKEdge, language), std::string(symbol),
               Degrees(edgeDegrees, language), Degrees(fromDegrees, language), Degrees(toDegrees, language)});
}

std::string AbsorberEdgeNotReachedText(std::string_view file, double voltageV, std::string_view symbol, bool l3,
                                       double edgeEv, Language language) {
  // l3 picks the name only. The caller has to pass the energy of that same edge, since nothing
  // here ties the two together.
  return Fill(kAbsorberEdgeNotReached, language,
              {std::string(file), Kilovolts(voltageV, language), Words(l3 ? kL3Edge : kKEdge, language),
               std::string(symbol), Kiloelectronvolts(edgeEv, language)});
}

std::string EdgeBeyondCrystalText(std::string_view file, std::string_view symbol, bool l3, double edgePm,
                                  std::string_view crystal, double mostPm, Language language) {
  // Compares wavelengths rather than angles, because beyond the crystal's reach there is no angle
  // to give. mostPm is the reach in first order, the longest of the orders, as the wavelength at a
  // given angle falls with 1/n.
  return Fill(kEdgeBeyondCrystal, language,
              {std::string(file), Words(l3 ? kL3Edge : kKEdge, language), std::string(symbol),
               Picometres(edgePm, language), std::string(crystal), Picometres(mostPm, language)});
}

}  // namespace velmora
