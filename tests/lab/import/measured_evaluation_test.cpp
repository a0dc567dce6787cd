// The evaluations on measured scans, from rows made here with known
// answers: a fine scan of six rows, a coarse scan's ranges, an absorber's
// edge against an open scan of other steps or alone, the edges the scan
// cannot show, and the absorption law with its background fitted.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "lab/attenuation_law.h"
#include "lab/bragg_relation.h"
#include "lab/element_data.h"
#include "lab/peak_fit.h"
#include "lab/record_evaluation.h"
#include "lab/scan_extraction.h"

namespace velmora {
namespace {

constexpr double kPiRadians = 3.14159265358979323846;

// A measured angle scan of the molybdenum anode at 35 kV with LiF, its
// rows' expected counts from `rate`.
ScanRows MeasuredRows(double from, double to, double step, double gateS, const std::function<double(double)>& rate,
                      std::optional<Absorber> absorber = std::nullopt) {
  ScanRows rows;
  rows.measured = true;
  rows.absorber = absorber;
  rows.scan.state.anode = Anode::Molybdenum;
  rows.scan.state.crystal = Crystal::LiF;
  rows.scan.state.voltagePosition = 350;
  rows.scan.settings.kind = ScanKind::Angle;
  const int n = static_cast<int>(std::lround((to - from) / step)) + 1;
  for (int i = 0; i < n; ++i) {
    const double x = std::round((from + i * step) * 1000) / 1000;
    rows.rows.push_back({x, rate(x) * gateS, gateS});
  }
  rows.scan.rows = n;
  return rows;
}

// The edge of an element for LiF (2d = 402.8 pm), by Bragg's law from the
// table's energy: E = hc / lambda, hc = 1239.84 eV nm.
double EdgeDegrees(double edgeEv) { return std::asin(1239841.98 / edgeEv / 402.8) * 180 / kPiRadians; }

// A Gaussian of width 0.05 degrees on a flat 500 per second, sampled at
// six rows: the flat background's fit finds its centre exactly.
TEST(MeasuredEvaluation, SixRowsOnAFlatBackground) {
  const auto rate = [](double x) { return 2000 * std::exp(-std::pow(x - 10.03, 2) / (2 * 0.05 * 0.05)) + 500; };
  const ScanRows rows = MeasuredRows(9.8, 10.3, 0.1, 20, rate);
  const Fitted<PeakFit> fit = FitPeak(rows.rows, {9.8, 10.3});
  ASSERT_TRUE(fit.Ok());
  EXPECT_NEAR(fit.Value().centre, 10.03, 1e-6);
  EXPECT_NEAR(fit.Value().width, 0.05, 1e-6);
  EXPECT_NEAR(fit.Value().backgroundRate, 500, 1e-3);
  EXPECT_EQ(fit.Value().degreesOfFreedom, 2);
  // Five rows are too few for it.
  EXPECT_EQ(FitPeak(rows.rows, {9.85, 10.3}).Problem().problem, FitProblem::TooFewPoints);
}

// At 0.2 degree steps each side reaches four steps (0.8 degrees), less
// 0.45 of the distance to the neighbour on its side: molybdenum's K-alpha
// at 10.143 degrees has K-beta 1.112 below (0.500) and its second order
// far above.
TEST(MeasuredEvaluation, CoarseScansReachFourStepsOut) {
  const PeakRange alpha = ProposePeakRange(10.143, std::vector<double>{9.031, 20.54}, 0.2);
  EXPECT_NEAR(alpha.from, 10.143 - 0.45 * 1.112, 1e-12);
  EXPECT_NEAR(alpha.to, 10.143 + 0.8, 1e-12);
  // At 0.1 degrees the half degree either side, as for the model's scans.
  const PeakRange fine = ProposePeakRange(10.143, std::vector<double>{9.031, 20.54}, 0.1);
  EXPECT_NEAR(fine.from, 10.143 - 0.5, 1e-12);
  EXPECT_NEAR(fine.to, 10.143 + 0.5, 1e-12);
  // A full scan's peaks: each range holds six rows or more.
  const ScanRows full = MeasuredRows(3, 22, 0.2, 5, [](double) { return 100.0; });
  for (const ExpectedPeak& peak : ExpectedPeaks(full)) {
    EXPECT_GE(RowsWithin(full.rows, peak.proposed).count, 6) << peak.angleDegrees;
  }
  // A fine scan inside a proposed range is proposed whole.
  const ScanRows narrow = MeasuredRows(9.7, 10.3, 0.1, 20, [](double) { return 100.0; });
  const std::vector<ExpectedPeak> one = ExpectedPeaks(narrow);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].proposed, (ScanRange{9.7, 10.3}));
}

// The transmission of zinc (K edge 9659 eV: 18.58 degrees with LiF) rises
// from 0.2 to 0.7 at its edge. The open beam is measured at 0.1 degrees
// and 10 s, the absorber at 0.05 degrees and 40 s; the open rate is
// interpolated to the absorber's angles.
TEST(MeasuredEvaluation, AbsorberEdgeAgainstAnOpenScanOfOtherSteps) {
  const Absorber zinc{30, AbsorberEdge::K};
  const double edge = EdgeDegrees(ElementOf(30).kEdgeEv);
  EXPECT_NEAR(edge, 18.58, 0.01);
  const auto open = [](double x) { return 800 - 20 * (x - 17); };
  const auto behind = [&](double x) { return open(x) * (x < edge ? 0.2 : 0.7); };
  const ScanRows openScan = MeasuredRows(16, 21, 0.1, 10, open);
  const ScanRows zincScan = MeasuredRows(17, 20, 0.05, 40, behind, zinc);
  const EdgeExtraction against = ExtractAbsorberEdge(zincScan, &openScan);
  ASSERT_TRUE(against.fit.Ok());
  EXPECT_NEAR(against.fit.Value().position.value, edge, 0.025);
  EXPECT_NEAR(against.fit.Value().position.sigma, 0.05 / std::sqrt(12.0), 1e-9);
  // Alone: its own rates jump there too.
  const EdgeExtraction alone = ExtractAbsorberEdge(zincScan, nullptr);
  ASSERT_TRUE(alone.fit.Ok());
  EXPECT_NEAR(alone.fit.Value().position.value, edge, 0.025);
}

// Moseley's law from measured absorbers of four elements, each scan alone:
// the edges lie at the table's within half a step, so R and the screening
// come out as the table's own give them; mercury's L3 edge is a series of
// its own, with a line saying it has too few elements.
TEST(MeasuredEvaluation, MoseleyFromMeasuredAbsorbers) {
  std::vector<NamedScan> scans;
  for (int z : {30, 32, 34, 35}) {
    const double edge = EdgeDegrees(ElementOf(z).kEdgeEv);
    const auto rate = [edge](double x) { return x < edge ? 100.0 : 400.0; };
    scans.push_back({std::string(ElementOf(z).symbol) + ".csv",
                     MeasuredRows(edge - 1.5, edge + 1.5, 0.02, 10, rate, Absorber{z, AbsorberEdge::K})});
  }
  const double mercury = EdgeDegrees(ElementOf(80).l3EdgeEv);
  scans.push_back(
      {"Hg.csv", MeasuredRows(
                     mercury - 1, mercury + 1, 0.02, 10, [mercury](double x) { return x < mercury ? 100.0 : 400.0; },
                     Absorber{80, AbsorberEdge::L3})});
  const Result<EvaluationReport> report = EvaluateScans(EvaluationKind::MoseleyEdges, scans, {}, Language::English);
  ASSERT_TRUE(report.Ok()) << report.Error();
  ASSERT_EQ(report.Value().rows.size(), 5u);
  for (const EvaluationRow& row : report.Value().rows) EXPECT_TRUE(row.value) << row.line;
  EXPECT_EQ(report.Value().rows[4].label, "Hg (Z = 80), L3 edge");
  const auto& measured = report.Value().numbers.moseley[static_cast<int>(MoseleySeries::KEdge)];
  const auto& table = report.Value().numbers.moseleyTabulated[static_cast<int>(MoseleySeries::KEdge)];
  ASSERT_TRUE(measured && table);
  EXPECT_NEAR(measured->rydbergEv.value, table->rydbergEv.value, 0.05 * table->rydbergEv.value);
  EXPECT_FALSE(report.Value().numbers.moseley[static_cast<int>(MoseleySeries::L3Edge)]);
}

struct EdgeRefusal {
  const char* what;
  Absorber absorber;
  double from, to;
  const char* message;
};

TEST(MeasuredEvaluation, EdgesTheScanCannotShowAreRefused) {
  const std::vector<EdgeRefusal> cases = {
      // Chlorine's K edge, 2822.4 eV: 439.29 pm, beyond LiF's 0.99 x 402.8 pm.
      {"beyond the crystal's angles",
       {17, AbsorberEdge::K},
       3,
       30,
       "cl.csv: LiF does not reflect the K edge of Cl at λ = 439.29 pm (in first order at most up to 398.77 pm)"},
      {"outside the scanned angles",
       {30, AbsorberEdge::K},
       3,
       12,
       "cl.csv: the K edge of Zn at 18.58° does not lie between 3.00° and 12.00°"},
      // Mercury's K edge, 83.1 keV, at 2.12 degrees: the 35 kV tube makes no photons there.
      {"above the tube's photons",
       {80, AbsorberEdge::K},
       1.5,
       12,
       "cl.csv: at 35 kV the tube makes no photons above the K edge of Hg (83.10 keV)"},
  };
  for (const EdgeRefusal& c : cases) {
    const ScanRows absorber = MeasuredRows(
        c.from, c.to, 0.1, 10, [](double) { return 100.0; }, c.absorber);
    const ScanRows open = MeasuredRows(c.from, c.to, 0.1, 10, [](double) { return 200.0; });
    const std::vector<NamedScan> scans = {{"cl.csv", absorber}, {"open.csv", open}};
    const Result<EvaluationReport> report = EvaluateScans(EvaluationKind::MoseleyEdges, scans, {}, Language::English);
    ASSERT_FALSE(report.Ok()) << c.what;
    EXPECT_EQ(report.Error(), c.message) << c.what;
  }
}

// rate(t) = 300 exp(-4000 t) + 2 per second, the background 2 instead of
// the model's 0.5: fitted beside mu, it comes back, and so does mu.
TEST(MeasuredEvaluation, TheAbsorptionLawFitsItsBackground) {
  std::vector<CountRow> rows;
  for (int i = 0; i <= 12; ++i) {
    const double t = i * 0.1e-3;
    rows.push_back({t, (300 * std::exp(-4000 * t) + 2) * 20, 20});
  }
  const Fitted<AttenuationFit> fit = FitAttenuationAndBackground(rows);
  ASSERT_TRUE(fit.Ok());
  EXPECT_NEAR(fit.Value().coefficientPerM.value, 4000, 1e-6);
  EXPECT_NEAR(fit.Value().backgroundRate, 2, 1e-9);
  EXPECT_NEAR(fit.Value().unattenuatedRate.value, 300, 1e-8);
  EXPECT_GT(fit.Value().backgroundSigma, 0);
  // The model's background would pull mu low.
  EXPECT_LT(FitAttenuation(rows, 0.5).Value().coefficientPerM.value, 3950);
}

}  // namespace
}  // namespace velmora
