// The shared set of real measurements (tests/lab/realdata/heidelberg-2016:
// a second-year lab course's X-ray spectrometer, molybdenum anode, LiF,
// 35 kV, 1 mA) evaluated as the station and --evaluate evaluate it, and
// checked against the same peaks worked out by hand.
//
// The hand's way, written here apart from the code under test: each line's
// centre by the three-point Gaussian interpolation (a Gaussian's logarithm
// is a parabola through the highest row and its two neighbours, after the
// background, the mean of the scan's or range's two end rows, is taken
// off), and d from n lambda = 2 d sin(theta) by an unweighted least-squares
// line through the origin, with the molybdenum lines of the X-ray data
// booklet: K-alpha1 17.4793 keV (70.932 pm), K-beta1 19.6083 keV
// (63.230 pm).
//
// The set carries a goniometer zero error of about -0.1 degrees, so it
// measures d about 202 pm rather than LiF's 201.4 pm, and the points do not
// lie on a line through the origin: chi^2/ndf far above 1 enlarges sigma.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "lab/import/file_recognition.h"
#include "lab/import/imported_scan.h"
#include "lab/import/imported_scan_rows.h"
#include "lab/model_comparison.h"
#include "lab/record_evaluation.h"
#include "lab/scan_extraction.h"
#include "tests/lab/import/fixture_files.h"

namespace velmora {
namespace {

constexpr double kHcKeVPm = 1239.842;
const double kKAlphaPm = kHcKeVPm / 17.4793;
const double kKBetaPm = kHcKeVPm / 19.6083;
constexpr double kPi = 3.14159265358979323846;

const std::string kSet = "realdata/heidelberg-2016/";

// The rows of a .txt as its text says: "9,700<TAB>595,250".
std::vector<std::pair<double, double>> TextRows(const std::string& name) {
  std::istringstream in(test::LabTestFile(kSet + name));
  std::vector<std::pair<double, double>> rows;
  std::string line;
  while (std::getline(in, line)) {
    for (char& c : line) c = c == ',' ? '.' : c;
    double x = 0, y = 0;
    if (std::sscanf(line.c_str(), "%lf %lf", &x, &y) == 2) rows.push_back({x, y});
  }
  return rows;
}

// The three-point Gaussian centre of the rows between from and to.
double HandCentre(const std::vector<std::pair<double, double>>& all, double from, double to) {
  std::vector<std::pair<double, double>> rows;
  for (const auto& r : all) {
    if (r.first >= from - 1e-9 && r.first <= to + 1e-9) rows.push_back(r);
  }
  const double background = (rows.front().second + rows.back().second) / 2;
  std::size_t top = 1;
  for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
    if (rows[i].second > rows[top].second) top = i;
  }
  const double below = std::log(rows[top - 1].second - background);
  const double at = std::log(rows[top].second - background);
  const double above = std::log(rows[top + 1].second - background);
  const double step = rows[top + 1].first - rows[top].first;
  return rows[top].first + step / 2 * (below - above) / (below - 2 * at + above);
}

struct HandPeak {
  double centre;
  int order;
  double wavelengthPm;
};

double HandSpacingPm(const std::vector<HandPeak>& peaks) {
  double xy = 0, xx = 0;
  for (const HandPeak& p : peaks) {
    const double x = p.order * p.wavelengthPm / 2;
    xy += x * std::sin(p.centre * kPi / 180);
    xx += x * x;
  }
  return xx / xy;
}

// A page with its .txt, imported with the anode and crystal the course used.
NamedScan Imported(const std::string& stem, ImportChoices choices = {}) {
  const std::string page = test::LabTestFile(kSet + stem + ".htm");
  const std::string values = test::LabTestFile(kSet + stem + ".txt");
  const SourceFile files[] = {{stem + ".htm", page}, {stem + ".txt", values}};
  const Result<ImportedFile> file = RecogniseFiles(files, Language::English);
  EXPECT_TRUE(file.Ok()) << file.Error();
  choices.anode = Anode::Molybdenum;
  choices.crystal = Crystal::LiF;
  const Result<ImportedScan> scan = ImportScan(file.Value(), choices, Language::English);
  EXPECT_TRUE(scan.Ok()) << scan.Error();
  const Result<ScanRows> rows = RowsOfImportedScan(scan.Value(), stem + ".csv", Language::English);
  EXPECT_TRUE(rows.Ok()) << rows.Error();
  return {stem + ".csv", rows.Value()};
}

EvaluationReport Lattice(const std::vector<NamedScan>& scans) {
  const Result<EvaluationReport> report = EvaluateScans(EvaluationKind::LatticeSpacing, scans, {}, Language::English);
  EXPECT_TRUE(report.Ok()) << report.Error();
  return report.Value();
}

void Show(const char* what, const LatticeSpacing& d) {
  std::printf("%s: d = %.2f +- %.2f pm, chi^2/ndf = %.1f/%d (LiF: 201.4 pm)\n", what, d.spacingPm.value,
              d.spacingPm.sigma, d.chiSquare, d.degreesOfFreedom);
  ::testing::Test::RecordProperty(std::string(what) + " d (pm)", std::to_string(d.spacingPm.value));
  ::testing::Test::RecordProperty(std::string(what) + " sigma (pm)", std::to_string(d.spacingPm.sigma));
}

// Four fine scans of 6 to 8 rows at 0.1 degrees, one line each, fitted
// whole: K-beta and K-alpha in the first and the second order.
TEST(SharedSet, LatticeSpacingFromTheFourFineScans) {
  const std::vector<NamedScan> scans = {Imported("LiF_K_b"), Imported("LiF_K_a"), Imported("LiF_K_b2"),
                                        Imported("LiF_K_a2")};
  const EvaluationReport report = Lattice(scans);
  ASSERT_EQ(report.rows.size(), 4u);
  const std::vector<HandPeak> hand = {
      {HandCentre(TextRows("LiF_K_b.txt"), 0, 90), 1, kKBetaPm},
      {HandCentre(TextRows("LiF_K_a.txt"), 0, 90), 1, kKAlphaPm},
      {HandCentre(TextRows("LiF_K_b2.txt"), 0, 90), 2, kKBetaPm},
      {HandCentre(TextRows("LiF_K_a2.txt"), 0, 90), 2, kKAlphaPm},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(report.rows[i].value) << report.rows[i].line;
    // Each fitted whole: its range is the scan's.
    EXPECT_EQ(report.rows[i].range->from, scans[i].scan.rows.front().x) << i;
    EXPECT_EQ(report.rows[i].range->to, scans[i].scan.rows.back().x) << i;
    EXPECT_NEAR(report.rows[i].value->value, hand[i].centre, 0.01) << report.rows[i].line;
  }
  ASSERT_TRUE(report.numbers.latticeSpacing);
  const LatticeSpacing& d = *report.numbers.latticeSpacing;
  Show("four fine scans", d);
  EXPECT_NEAR(d.spacingPm.value, HandSpacingPm(hand), 0.3);
  EXPECT_GT(d.spacingPm.value, 201.4);
  EXPECT_LT(d.spacingPm.value, 204);
  EXPECT_GT(d.errorScale, 1);
  EXPECT_NEAR(d.errorScale, std::sqrt(d.chiSquare / d.degreesOfFreedom), 1e-9);
  EXPECT_GT(d.spacingPm.sigma, 0.1);
  EXPECT_LT(d.spacingPm.sigma, 1.5);
}

// The full scan from 3 to 22 degrees at 0.2 degrees, 5 s a step: the four
// lines within it, each in a range of four steps either side.
TEST(SharedSet, LatticeSpacingFromTheFullScanAtFifthsOfADegree) {
  const NamedScan full = Imported("LiF");
  const EvaluationReport report = Lattice({full});
  ASSERT_EQ(report.rows.size(), 4u);  // K-alpha n = 1, 2; K-beta n = 1, 2
  const std::vector<std::pair<double, double>> rows = TextRows("LiF.txt");
  std::vector<HandPeak> hand;
  for (const EvaluationRow& row : report.rows) {
    ASSERT_TRUE(row.value && row.range) << row.line;
    const bool alpha = row.label.find("Kα") != std::string::npos;
    const int order = row.label.find("n = 2") != std::string::npos ? 2 : 1;
    hand.push_back({HandCentre(rows, row.range->from, row.range->to), order, alpha ? kKAlphaPm : kKBetaPm});
    EXPECT_NEAR(row.value->value, hand.back().centre, 0.01) << row.line;
    // Eight rows, or as many as the neighbouring line leaves.
    EXPECT_GE(RowsWithin(full.scan.rows, *row.range).count, 6) << row.line;
  }
  const LatticeSpacing& d = *report.numbers.latticeSpacing;
  Show("full scan at 0.2 degrees", d);
  EXPECT_NEAR(d.spacingPm.value, HandSpacingPm(hand), 0.3);
  EXPECT_GT(d.spacingPm.value, 201.4);
  EXPECT_LT(d.spacingPm.value, 204);
  EXPECT_GT(d.errorScale, 1);
}

// The model beside the full scan: the fitted offset is the goniometer's
// zero error the peaks show, about -0.1 degrees, and the model's lines,
// narrower than the collimator's, leave chi^2/ndf far above 1.
TEST(SharedSet, TheModelBesideTheFullScanShowsTheGoniometersZero) {
  const NamedScan full = Imported("LiF");
  const Fitted<ModelComparison> fit = CompareWithModel(full.scan, 1.0);
  ASSERT_TRUE(fit.Ok()) << static_cast<int>(fit.Problem().problem);
  const ModelComparison& c = fit.Value();
  std::printf(
      "model beside the full scan: factor %.3f +- %.3f, background %.0f +- %.0f /s, offset %.3f +- %.3f "
      "degrees, chi^2/ndf = %.0f/%d\n",
      c.factor.value, c.factor.sigma, c.backgroundPerS.value, c.backgroundPerS.sigma, c.offsetDegrees.value,
      c.offsetDegrees.sigma, c.chiSquare, c.degreesOfFreedom);
  EXPECT_GT(c.offsetDegrees.value, -0.2);
  EXPECT_LT(c.offsetDegrees.value, -0.05);
  EXPECT_GT(c.errorScale, 1);
}

// Planck's constant from the isochromat tab1.txt, the rate at beta = 7.5
// degrees from 20 to 35 kV. The file states no gate time and nor does the
// course's text; the test takes 10 s. The rates' scatter about the line is
// the flank's curvature more than counting, so chi^2/ndf enlarges sigma,
// and another gate (40 s) leaves it as it is, where counting statistics
// alone would halve it.
TEST(SharedSet, PlanckConstantFromTheIsochromat) {
  const std::string table = test::LabTestFile(kSet + "tab1.txt");
  const ImportedFile file = RecogniseFile({"tab1.txt", table}, Language::English).Value();
  const auto evaluated = [&](double gateS) {
    ImportChoices choices{.anode = Anode::Molybdenum, .crystal = Crystal::LiF, .gateS = gateS, .angleDegrees = 7.5};
    const ImportedScan scan = ImportScan(file, choices, Language::English).Value();
    const NamedScan named{"tab1.csv", RowsOfImportedScan(scan, "tab1.csv", Language::English).Value()};
    const Result<EvaluationReport> report =
        EvaluateScans(EvaluationKind::Isochromat, std::vector<NamedScan>{named}, {}, Language::English);
    EXPECT_TRUE(report.Ok()) << report.Error();
    const OnsetExtraction onset = ExtractOnset(named.scan);
    EXPECT_TRUE(onset.fit.Ok());
    return std::make_pair(report.Value().numbers.isochromats.at(0), onset.fit.Value().line.errorScale);
  };
  const auto [tenSeconds, tenScale] = evaluated(10);
  const auto [fortySeconds, fortyScale] = evaluated(40);
  const Measured h = tenSeconds.planck.planckJs;
  std::printf("isochromat at 7.5 degrees, 10 s: U0 = %.3f +- %.3f kV, h = (%.3f +- %.3f)e-34 J s (6.626e-34)\n",
              tenSeconds.onsetV.value / 1000, tenSeconds.onsetV.sigma / 1000, h.value * 1e34, h.sigma * 1e34);
  // lambda = 2 d sin 7.5 degrees = 52.58 pm with d = 201.4 pm.
  EXPECT_NEAR(tenSeconds.wavelengthPm, 2 * 201.4 * std::sin(7.5 * kPi / 180), 0.01);
  EXPECT_NEAR(h.value, 6.626e-34, 0.05 * 6.626e-34);
  EXPECT_GT(tenScale, 1);
  EXPECT_NEAR(fortyScale / tenScale, 2, 0.1);  // sqrt(4): the same scatter in four times the counts
  EXPECT_NEAR(fortySeconds.planck.planckJs.sigma / h.sigma, 1, 0.1);
  EXPECT_NEAR(fortySeconds.planck.planckJs.value, h.value, 0.001 * h.value);
}

}  // namespace
}  // namespace velmora
