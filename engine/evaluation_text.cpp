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
constexpr Phrase kRydberg         = {"{0}: R = {1} (Rydberg-Energie: {2}, Abweichung {3}; das Moseleysche Gesetz "
                                     "gilt nur näherungsweise: Abschirmung und relativistische Bindung wachsen mit Z)",
                                     "{0}: R = {1} (Rydberg energy: {2}, deviation {3}; Moseley's law holds only "
                                     "approximately: screening and relativistic binding grow with Z)"};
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

std::vector<std::string> MoseleyLines(const Moseley& result, Language language) {
  const Phrase& series = SeriesName(result.series);
  return {Fill(kRydberg, language,
               {language == Language::German ? series.german : series.english,
                FormatMeasurement(result.rydbergEv.value, result.rydbergEv.sigma, kElectronvolt, language),
                FormatReference(static_cast<double>(kRydbergEnergyEv), 3, kElectronvolt, language),
                FormatPercent(result.relativeDeviation, language)}),
          Fill(kScreening, language, {FormatMeasurement(result.screening.value, result.screening.sigma, "", language)}),
          FitQualityLine(result.line.chiSquare, result.line.degreesOfFreedom, result.line.errorScale, language)};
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

}  // namespace velmora
