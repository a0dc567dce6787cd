// The evaluations from scans to results, against the model's own numbers:
// the model draws the short-wavelength limit at hc/e = 1239840 pm V (its
// h = 6.62606e-34 J s), its lines at the anodes' tabulated energies and its
// edges at the foils' power-law boundaries. Noiseless scans are the
// model's expected counts; counted ones come from the counter's model
// with Poisson scatter. Mo anode, LiF, 1 mA unless said.
#include "lab/record_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "lab/counting_model.h"
#include "lab/evaluation_text.h"
#include "lab/scan_extraction.h"
#include "tests/support/scan_sample.h"

namespace velmora {
namespace {

// e = 1.602176634e-19 C, c = 299792458 m/s: h = (hc/e) e / c.
constexpr double kModelPlanckJs = 1239840e-12 * 1.602176634e-19 / 299792458.0;

ControlState Apparatus(Anode anode, double kilovolts) {
  ControlState state;
  state.anode = anode;
  state.voltagePosition = static_cast<int>(std::lround(kilovolts * 10));
  state.currentPosition = 50;  // 1 mA
  return state;
}

ControlState WithFoil(ControlState state, FilterMaterial material, int steps) {
  state.filterOn = true;
  state.material = material;
  state.thicknessPosition = steps;
  return state;
}

Scan MakeScan(const ControlState& state, const ScanSettings& settings) {
  const Result<Scan> scan = CheckScan(state, settings);
  EXPECT_TRUE(scan.Ok()) << scan.Error();
  return scan.Value();
}

ScanSettings Angles(double from, double to, double step) {
  return {.from = from, .to = to, .step = step, .gateTimeS = 5};
}

NamedScan Expected(const char* name, const ControlState& state, const ScanSettings& settings) {
  return {name, ExpectedRowsOf(MakeScan(state, settings))};
}

NamedScan Counted(const char* name, const ControlState& state, const ScanSettings& settings) {
  const Scan scan = MakeScan(state, settings);
  return {name, RowsOfRecord({scan, "", MeasureScan(scan), Language::German})};
}

EvaluationReport Evaluate(EvaluationKind kind, const std::vector<NamedScan>& scans,
                          const std::vector<RangeChoice>& ranges = {}) {
  const Result<EvaluationReport> report = EvaluateScans(kind, scans, ranges, Language::German);
  EXPECT_TRUE(report.Ok()) << report.Error();
  return report.Value();
}

// Angle scans from 3 to 12 degrees (the limits lie between 5.5 and 8.9
// degrees) at 20, 23, 26, 29 and 32 kV.
std::vector<NamedScan> DuaneHuntSeries(double gateS, std::uint32_t seed, bool counted) {
  std::vector<NamedScan> scans;
  std::uint32_t k = 0;
  for (double kilovolts : {20.0, 23.0, 26.0, 29.0, 32.0}) {
    const ScanSettings settings{.from = 3, .to = 12, .step = 0.1, .gateTimeS = gateS, .seed = seed + k++};
    const ControlState state = Apparatus(Anode::Molybdenum, kilovolts);
    scans.push_back(counted ? Counted("mo.csv", state, settings) : Expected("mo.csv", state, settings));
  }
  return scans;
}

// Measured: -0.05 %; the limits within 0.4 % of 1239840 pm V / U.
TEST(EvaluationAcceptance, DuaneHuntFromNoiselessScans) {
  const EvaluationReport report = Evaluate(EvaluationKind::DuaneHunt, DuaneHuntSeries(5, 0, false));
  ASSERT_TRUE(report.hasResult);
  EXPECT_NEAR(report.numbers.duaneHunt->planck.planckJs.value / kModelPlanckJs, 1, 0.005);
  ASSERT_EQ(report.rows.size(), 5u);
  for (const EvaluationRow& row : report.rows) {
    ASSERT_TRUE(row.value) << row.line;
    const double volts = 20000 + 3000 * row.key.scan;
    EXPECT_NEAR(row.value->value / (1239840 / volts), 1, 0.005) << row.line;
  }
  EXPECT_TRUE(report.rows[0].line.starts_with("mo.csv: U = 20 kV: λmin = (")) << report.rows[0].line;
  EXPECT_TRUE(report.resultLines[0].starts_with("h = (6,6")) << report.resultLines[0];
}

// 200 counted series of five scans, 5 s per 0.1 degree step. Measured: mean
// h 0.23 % below the model's, the pulls' rms 0.93, 77 % of the 1 sigma
// intervals hold the true h. (The limit sits on a rise that curves, so the
// flank's line lands a little short of it: h comes out low by a fraction
// of sigma; the chi^2 scaling keeps the error bars honest.)
TEST(EvaluationAcceptance, DuaneHuntFromCountedScansHasHonestErrorBars) {
  constexpr int kSeeds = 200;
  double sumH = 0, sumPull2 = 0;
  int covered = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const EvaluationReport report =
        Evaluate(EvaluationKind::DuaneHunt, DuaneHuntSeries(5, static_cast<std::uint32_t>(10 * seed), true));
    ASSERT_TRUE(report.hasResult) << seed;
    const Measured h = report.numbers.duaneHunt->planck.planckJs;
    const double pull = (h.value - kModelPlanckJs) / h.sigma;
    sumH += h.value;
    sumPull2 += pull * pull;
    if (std::fabs(pull) <= 1) ++covered;
  }
  EXPECT_NEAR(sumH / kSeeds / kModelPlanckJs, 1, 0.005);
  const double rms = std::sqrt(sumPull2 / kSeeds);
  EXPECT_GT(rms, 0.7);
  EXPECT_LT(rms, 1.3);
  EXPECT_GT(covered, 0.55 * kSeeds);
  EXPECT_LT(covered, 0.90 * kSeeds);
}

// At 7 degrees LiF reflects 49.09 pm in first order: the onset at
// 1239840 / 49.09 = 25.26 kV. The rate rises linearly in U there (Kramers:
// (lambda U / (hc/e) - 1) / lambda^2), so the line finds it exactly.
TEST(EvaluationAcceptance, IsochromatFromANoiselessScan) {
  const ScanSettings settings{
      .kind = ScanKind::Voltage, .from = 15, .to = 50, .step = 0.5, .angleDegrees = 7, .gateTimeS = 5};
  const EvaluationReport report =
      Evaluate(EvaluationKind::Isochromat, {Expected("iso.csv", Apparatus(Anode::Molybdenum, 35), settings)});
  ASSERT_EQ(report.numbers.isochromats.size(), 1u);
  const Isochromat& isochromat = report.numbers.isochromats[0];
  EXPECT_NEAR(isochromat.wavelengthPm, 402.8 * std::sin(7 * M_PI / 180), 1e-9);
  EXPECT_NEAR(isochromat.planck.planckJs.value / kModelPlanckJs, 1, 0.01);
  EXPECT_NEAR(report.rows[0].value->value, 1239840 / isochromat.wavelengthPm, 30);
}

// Mo K-alpha and K-beta in the orders 1 to 3 (the third too weak to pass
// 3 sigma above the bremsstrahlung at 35 kV). Measured: +0.014 %.
TEST(EvaluationAcceptance, LatticeSpacingFromANoiselessScan) {
  const EvaluationReport report = Evaluate(
      EvaluationKind::LatticeSpacing, {Expected("mo.csv", Apparatus(Anode::Molybdenum, 35), Angles(3, 36.9, 0.1))});
  ASSERT_TRUE(report.numbers.latticeSpacing);
  EXPECT_NEAR(report.numbers.latticeSpacing->spacingPm.value / 201.4, 1, 0.003);
  // One row per line and order, the first orders found.
  ASSERT_EQ(report.rows.size(), 6u);
  EXPECT_EQ(report.rows[0].label, "Mo Kα, n = 1");
  EXPECT_NEAR(report.rows[0].value->value, 10.143, 0.005);
  EXPECT_EQ(report.rows[3].label, "Mo Kβ, n = 1");
  EXPECT_NEAR(report.rows[3].value->value, 9.031, 0.005);
}

// Fe, Cu, Mo, Rh and Ag at 35 kV in 0.05 degree steps: R and the screening
// constant of both series within 0.5 % of the same fit to the anodes'
// tabulated energies (measured: within 0.02 %), and near the values the
// tabulated K-alpha energies give (14.3 eV, screening 1.6; the measured
// peaks' weights make it 14.25 and 1.53).
TEST(EvaluationAcceptance, MoseleyFromNoiselessLines) {
  std::vector<NamedScan> scans;
  for (Anode anode : {Anode::Iron, Anode::Copper, Anode::Molybdenum, Anode::Rhodium, Anode::Silver}) {
    scans.push_back(Expected("anode.csv", Apparatus(anode, 35), Angles(3, 36.95, 0.05)));
  }
  const EvaluationReport report = Evaluate(EvaluationKind::MoseleyLines, scans);
  for (MoseleySeries series : {MoseleySeries::KAlpha, MoseleySeries::KBeta}) {
    const int s = static_cast<int>(series);
    ASSERT_TRUE(report.numbers.moseley[s] && report.numbers.moseleyTabulated[s]) << s;
    const Moseley& measured = *report.numbers.moseley[s];
    const Moseley& tabulated = *report.numbers.moseleyTabulated[s];
    EXPECT_NEAR(measured.rydbergEv.value / tabulated.rydbergEv.value, 1, 0.005) << s;
    EXPECT_NEAR(measured.screening.value / tabulated.screening.value, 1, 0.005) << s;
  }
  EXPECT_NEAR(report.numbers.moseley[0]->rydbergEv.value, 14.3, 0.1);
  EXPECT_NEAR(report.numbers.moseley[0]->screening.value, 1.6, 0.1);
  // Both series' lines, and once why the law gives other energies than 13.6 eV.
  EXPECT_EQ(std::count(report.resultLines.begin(), report.resultLines.end(), MoseleyLawNote(Language::German)), 1);
  EXPECT_TRUE(report.resultLines[0].starts_with("Kα: R = (14,2")) << report.resultLines[0];
  EXPECT_TRUE(report.resultLines[3].starts_with("Kβ: R = (13,7")) << report.resultLines[3];
  // Every peak's energy is the anode's line within 0.1 %.
  for (const EvaluationRow& row : report.rows) {
    if (!row.energyEv) continue;
    const AnodeData& anode = AnodeDataOf(scans[row.key.scan].scan.scan.state.anode);
    const double line = row.label.find("Kα") != std::string::npos ? anode.kAlphaEv : anode.kBetaEv;
    EXPECT_NEAR(row.energyEv->value / line, 1, 0.001) << row.line;
  }
}

// The K edges of Ni, Cu, Zr and Mo foils (10 um) in front of the Mo anode,
// 0.1 degree steps, each against the scan without a foil. Measured: R
// -0.18 %, screening -1.3 % from the same fit to the model's edges.
TEST(EvaluationAcceptance, MoseleyFromNoiselessEdges) {
  const ControlState mo = Apparatus(Anode::Molybdenum, 35);
  std::vector<NamedScan> scans = {Expected("open.csv", mo, Angles(3, 25, 0.1))};
  for (FilterMaterial foil :
       {FilterMaterial::Nickel, FilterMaterial::Copper, FilterMaterial::Zirconium, FilterMaterial::Molybdenum}) {
    scans.push_back(Expected("foil.csv", WithFoil(mo, foil, 10), Angles(3, 25, 0.1)));
  }
  const EvaluationReport report = Evaluate(EvaluationKind::MoseleyEdges, scans);
  const int edge = static_cast<int>(MoseleySeries::KEdge);
  ASSERT_TRUE(report.numbers.moseley[edge] && report.numbers.moseleyTabulated[edge]);
  const Moseley& measured = *report.numbers.moseley[edge];
  const Moseley& model = *report.numbers.moseleyTabulated[edge];
  EXPECT_NEAR(measured.rydbergEv.value / model.rydbergEv.value, 1, 0.01);
  EXPECT_NEAR(measured.screening.value / model.screening.value, 1, 0.05);
  // The tabulated edges give 12.8 eV and 2.5.
  EXPECT_NEAR(model.rydbergEv.value, 12.8, 0.05);
  EXPECT_NEAR(model.screening.value, 2.5, 0.05);
  // One row per foil, none for the scan without; the edge between two rows,
  // sigma 0.1 / sqrt(12).
  ASSERT_EQ(report.rows.size(), 4u);
  EXPECT_EQ(report.rows[0].label, "Ni (Z = 28), K-Kante");
  EXPECT_NEAR(report.rows[0].value->sigma, 0.1 / std::sqrt(12.0), 1e-12);
  EXPECT_NEAR(report.rows[0].energyEv->value, 8333, 15);
}

// Copper foils from 0 to 0.1 mm at the Mo K-alpha line (10.15 degrees):
// mu/rho as the model's power law gives it at that wavelength.
TEST(EvaluationAcceptance, AbsorptionLawFromANoiselessScan) {
  const ScanSettings settings{
      .kind = ScanKind::Thickness, .from = 0, .to = 0.1, .step = 0.005, .angleDegrees = 10.15, .gateTimeS = 5};
  const EvaluationReport report =
      Evaluate(EvaluationKind::AbsorptionLaw,
               {Expected("cu.csv", WithFoil(Apparatus(Anode::Molybdenum, 35), FilterMaterial::Copper, 5), settings)});
  ASSERT_EQ(report.numbers.absorptionLaws.size(), 1u);
  const AbsorptionLaw& law = report.numbers.absorptionLaws[0];
  // 1.33242e28 lambda^2.7045 at 70.98 pm: 4.75 m^2/kg.
  EXPECT_NEAR(law.modelM2PerKg, 1.33242e28 * std::pow(law.wavelengthPm * 1e-12, 2.7045), 1e-9);
  EXPECT_NEAR(law.massCoefficientM2PerKg.value / law.modelM2PerKg, 1, 0.005);
}

// A range the caller gives replaces the proposed one: a flank three times
// as long puts the limit short (the rise curves), a peak range of a few
// rows still finds the line, a thinner set of foils still gives mu.
TEST(RecordEvaluation, RangesGivenByTheCaller) {
  std::vector<NamedScan> series = DuaneHuntSeries(5, 0, false);
  const EvaluationReport proposed = Evaluate(EvaluationKind::DuaneHunt, series);
  ASSERT_TRUE(proposed.rows[0].range);
  // 20 kV: lambda_min 62 pm at 8.85 degrees; proposed up to 1.1 x.
  EXPECT_NEAR(proposed.rows[0].range->to, 9.7, 0.06);
  const ScanRange longFlank{8.9, 11.6};
  const EvaluationReport given = Evaluate(EvaluationKind::DuaneHunt, series, {{{0, 0}, longFlank}});
  EXPECT_EQ(given.rows[0].range, longFlank);
  EXPECT_LT(given.rows[0].value->value, proposed.rows[0].value->value - 0.3);
  EXPECT_EQ(given.rows[1].value->value, proposed.rows[1].value->value);

  const std::vector<NamedScan> mo = {Expected("mo.csv", Apparatus(Anode::Molybdenum, 35), Angles(3, 36.9, 0.05))};
  const ScanRange narrow{9.95, 10.35};
  const EvaluationReport peaks = Evaluate(EvaluationKind::LatticeSpacing, mo, {{{0, 0}, narrow}});
  EXPECT_EQ(peaks.rows[0].range, narrow);
  EXPECT_NEAR(peaks.rows[0].value->value, 10.143, 0.005);
  // A range without the line: nothing stands out; one the wrong way round
  // holds no rows.
  const EvaluationReport empty = Evaluate(EvaluationKind::LatticeSpacing, mo, {{{0, 0}, {11.0, 11.6}}});
  EXPECT_FALSE(empty.rows[0].value);
  EXPECT_TRUE(empty.rows[0].line.starts_with("mo.csv: Mo Kα, n = 1: kein Peak")) << empty.rows[0].line;
  const EvaluationReport reversed = Evaluate(EvaluationKind::LatticeSpacing, mo, {{{0, 0}, {10.35, 9.95}}});
  EXPECT_EQ(reversed.rows[0].line, "mo.csv: Mo Kα, n = 1: zu wenige Messpunkte");

  // The attenuation fitted over the thinner half of the foils only.
  ControlState copper = Apparatus(Anode::Molybdenum, 35);
  copper.filterOn = true;
  copper.material = FilterMaterial::Copper;
  const std::vector<NamedScan> foils = {Expected(
      "cu.csv", copper,
      {.kind = ScanKind::Thickness, .from = 0, .to = 0.1, .step = 0.005, .angleDegrees = 10.15, .gateTimeS = 5})};
  const EvaluationReport thin = Evaluate(EvaluationKind::AbsorptionLaw, foils, {{{0, 0}, {0, 0.05}}});
  EXPECT_EQ(thin.rows[0].range, (ScanRange{0, 0.05}));
  EXPECT_NEAR(thin.rows[0].value->value / Evaluate(EvaluationKind::AbsorptionLaw, foils).rows[0].value->value, 1, 0.01);
}

// A scan whose limit is not found is a row that says why; the evaluation
// goes on with the others, and without enough of them says why it has no
// result.
TEST(RecordEvaluation, ScansWithoutAValueAreRowsThatSayWhy) {
  std::vector<NamedScan> series = DuaneHuntSeries(5, 0, false);
  // At 0.02 mA and 0.1 s a step expects less than a count on the flank.
  ControlState faint = Apparatus(Anode::Molybdenum, 32);
  faint.currentPosition = 1;
  series[4] = Expected("faint.csv", faint, {.from = 3, .to = 12, .step = 0.1, .gateTimeS = 0.1});
  const EvaluationReport four = Evaluate(EvaluationKind::DuaneHunt, series);
  EXPECT_TRUE(four.hasResult);
  EXPECT_FALSE(four.rows[4].value);
  EXPECT_EQ(four.rows[4].line, "faint.csv: U = 32 kV: kein Anstieg: keine drei Punkte in Folge 3σ über dem Untergrund");
  series[3] = series[4];
  series[2] = series[4];
  const EvaluationReport two = Evaluate(EvaluationKind::DuaneHunt, series);
  EXPECT_FALSE(two.hasResult);
  EXPECT_EQ(two.resultLines, std::vector<std::string>{"kein Ergebnis: zu wenige Messpunkte"});
}

struct RefusalCase {
  const char* what;
  EvaluationKind kind;
  std::vector<NamedScan> scans;
  const char* message;
};

std::vector<RefusalCase> RefusalCases() {
  const ControlState mo = Apparatus(Anode::Molybdenum, 35);
  const ControlState cu = Apparatus(Anode::Copper, 35);
  ControlState nacl = mo;
  nacl.crystal = Crystal::NaCl;
  const ScanSettings wide = Angles(3, 25, 0.1);
  const ScanSettings voltage{
      .kind = ScanKind::Voltage, .from = 15, .to = 35, .step = 0.5, .angleDegrees = 7, .gateTimeS = 5};
  ScanSettings longerGate = wide;
  longerGate.gateTimeS = 10;
  return {
      {"no scan", EvaluationKind::DuaneHunt, {}, "keine Messprotokolle angegeben"},
      {"a voltage scan for Duane-Hunt",
       EvaluationKind::DuaneHunt,
       {Expected("u.csv", mo, voltage)},
       "u.csv: eine Spannungsmessung; für Duane–Hunt ist eine Winkelmessung nötig"},
      {"an angle scan for the isochromat",
       EvaluationKind::Isochromat,
       {Expected("a.csv", mo, wide)},
       "a.csv: eine Winkelmessung; für die Isochromate ist eine Spannungsmessung nötig"},
      {"too few points",
       EvaluationKind::DuaneHunt,
       {Expected("k.csv", mo, Angles(3, 3.4, 0.1))},
       "k.csv: nur 5 Messpunkte; für Duane–Hunt sind mindestens 6 nötig"},
      {"a scan that begins above the limit",
       EvaluationKind::DuaneHunt,
       {Expected("late.csv", Apparatus(Anode::Molybdenum, 32), Angles(8, 12, 0.1))},
       "late.csv: die kurzwellige Grenze bei 32 kV liegt bei 5,52°, nicht zwischen 8,00° und 12,00° mit drei "
       "Messpunkten davor"},
      {"an isochromat that ends below its onset",
       EvaluationKind::Isochromat,
       {Expected("u.csv", mo,
                 {.kind = ScanKind::Voltage, .from = 10, .to = 20, .step = 0.5, .angleDegrees = 7, .gateTimeS = 5})},
       "u.csv: der Einsatz bei λ = 49,09 pm liegt bei 25,26 kV, nicht zwischen 10 kV und 20 kV mit drei "
       "Messpunkten davor"},
      {"two voltages",
       EvaluationKind::DuaneHunt,
       {Expected("a.csv", mo, wide), Expected("b.csv", Apparatus(Anode::Molybdenum, 20), wide),
        Expected("c.csv", mo, wide)},
       "a.csv, b.csv, c.csv: Messungen bei nur 2 verschiedenen Spannungen; für Duane–Hunt sind mindestens drei "
       "nötig"},
      {"one anode",
       EvaluationKind::MoseleyLines,
       {Expected("a.csv", mo, wide), Expected("b.csv", mo, Angles(3, 30, 0.1))},
       "a.csv, b.csv: alle Messungen mit der Anode Mo; für Moseley sind die Linien mindestens zweier Anoden nötig"},
      {"K lines not excited",
       EvaluationKind::MoseleyLines,
       {Expected("cu.csv", cu, wide), Expected("mo.csv", Apparatus(Anode::Molybdenum, 15), wide)},
       "mo.csv: bei 15 kV regt die Röhre die K-Linien der Anode Mo nicht an (erst über 20 kV)"},
      {"no line in the scan",
       EvaluationKind::LatticeSpacing,
       {Expected("mo.csv", mo, Angles(3, 8, 0.1))},
       "mo.csv: keine K-Linie der Anode Mo zwischen 3,00° und 8,00°"},
      {"two crystals",
       EvaluationKind::LatticeSpacing,
       {Expected("lif.csv", mo, wide), Expected("nacl.csv", nacl, wide)},
       "nacl.csv: mit NaCl gemessen, lif.csv mit LiF; für die Gitterkonstante ist ein Kristall nötig"},
      {"no foil",
       EvaluationKind::MoseleyEdges,
       {Expected("a.csv", mo, wide), Expected("b.csv", cu, wide)},
       "a.csv, b.csv: keine Messung mit Folie (Filter an)"},
      {"no scan without the foil at its settings",
       EvaluationKind::MoseleyEdges,
       {Expected("open.csv", mo, wide), Expected("ni.csv", WithFoil(mo, FilterMaterial::Nickel, 10), longerGate)},
       "ni.csv: keine Messung ohne Folie mit denselben Einstellungen (Anode, Kristall, Spannung, Strom, "
       "Winkelbereich, Torzeit, Totzeit)"},
      {"a foil without an edge",
       EvaluationKind::MoseleyEdges,
       {Expected("open.csv", mo, wide), Expected("al.csv", WithFoil(mo, FilterMaterial::Aluminium, 10), wide)},
       "al.csv: die Folie Al hat im Modell keine K-Kante"},
      {"the edge outside the scan",
       EvaluationKind::MoseleyEdges,
       {Expected("open.csv", mo, Angles(3, 20, 0.1)),
        Expected("ni.csv", WithFoil(mo, FilterMaterial::Nickel, 10), Angles(3, 20, 0.1))},
       "ni.csv: die K-Kante von Ni bei 21,68° liegt nicht zwischen 3,00° und 20,00°"},
      {"the edge above the tube's photons",
       EvaluationKind::MoseleyEdges,
       {Expected("open.csv", mo, wide), Expected("gd.csv", WithFoil(mo, FilterMaterial::Gadolinium, 10), wide)},
       "gd.csv: bei 35 kV erzeugt die Röhre keine Photonen über der K-Kante von Gd (50,20 keV)"},
      {"one foil",
       EvaluationKind::MoseleyEdges,
       {Expected("open.csv", mo, wide), Expected("ni1.csv", WithFoil(mo, FilterMaterial::Nickel, 10), wide),
        Expected("ni2.csv", WithFoil(mo, FilterMaterial::Nickel, 20), wide)},
       "ni1.csv, ni2.csv: alle Messungen mit der Folie Ni; für Moseley sind die Kanten mindestens zweier Elemente "
       "nötig"},
  };
}

TEST(RecordEvaluation, RecordsThatDoNotFitAreRefusedWithFileAndReason) {
  for (const RefusalCase& c : RefusalCases()) {
    const Result<EvaluationReport> report = EvaluateScans(c.kind, c.scans, {}, Language::German);
    ASSERT_FALSE(report.Ok()) << c.what;
    EXPECT_EQ(report.Error(), c.message) << c.what;
  }
  // In English.
  const std::vector<NamedScan> voltage = {
      Expected("u.csv", Apparatus(Anode::Molybdenum, 35),
               {.kind = ScanKind::Voltage, .from = 15, .to = 30, .step = 0.5, .angleDegrees = 7, .gateTimeS = 5})};
  EXPECT_EQ(EvaluateScans(EvaluationKind::LatticeSpacing, voltage, {}, Language::English).Error(),
            "u.csv: a voltage scan; the lattice spacing needs an angle scan");
}

// Every scan of the build checks' sample (every kind, the grids' ends, the
// whole goniometer, small and huge counts, the dead time) through every
// evaluation, alone and as a pair: a report, or a refusal naming it.
TEST(RecordEvaluation, EverySampleScanGivesAReportOrARefusal) {
  for (const test::SampleScan& sample : test::SampleScans()) {
    const NamedScan scan = Counted(sample.name, sample.state, sample.settings);
    const std::vector<NamedScan> pair = {scan, scan};
    for (EvaluationKind kind :
         {EvaluationKind::DuaneHunt, EvaluationKind::Isochromat, EvaluationKind::MoseleyLines,
          EvaluationKind::MoseleyEdges, EvaluationKind::LatticeSpacing, EvaluationKind::AbsorptionLaw}) {
      for (const std::vector<NamedScan>& scans : {std::vector<NamedScan>{scan}, pair}) {
        const Result<EvaluationReport> report = EvaluateScans(kind, scans, {}, Language::English);
        if (!report) {
          EXPECT_TRUE(report.Error().starts_with(sample.name)) << report.Error();
        } else {
          EXPECT_FALSE(report.Value().resultLines.empty()) << sample.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
