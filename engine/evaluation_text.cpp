#include "engine/evaluation_text.h"

#include <cassert>
#include <initializer_list>

#include "engine/measurement_text.h"
#include "engine/number_text.h"
#include "engine/physical_constants.h"

namespace velmora {
namespace {

// One phrase in both languages; {0}, {1}, ... mark where the numbers go.
struct Phrase {
  const char* german;
  const char* english;
};

// clang-format off
constexpr Phrase kPlanck          = {"h = {0} (Literatur: {1}, Abweichung {2})",
                                     "h = {0} (literature: {1}, deviation {2})"};
constexpr Phrase kIntercept       = {"Achsenabschnitt b = {0} (erwartet: 0)",
                                     "intercept b = {0} (expected: 0)"};
constexpr Phrase kFitQuality      = {"Anpassung: χ²/ndf = {0}/{1}",
                                     "fit: χ²/ndf = {0}/{1}"};
constexpr Phrase kFitQualityScaled = {"Anpassung: χ²/ndf = {0}/{1}, Unsicherheiten mit √(χ²/ndf) = {2} vergrößert",
                                      "fit: χ²/ndf = {0}/{1}, uncertainties enlarged by √(χ²/ndf) = {2}"};
constexpr Phrase kOnsetVoltage    = {"U₀ = {0} bei λ = {1}",
                                     "U₀ = {0} at λ = {1}"};
constexpr Phrase kRydberg         = {"{0}: R = {1} (Rydberg-Energie: {2}, Abweichung {3})",
                                     "{0}: R = {1} (Rydberg energy: {2}, deviation {3})"};
constexpr Phrase kRydbergBesideTable = {"{0}: R = {1} (Rydberg-Energie: {2}, Abweichung {3}; mit den "
                                        "Tabellenenergien: {4}, σ = {5})",
                                        "{0}: R = {1} (Rydberg energy: {2}, deviation {3}; from the tabulated "
                                        "energies: {4}, σ = {5})"};
constexpr Phrase kMoseleyApproximate = {"Das Moseleysche Gesetz gilt nur näherungsweise: Die Abschirmung durch die "
                                        "übrigen Elektronen ist nicht bei jedem Z dieselbe, und die K-Elektronen "
                                        "schwerer Atome sind relativistisch stärker gebunden. Eine Gerade durch √E "
                                        "über mehrere Z gibt deshalb nicht {0}: mit Tabellenenergien etwa 14,3 eV "
                                        "(σ ≈ 1,6) aus den Kα-Linien von Fe bis Ag, etwa 12,8 eV (σ ≈ 2,5) aus den "
                                        "K-Kanten von Ni, Cu, Zr und Mo.",
                                        "Moseley's law holds only approximately: the screening by the other "
                                        "electrons is not the same for every Z, and the K electrons of heavy atoms "
                                        "are bound more tightly (relativity). A straight line through √E over "
                                        "several Z therefore does not give {0}: with tabulated energies about "
                                        "14.3 eV (σ ≈ 1.6) from the Kα lines of Fe to Ag, about 12.8 eV (σ ≈ 2.5) "
                                        "from the K edges of Ni, Cu, Zr and Mo."};
constexpr Phrase kScreening       = {"Abschirmkonstante σ = {0}",
                                     "screening constant σ = {0}"};
constexpr Phrase kKAlpha          = {"Kα", "Kα"};
constexpr Phrase kKBeta           = {"Kβ", "Kβ"};
constexpr Phrase kKEdge           = {"K-Kante", "K edge"};
constexpr Phrase kLattice         = {"d = {0} (Tabelle: {1}, Abweichung {2})",
                                     "d = {0} (table: {1}, deviation {2})"};
constexpr Phrase kAbsorption      = {"μ/ρ = {0} bei λ = {1} (Modell: {2}, Abweichung {3})",
                                     "μ/ρ = {0} at λ = {1} (model: {2}, deviation {3})"};
constexpr Phrase kLimit           = {"U = {0}: λmin = {1}",
                                     "U = {0}: λmin = {1}"};
constexpr Phrase kPeak            = {"{0}, n = {1}: ϑ = {2}",
                                     "{0}, n = {1}: ϑ = {2}"};
constexpr Phrase kMoseleyPoint    = {"Z = {0}: E = {1}",
                                     "Z = {0}: E = {1}"};

constexpr Phrase kLimitLabel      = {"U = {0}", "U = {0}"};
constexpr Phrase kLimitValue      = {"λmin = {0}", "λmin = {0}"};
constexpr Phrase kPeakLabel       = {"{0} {1}, n = {2}", "{0} {1}, n = {2}"};
constexpr Phrase kAngle           = {"ϑ = {0}", "ϑ = {0}"};
constexpr Phrase kAngleEnergy     = {"ϑ = {0}, E = {1}", "ϑ = {0}, E = {1}"};
constexpr Phrase kEdgeLabel       = {"{0} (Z = {1}), K-Kante", "{0} (Z = {1}), K edge"};
constexpr Phrase kOnsetLabel      = {"λ = {0}", "λ = {0}"};
constexpr Phrase kOnsetValue      = {"U₀ = {0}", "U₀ = {0}"};
constexpr Phrase kAttenuationLabel = {"{0}, λ = {1}", "{0}, λ = {1}"};
constexpr Phrase kAttenuationValue = {"μ = {0}", "μ = {0}"};
constexpr Phrase kNoResult        = {"kein Ergebnis: {0}", "no result: {0}"};
constexpr Phrase kSeriesNoResult  = {"{0}: kein Ergebnis: {1}", "{0}: no result: {1}"};

constexpr Phrase kAngleScan       = {"eine Winkelmessung", "an angle scan"};
constexpr Phrase kVoltageScan     = {"eine Spannungsmessung", "a voltage scan"};
constexpr Phrase kCurrentScan     = {"eine Strommessung", "a current scan"};
constexpr Phrase kThicknessScan   = {"eine Dickenmessung", "a thickness scan"};
constexpr Phrase kDuaneHuntName   = {"Duane–Hunt", "Duane–Hunt"};
constexpr Phrase kIsochromatName  = {"die Isochromate", "the isochromat"};
constexpr Phrase kMoseleyLinesName = {"Moseley aus Linien", "Moseley from lines"};
constexpr Phrase kMoseleyEdgesName = {"Moseley aus Kanten", "Moseley from edges"};
constexpr Phrase kLatticeName     = {"die Gitterkonstante", "the lattice spacing"};
constexpr Phrase kAbsorptionName  = {"das Schwächungsgesetz", "the attenuation law"};

constexpr Phrase kNoRecords       = {"keine Messprotokolle angegeben",
                                     "no measurement records given"};
constexpr Phrase kUnreadableFile  = {"{0}: die Datei lässt sich nicht lesen",
                                     "{0}: the file cannot be read"};
constexpr Phrase kWrongScanKind   = {"{0}: {1}; für {2} ist {3} nötig",
                                     "{0}: {1}; {2} needs {3}"};
constexpr Phrase kTooFewRows      = {"{0}: nur {1} Messpunkte; für {2} sind mindestens {3} nötig",
                                     "{0}: only {1} points; {2} needs at least {3}"};
constexpr Phrase kTooFewVoltages  = {"{0}: Messungen bei nur {1} verschiedenen Spannungen; für Duane–Hunt sind "
                                     "mindestens drei nötig",
                                     "{0}: scans at only {1} different voltages; Duane–Hunt needs at least three"};
constexpr Phrase kOneAnode        = {"{0}: alle Messungen mit der Anode {1}; für Moseley sind die Linien mindestens "
                                     "zweier Anoden nötig",
                                     "{0}: every scan is of the {1} anode; Moseley needs the lines of at least two "
                                     "anodes"};
constexpr Phrase kOneFoil         = {"{0}: alle Messungen mit der Folie {1}; für Moseley sind die Kanten mindestens "
                                     "zweier Elemente nötig",
                                     "{0}: every scan is with the {1} foil; Moseley needs the edges of at least two "
                                     "elements"};
constexpr Phrase kNotExcited      = {"{0}: bei {1} regt die Röhre die K-Linien der Anode {2} nicht an (erst über {3})",
                                     "{0}: at {1} the tube does not excite the K lines of the {2} anode (only above "
                                     "{3})"};
constexpr Phrase kNoLineInScan    = {"{0}: keine K-Linie der Anode {1} zwischen {2} und {3}",
                                     "{0}: no K line of the {1} anode between {2} and {3}"};
constexpr Phrase kCrystalsDiffer  = {"{0}: mit {1} gemessen, {2} mit {3}; für die Gitterkonstante ist ein Kristall "
                                     "nötig",
                                     "{0}: measured with {1}, {2} with {3}; the lattice spacing needs one crystal"};
constexpr Phrase kLimitOutside    = {"{0}: die kurzwellige Grenze bei {1} liegt bei {2}, nicht zwischen {3} und {4} "
                                     "mit drei Messpunkten davor",
                                     "{0}: the short-wavelength limit at {1} lies at {2}, not between {3} and {4} "
                                     "with three points before it"};
constexpr Phrase kOnsetOutside    = {"{0}: der Einsatz bei λ = {1} liegt bei {2}, nicht zwischen {3} und {4} mit "
                                     "drei Messpunkten davor",
                                     "{0}: the onset at λ = {1} lies at {2}, not between {3} and {4} with three "
                                     "points before it"};
constexpr Phrase kNoFoilScan      = {"{0}: keine Messung mit Folie (Filter an)",
                                     "{0}: no scan with a foil (filter on)"};
constexpr Phrase kNoOpenScan      = {"{0}: keine Messung ohne Folie mit denselben Einstellungen (Anode, Kristall, "
                                     "Spannung, Strom, Winkelbereich, Torzeit, Totzeit)",
                                     "{0}: no scan without a foil at the same settings (anode, crystal, voltage, "
                                     "current, angles, gate time, dead time)"};
constexpr Phrase kFoilWithoutEdge = {"{0}: die Folie {1} hat im Modell keine K-Kante",
                                     "{0}: the {1} foil has no K edge in the model"};
constexpr Phrase kEdgeOutside     = {"{0}: die K-Kante von {1} bei {2} liegt nicht zwischen {3} und {4}",
                                     "{0}: the K edge of {1} at {2} does not lie between {3} and {4}"};
constexpr Phrase kEdgeNotReached  = {"{0}: bei {1} erzeugt die Röhre keine Photonen über der K-Kante von {2} ({3})",
                                     "{0}: at {1} the tube makes no photons above the K edge of {2} ({3})"};

constexpr Phrase kTooFewPoints    = {"zu wenige Messpunkte",
                                     "too few points"};
constexpr Phrase kNoSpread        = {"alle Punkte an derselben Stelle: keine Steigung bestimmbar",
                                     "all points at the same place: no slope to fit"};
constexpr Phrase kNoCounts        = {"keine Zählereignisse",
                                     "no counts"};
constexpr Phrase kNoConvergence   = {"die Anpassung findet kein Minimum",
                                     "the fit finds no minimum"};
constexpr Phrase kPeakTooWeak     = {"kein Peak: nur {0}σ über dem Untergrund (nötig: 3σ)",
                                     "no peak: only {0}σ above the background (3σ needed)"};
constexpr Phrase kPeakOutside     = {"kein Peak im Bereich: das angepasste Maximum liegt außerhalb",
                                     "no peak in the range: the fitted centre lies outside it"};
constexpr Phrase kFewBackground   = {"weniger als drei Punkte vor der Flanke für den Untergrund",
                                     "fewer than three points before the flank for the background"};
constexpr Phrase kNoOnset         = {"kein Anstieg: keine drei Punkte in Folge 3σ über dem Untergrund",
                                     "no rise: no three points in a row 3σ above the background"};
constexpr Phrase kFlankTooShort   = {"weniger als drei Punkte auf der Flanke",
                                     "fewer than three points on the flank"};
constexpr Phrase kNoEdge          = {"keine Kante: der größte Sprung ist nur {0}σ (nötig: 5σ)",
                                     "no edge: the largest jump is only {0}σ (5σ needed)"};
// clang-format on

// The units as printed.
constexpr std::string_view kJouleSecond = "J·s";
constexpr std::string_view kPicometre = "pm";
constexpr std::string_view kKilovolt = "kV";
constexpr std::string_view kElectronvolt = "eV";
constexpr std::string_view kKiloelectronvolt = "keV";
constexpr std::string_view kDegree = "°";
constexpr std::string_view kSquareCentimetrePerGram = "cm²/g";
constexpr std::string_view kPerMillimetre = "1/mm";

// The phrase with {k} replaced by the k-th argument.
std::string Fill(const Phrase& phrase, Language language, std::initializer_list<std::string> arguments) {
  const std::string_view pattern = language == Language::German ? phrase.german : phrase.english;
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
      const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '0');
      assert(k < arguments.size() && "an argument for every place");
      text += arguments.begin()[k];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string FitQualityLine(double chiSquare, int degreesOfFreedom, double errorScale, Language language) {
  const std::string chi = FormatDecimals(chiSquare, 1, language);
  const std::string ndf = std::to_string(degreesOfFreedom);
  if (errorScale > 1) return Fill(kFitQualityScaled, language, {chi, ndf, FormatDecimals(errorScale, 2, language)});
  return Fill(kFitQuality, language, {chi, ndf});
}

std::string PlanckLine(const PlanckResult& planck, Language language) {
  return Fill(kPlanck, language,
              {FormatMeasurement(planck.planckJs.value, planck.planckJs.sigma, kJouleSecond, language),
               FormatReference(static_cast<double>(kPlanckConstantJs), 4, kJouleSecond, language),
               FormatPercent(planck.relativeDeviation, language)});
}

std::string Words(const Phrase& phrase, Language language) {
  return language == Language::German ? phrase.german : phrase.english;
}

const Phrase& ScanKindWords(ScanKind kind) {
  switch (kind) {
    case ScanKind::Angle: return kAngleScan;
    case ScanKind::Voltage: return kVoltageScan;
    case ScanKind::Current: return kCurrentScan;
    case ScanKind::Thickness: return kThicknessScan;
  }
  return kAngleScan;
}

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
    default: return ScanKind::Angle;
  }
}

// Numbers in the messages: "20 kV", "8,85°", "50,20 keV".
std::string Kilovolts(double voltageV, Language language) {
  return FormatGeneral(voltageV / 1000, DecimalSeparator(language)) + " " + std::string(kKilovolt);
}
std::string Degrees(double degrees, Language language) {
  return FormatDecimals(degrees, 2, language) + std::string(kDegree);
}
std::string Kiloelectronvolts(double ev, Language language) {
  return FormatDecimals(ev / 1000, 2, language) + " " + std::string(kKiloelectronvolt);
}
std::string Picometres(double pm, Language language) {
  return FormatDecimals(pm, 2, language) + " " + std::string(kPicometre);
}

const Phrase& SeriesName(MoseleySeries series) {
  switch (series) {
    case MoseleySeries::KAlpha: return kKAlpha;
    case MoseleySeries::KBeta: return kKBeta;
    case MoseleySeries::KEdge: return kKEdge;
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
  return Fill(kMoseleyApproximate, language,
              {FormatReference(static_cast<double>(kRydbergEnergyEv), 3, kElectronvolt, language)});
}

std::vector<std::string> LatticeSpacingLines(const LatticeSpacing& result, Language language) {
  return {Fill(kLattice, language,
               {FormatMeasurement(result.spacingPm.value, result.spacingPm.sigma, kPicometre, language),
                FormatReference(result.tableSpacingPm, 4, kPicometre, language),
                FormatPercent(result.relativeDeviation, language)}),
          FitQualityLine(result.chiSquare, result.degreesOfFreedom, result.errorScale, language)};
}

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
  return Fill(kLimit, language,
              {FormatGeneral(limit.voltageV / 1000, DecimalSeparator(language)) + " " + std::string(kKilovolt),
               FormatMeasurement(limit.wavelengthPm.value, limit.wavelengthPm.sigma, kPicometre, language)});
}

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

std::string FitProblemText(FitFailure failure, Language language) {
  const std::string significance = FormatDecimals(failure.significance, 1, language);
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
  return Fill(kNoConvergence, language, {});
}

std::string NoResultText(FitFailure failure, Language language) {
  return Fill(kNoResult, language, {FitProblemText(failure, language)});
}

std::string SeriesNoResultText(MoseleySeries series, FitFailure failure, Language language) {
  return Fill(kSeriesNoResult, language, {Words(SeriesName(series), language), FitProblemText(failure, language)});
}

std::string TableRowLine(std::string_view scanName, std::string_view label, std::string_view value) {
  std::string line(scanName);
  line += ": ";
  line += label;
  line += ": ";
  line += value;
  return line;
}

std::string LimitLabel(double voltageV, Language language) {
  return Fill(kLimitLabel, language, {Kilovolts(voltageV, language)});
}

std::string LimitValue(Measured wavelengthPm, Language language) {
  return Fill(kLimitValue, language, {FormatMeasurement(wavelengthPm.value, wavelengthPm.sigma, kPicometre, language)});
}

std::string PeakLabel(std::string_view anodeSymbol, bool kBeta, int order, Language language) {
  return Fill(kPeakLabel, language,
              {std::string(anodeSymbol), Words(kBeta ? kKBeta : kKAlpha, language), std::to_string(order)});
}

std::string AngleValue(Measured angleDegrees, const Measured* energyEv, Language language) {
  const std::string angle = FormatMeasurement(angleDegrees.value, angleDegrees.sigma, kDegree, language);
  if (energyEv == nullptr) return Fill(kAngle, language, {angle});
  return Fill(kAngleEnergy, language,
              {angle, FormatMeasurement(energyEv->value / 1000, energyEv->sigma / 1000, kKiloelectronvolt, language)});
}

std::string EdgeLabel(std::string_view foilSymbol, int atomicNumber, Language language) {
  return Fill(kEdgeLabel, language, {std::string(foilSymbol), std::to_string(atomicNumber)});
}

std::string OnsetLabel(double wavelengthPm, Language language) {
  return Fill(kOnsetLabel, language, {Picometres(wavelengthPm, language)});
}

std::string OnsetValue(Measured onsetV, Language language) {
  return Fill(kOnsetValue, language,
              {FormatMeasurement(onsetV.value / 1000, onsetV.sigma / 1000, kKilovolt, language)});
}

std::string AttenuationLabel(std::string_view foilSymbol, double wavelengthPm, Language language) {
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
  return Fill(kWrongScanKind, language,
              {std::string(file), Words(ScanKindWords(found), language), Words(EvaluationName(evaluation), language),
               Words(ScanKindWords(KindFor(evaluation)), language)});
}

std::string TooFewRowsText(std::string_view file, int rows, EvaluationKind evaluation, int needed, Language language) {
  return Fill(
      kTooFewRows, language,
      {std::string(file), std::to_string(rows), Words(EvaluationName(evaluation), language), std::to_string(needed)});
}

std::string TooFewVoltagesText(std::string_view files, int voltages, Language language) {
  return Fill(kTooFewVoltages, language, {std::string(files), std::to_string(voltages)});
}

std::string OneAnodeText(std::string_view files, std::string_view anodeSymbol, Language language) {
  return Fill(kOneAnode, language, {std::string(files), std::string(anodeSymbol)});
}

std::string OneFoilText(std::string_view files, std::string_view foilSymbol, Language language) {
  return Fill(kOneFoil, language, {std::string(files), std::string(foilSymbol)});
}

std::string LinesNotExcitedText(std::string_view file, double voltageV, std::string_view anodeSymbol,
                                double excitationV, Language language) {
  return Fill(
      kNotExcited, language,
      {std::string(file), Kilovolts(voltageV, language), std::string(anodeSymbol), Kilovolts(excitationV, language)});
}

std::string NoLineInScanText(std::string_view file, std::string_view anodeSymbol, double fromDegrees, double toDegrees,
                             Language language) {
  return Fill(
      kNoLineInScan, language,
      {std::string(file), std::string(anodeSymbol), Degrees(fromDegrees, language), Degrees(toDegrees, language)});
}

std::string CrystalsDifferText(std::string_view file, std::string_view crystal, std::string_view otherFile,
                               std::string_view otherCrystal, Language language) {
  return Fill(kCrystalsDiffer, language,
              {std::string(file), std::string(crystal), std::string(otherFile), std::string(otherCrystal)});
}

std::string LimitOutsideScanText(std::string_view file, double voltageV, double limitDegrees, double fromDegrees,
                                 double toDegrees, Language language) {
  return Fill(kLimitOutside, language,
              {std::string(file), Kilovolts(voltageV, language), Degrees(limitDegrees, language),
               Degrees(fromDegrees, language), Degrees(toDegrees, language)});
}

std::string OnsetOutsideScanText(std::string_view file, double wavelengthPm, double onsetV, double fromV, double toV,
                                 Language language) {
  return Fill(kOnsetOutside, language,
              {std::string(file), Picometres(wavelengthPm, language),
               FormatDecimals(onsetV / 1000, 2, language) + " " + std::string(kKilovolt), Kilovolts(fromV, language),
               Kilovolts(toV, language)});
}

std::string NoFoilScanText(std::string_view files, Language language) {
  return Fill(kNoFoilScan, language, {std::string(files)});
}

std::string NoOpenScanText(std::string_view file, Language language) {
  return Fill(kNoOpenScan, language, {std::string(file)});
}

std::string FoilWithoutEdgeText(std::string_view file, std::string_view foilSymbol, Language language) {
  return Fill(kFoilWithoutEdge, language, {std::string(file), std::string(foilSymbol)});
}

std::string EdgeOutsideScanText(std::string_view file, std::string_view foilSymbol, double edgeDegrees,
                                double fromDegrees, double toDegrees, Language language) {
  return Fill(kEdgeOutside, language,
              {std::string(file), std::string(foilSymbol), Degrees(edgeDegrees, language),
               Degrees(fromDegrees, language), Degrees(toDegrees, language)});
}

std::string EdgeNotReachedText(std::string_view file, double voltageV, std::string_view foilSymbol, double edgeEv,
                               Language language) {
  return Fill(
      kEdgeNotReached, language,
      {std::string(file), Kilovolts(voltageV, language), std::string(foilSymbol), Kiloelectronvolts(edgeEv, language)});
}

}  // namespace velmora
