/*
 * Pins down the German and English wording of results to the character, from one value with its
 * uncertainty up to the lines of a whole evaluation. The results are filled in by hand and no fit
 * is run, so a failure points to rounding or wording and not to the physics. The number formats
 * are tested first; the evaluation lines then show the same rounding inside sentences, with values
 * converted to the printed unit. The tests share no state and can run in any order.
 */
#include "lab/measurement_text.h"

#include <gtest/gtest.h>

#include "lab/evaluation_text.h"

namespace velmora {
namespace {

// An empty unit means a bare number. Brackets are expected where a unit or a power of ten follows,
// since that belongs to the value and the uncertainty alike.
struct MeasurementCase {
  double value;
  double sigma;
  const char* unit;
  const char* german;
  const char* english;
};

// The uncertainty is rounded first and sets the last place of the value. For 1234 ± 290 its two
// digits end at the tens, so the value becomes 1230. For 12345 ± 320 the one digit left stands at
// the hundreds, so 12300 ± 300 is printed as 1.23 ± 0.03 times 10⁴. Negative values carry the true
// minus sign, not a hyphen.
TEST(MeasurementText, AsALabReportPrintsIt) {
  const MeasurementCase cases[] = {
      // sigma's leading digit 4: one digit; the value to its place.
      {6.6312e-34, 0.0412e-34, "J·s", "(6,63 ± 0,04)·10⁻³⁴ J·s", "(6.63 ± 0.04)·10⁻³⁴ J·s"},
      // Leading 1 or 2: two digits.
      {1.6012, 0.12, "", "1,60 ± 0,12", "1.60 ± 0.12"},
      {14.2871, 0.2549, "eV", "(14,29 ± 0,25) eV", "(14.29 ± 0.25) eV"},
      // 0,95 rounds to one digit, carries into a leading 1 and keeps two.
      {14.31, 0.95, "eV", "(14,3 ± 1,0) eV", "(14.3 ± 1.0) eV"},
      // Two digits carry: 0,0996 to 0,10.
      {3.14159, 0.0996, "", "3,14 ± 0,10", "3.14 ± 0.10"},
      // 0,296 to two digits is 0,30, leading 3: one digit, 0,3.
      {201.23, 0.296, "pm", "(201,2 ± 0,3) pm", "(201.2 ± 0.3) pm"},
      // Ties away from zero, on the decimal form: 0,35 to 0,4, 2,5 to 3.
      {201.25, 0.35, "pm", "(201,3 ± 0,4) pm", "(201.3 ± 0.4) pm"},
      {2.5, 2.96, "", "3 ± 3", "3 ± 3"},
      {-2.5, 2.96, "", "−3 ± 3", "−3 ± 3"},
      // Small and large magnitudes: a power of ten from 10⁻³ and from 10⁴.
      {0.0123, 0.00025, "", "0,01230 ± 0,00025", "0.01230 ± 0.00025"},
      {0.00123, 0.00004, "", "(1,23 ± 0,04)·10⁻³", "(1.23 ± 0.04)·10⁻³"},
      {12345, 320, "1/s", "(1,23 ± 0,03)·10⁴ 1/s", "(1.23 ± 0.03)·10⁴ 1/s"},
      {1234, 29, "", "1234 ± 29", "1234 ± 29"},
      {1234, 290, "", "1230 ± 290", "1230 ± 290"},
      {9.96e-35, 0.0996e-35, "J·s", "(9,96 ± 0,10)·10⁻³⁵ J·s", "(9.96 ± 0.10)·10⁻³⁵ J·s"},
      // A value that rounds to zero has no sign; sigma sets the power.
      {-0.04, 0.3, "pm", "(0,0 ± 0,3) pm", "(0.0 ± 0.3) pm"},
      {-1.26, 0.12, "", "−1,26 ± 0,12", "−1.26 ± 0.12"},
      // Degrees follow without a space.
      {10.1372, 0.0123, "°", "(10,137 ± 0,012)°", "(10.137 ± 0.012)°"},
  };
  for (const MeasurementCase& c : cases) {
    EXPECT_EQ(FormatMeasurement(c.value, c.sigma, c.unit, Language::German), c.german) << c.value << " " << c.sigma;
    EXPECT_EQ(FormatMeasurement(c.value, c.sigma, c.unit, Language::English), c.english) << c.value << " " << c.sigma;
  }
}

TEST(MeasurementText, ReferencesPercentagesAndPlainNumbers) {
  // The second argument counts significant digits, not decimals: 13.6057 to three is 13.6. They
  // are kept through a carry, so 9.9996 to four gives 10,00.
  EXPECT_EQ(FormatReference(6.62607015e-34, 4, "J·s", Language::German), "6,626·10⁻³⁴ J·s");
  EXPECT_EQ(FormatReference(13.605693122994, 3, "eV", Language::English), "13.6 eV");
  EXPECT_EQ(FormatReference(201.4, 4, "pm", Language::German), "201,4 pm");
  EXPECT_EQ(FormatReference(9.9996, 4, "", Language::German), "10,00");
  // Deviations print as magnitudes, so -0.0356 loses its sign. Below 10 % there is one decimal,
  // from there on none, and the rounded value decides: 9.96 % rounds to 10.0 and prints as 10 %.
  // The tie at 0.05 % goes up to 0,1, while 0.049 % falls to 0,0.
  const struct {
    double fraction;
    const char* text;
  } percentages[] = {{0.000774, "0,1 %"}, {-0.0356, "3,6 %"}, {0.0996, "10 %"}, {0.123, "12 %"},
                     {0.00049, "0,0 %"},  {0.0005, "0,1 %"},  {0.0495, "5,0 %"}};
  for (const auto& p : percentages) EXPECT_EQ(FormatPercent(p.fraction, Language::German), p.text) << p.fraction;
  EXPECT_EQ(FormatPercent(0.0356, Language::English), "3.6 %");
  EXPECT_EQ(FormatDecimals(4.155, 1, Language::German), "4,2");
  // As in a measurement, a value that rounds to zero loses its minus.
  EXPECT_EQ(FormatDecimals(-0.04, 1, Language::English), "0.0");
  EXPECT_EQ(FormatDecimals(1.4414, 2, Language::German), "1,44");
}

// The deviation is a fraction, 0.00513 / 6.62607 = 0.00077, which prints as 0,1 %. No errorScale
// is set, and the expected fit line then has no remark on enlarged uncertainties.
DuaneHunt SomeDuaneHunt() {
  DuaneHunt result;
  result.planck.planckJs = {6.6312e-34, 0.0412e-34};
  result.planck.relativeDeviation = (6.6312 - 6.62607015) / 6.62607015;
  result.line.intercept = 0.31;
  result.line.interceptSigma = 0.52;
  result.line.chiSquare = 2.14;
  result.line.degreesOfFreedom = 3;
  return result;
}

TEST(EvaluationText, DuaneHuntInEitherLanguage) {
  const std::vector<std::string> german = {
      "h = (6,63 ± 0,04)·10⁻³⁴ J·s (Literatur: 6,626·10⁻³⁴ J·s, Abweichung 0,1 %)",
      "Achsenabschnitt b = (0,3 ± 0,5) pm (erwartet: 0)",
      "Anpassung: χ²/ndf = 2,1/3",
  };
  const std::vector<std::string> english = {
      "h = (6.63 ± 0.04)·10⁻³⁴ J·s (literature: 6.626·10⁻³⁴ J·s, deviation 0.1 %)",
      "intercept b = (0.3 ± 0.5) pm (expected: 0)",
      "fit: χ²/ndf = 2.1/3",
  };
  EXPECT_EQ(DuaneHuntLines(SomeDuaneHunt(), Language::German), german);
  EXPECT_EQ(DuaneHuntLines(SomeDuaneHunt(), Language::English), english);
}

TEST(EvaluationText, MoseleyBesideTheRydbergEnergy) {
  Moseley result;
  result.series = MoseleySeries::KAlpha;
  result.rydbergEv = {14.31, 0.21};
  result.screening = {1.60, 0.13};
  result.relativeDeviation = (14.31 - 13.605693122994) / 13.605693122994;
  result.line.chiSquare = 41.3;
  result.line.degreesOfFreedom = 3;
  // The scale is √(41.3 / 3) = 3.71, and with it the fit line gains the remark that the
  // uncertainties were enlarged.
  result.line.errorScale = 3.71;
  const std::vector<std::string> lines = MoseleyLines(result, Language::German);
  // The size is asserted before the lines are indexed, as a missing line would otherwise be read
  // past the end.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Kα: R = (14,31 ± 0,21) eV (Rydberg-Energie: 13,6 eV, Abweichung 5,2 %)");
  EXPECT_EQ(lines[1], "Abschirmkonstante σ = 1,60 ± 0,13");
  EXPECT_EQ(lines[2], "Anpassung: χ²/ndf = 41,3/3, Unsicherheiten mit √(χ²/ndf) = 3,71 vergrößert");
  // The note takes the language alone, so its figures are fixed text and don't follow the result
  // above.
  EXPECT_EQ(MoseleyLawNote(Language::German),
            "Das Moseleysche Gesetz gilt nur näherungsweise: Die Abschirmung durch die übrigen Elektronen ist nicht "
            "bei jedem Z dieselbe, und die K-Elektronen schwerer Atome sind relativistisch stärker gebunden. Eine "
            "Gerade durch √E über mehrere Z gibt deshalb nicht 13,6 eV: mit Tabellenenergien etwa 14,3 eV (σ ≈ 1,6) "
            "aus den Kα-Linien von Fe bis Ag, etwa 12,8 eV (σ ≈ 2,5) aus den K-Kanten von Ni, Cu, Zr und Mo.");
  // Beside the same fit to the tabulated energies.
  Moseley tabulated = result;
  // Of this second fit the energy and the screening are quoted to one decimal, without their
  // uncertainties: 14.2937 gives 14,3 and 1.5779 gives 1,6.
  tabulated.rydbergEv = {14.2937, 0.01};
  tabulated.screening = {1.5779, 0.01};
  EXPECT_EQ(MoseleyLines(result, Language::German, &tabulated)[0],
            "Kα: R = (14,31 ± 0,21) eV (Rydberg-Energie: 13,6 eV, Abweichung 5,2 %; mit den Tabellenenergien: "
            "14,3 eV, σ = 1,6)");
  // Changing the series changes the name in front, while the numbers stay those of the same
  // result.
  result.series = MoseleySeries::KEdge;
  const std::vector<std::string> english = MoseleyLines(result, Language::English, &tabulated);
  EXPECT_EQ(english[0],
            "K edge: R = (14.31 ± 0.21) eV (Rydberg energy: 13.6 eV, deviation 5.2 %; from the tabulated energies: "
            "14.3 eV, σ = 1.6)");
  EXPECT_TRUE(MoseleyLawNote(Language::English).starts_with("Moseley's law holds only approximately: "));
}

TEST(EvaluationText, PointsAndTheOtherEvaluations) {
  // Results hold volts and electronvolts, the text shows kV and keV: 8333 ± 21 eV becomes 8,333 ±
  // 0,021. The set voltage drops needless decimals, so 20 kV stands beside 22.5 kV.
  EXPECT_EQ(LimitLine({20000, {61.95, 0.27}}, Language::German), "U = 20 kV: λmin = (61,95 ± 0,27) pm");
  EXPECT_EQ(LimitLine({22500, {55.1, 0.4}}, Language::English), "U = 22.5 kV: λmin = (55.1 ± 0.4) pm");
  EXPECT_EQ(PeakLine("Kα", 2, {20.5441, 0.0123}, Language::German), "Kα, n = 2: ϑ = (20,544 ± 0,012)°");
  EXPECT_EQ(MoseleyPointLine({28, {8333, 21}}, Language::German), "Z = 28: E = (8,333 ± 0,021) keV");

  Isochromat isochromat;
  // In kV this is 24.797 ± 0.031; the leading 3 leaves the uncertainty one digit, so the value is
  // rounded to hundredths, 24,80.
  isochromat.onsetV = {24797, 31};
  isochromat.wavelengthPm = 50.0;
  isochromat.planck = {{6.6268e-34, 0.0083e-34}, 0.0001};
  const std::vector<std::string> onset = IsochromatLines(isochromat, Language::German);
  ASSERT_EQ(onset.size(), 2u);
  EXPECT_EQ(onset[0], "U₀ = (24,80 ± 0,03) kV bei λ = 50,00 pm");
  EXPECT_EQ(onset[1], "h = (6,627 ± 0,008)·10⁻³⁴ J·s (Literatur: 6,626·10⁻³⁴ J·s, Abweichung 0,0 %)");

  LatticeSpacing lattice;
  lattice.spacingPm = {201.27, 0.18};
  lattice.tableSpacingPm = 201.4;
  // The deviation is negative here, -0.13 / 201.4 = -0.00065, and is printed as 0.1 % without its
  // sign.
  lattice.relativeDeviation = (201.27 - 201.4) / 201.4;
  lattice.chiSquare = 3.2;
  lattice.degreesOfFreedom = 5;
  EXPECT_EQ(LatticeSpacingLines(lattice, Language::English)[0],
            "d = (201.27 ± 0.18) pm (table: 201.4 pm, deviation 0.1 %)");

  AttenuationFit fit;
  fit.chiSquare = 9.7;
  fit.degreesOfFreedom = 11;
  AbsorptionLaw law;
  // One m²/kg is 10 cm²/g, so this becomes 5.587 ± 0.061 and is printed as 5,59 ± 0,06.
  law.massCoefficientM2PerKg = {0.5587, 0.0061};
  law.wavelengthPm = 71.0;
  law.modelM2PerKg = 0.5512;
  law.relativeDeviation = 0.5587 / 0.5512 - 1;
  // The vector stands in brackets of its own because the preprocessor would take the commas inside
  // its braces for further macro arguments.
  EXPECT_EQ(
      AbsorptionLawLines(law, fit, Language::German),
      (std::vector<std::string>{"μ/ρ = (5,59 ± 0,06) cm²/g bei λ = 71,00 pm (Modell: 5,51 cm²/g, Abweichung 1,4 %)",
                                "Anpassung: χ²/ndf = 9,7/11"}));
}

TEST(EvaluationText, WhyNothingWasFound) {
  // The level needed goes with the problem, 3σ for a peak and 5σ for an edge, and is printed
  // beside the significance that was reached.
  EXPECT_EQ(FitProblemText({FitProblem::PeakTooWeak, 1.83}, Language::German),
            "kein Peak: nur 1,8σ über dem Untergrund (nötig: 3σ)");
  EXPECT_EQ(FitProblemText({FitProblem::PeakTooWeak, 1.83}, Language::English),
            "no peak: only 1.8σ above the background (3σ needed)");
  EXPECT_EQ(FitProblemText({FitProblem::NoEdge, 2.04}, Language::German),
            "keine Kante: der größte Sprung ist nur 2,0σ (nötig: 5σ)");
  // Here no significance is given, and the text holds no number.
  EXPECT_EQ(FitProblemText({FitProblem::TooFewPoints}, Language::English), "too few points");
}

// Short of what is needed never reads as enough: the significance is cut to
// one decimal, not rounded up to the 3σ or 5σ it lacks.
TEST(EvaluationText, ASignificanceShortOfTheNeedNeverReadsAsIt) {
  struct Case {
    FitFailure failure;
    Language language;
    const char* text;
  };
  // Rounded, 2.96 would read 3,0 and 4.97 would read 5,0, and the sentence would contradict
  // itself. The case 2.3 guards the other side: its nearest double lies slightly below 2.3, and
  // cutting that one's exact digits would give 2,2.
  for (const Case& c : {
           Case{{FitProblem::PeakTooWeak, 2.96},
                Language::German,
                "kein Peak: nur 2,9σ über dem Untergrund (nötig: 3σ)"},
           Case{{FitProblem::PeakTooWeak, 2.9999},
                Language::English,
                "no peak: only 2.9σ above the background (3σ needed)"},
           Case{
               {FitProblem::PeakTooWeak, 2.3}, Language::German, "kein Peak: nur 2,3σ über dem Untergrund (nötig: 3σ)"},
           Case{
               {FitProblem::NoEdge, 4.97}, Language::German, "keine Kante: der größte Sprung ist nur 4,9σ (nötig: 5σ)"},
       }) {
    EXPECT_EQ(FitProblemText(c.failure, c.language), c.text) << c.failure.significance;
  }
}

}  // namespace
}  // namespace velmora
