// The import dialog's content, which both views draw: the shared set's
// report page with its .txt (tests/lab/realdata/heidelberg-2016) and the
// X-ray program's CSV export, which states no settings at all
// (tests/lab/import/fixtures/export.csv).

#include "form/import_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/lab/import/fixture_files.h"

namespace velmora::form {
namespace {

constexpr double kPi = 3.14159265358979323846;

class ImportDialogTest : public ::testing::Test {
 protected:
  ImportDialog Page(Anode anode = Anode::Molybdenum) {
    page = test::LabTestFile("realdata/heidelberg-2016/LiF.htm");
    values = test::LabTestFile("realdata/heidelberg-2016/LiF.txt");
    const SourceFile files[] = {{"LiF.htm", page}, {"LiF.txt", values}};
    Result<ImportDialog> dialog = ImportDialog::Open(files, anode, Crystal::LiF, Language::German);
    EXPECT_TRUE(dialog.Ok()) << dialog.Error();
    return std::move(dialog).Value();
  }
  ImportDialog Export() {
    values = test::LabTestFile("import/fixtures/export.csv");
    const SourceFile files[] = {{"export.csv", values}};
    Result<ImportDialog> dialog = ImportDialog::Open(files, Anode::Molybdenum, Crystal::LiF, Language::German);
    EXPECT_TRUE(dialog.Ok()) << dialog.Error();
    return std::move(dialog).Value();
  }
  std::string page, values;
};

bool Contains(const std::vector<std::string>& lines, std::string_view part) {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST_F(ImportDialogTest, TheReportPagesSettingsStandInItsCellsAsTheFilesAndAreTakenSo) {
  const ImportDialog dialog = Page();
  const std::vector<std::string> lines = dialog.Lines();
  EXPECT_TRUE(Contains(lines, "Aus der Datei: Anodenspannung 35 kV")) << lines.at(2);
  EXPECT_TRUE(Contains(lines, "Torzeit 5 s")) << lines.at(2);
  const std::vector<ImportSeriesLine> series = dialog.SeriesLines();
  ASSERT_EQ(series.size(), 1u);
  EXPECT_NE(series[0].name.find("96 Zeilen"), std::string::npos) << series[0].name;
  EXPECT_TRUE(series[0].chosen);
  const std::array<ImportCell, kImportColumns> expected = {ImportCell{"35", SettingSource::File},
                                                           ImportCell{"1", SettingSource::File},
                                                           ImportCell{"5", SettingSource::File}};
  EXPECT_EQ(series[0].cells, expected);
  EXPECT_EQ(dialog.ColumnTitles()[2], "Torzeit (s)");

  const Result<ImportedScan> scan = dialog.Take();
  ASSERT_TRUE(scan.Ok()) << scan.Error();
  EXPECT_EQ(scan.Value().rows.size(), 96u);
  EXPECT_EQ(scan.Value().gateS.value, 5.0);
  EXPECT_EQ(scan.Value().gateS.source, SettingSource::File);
  EXPECT_EQ(scan.Value().anode.value, Anode::Molybdenum);
  EXPECT_EQ(scan.Value().anode.source, SettingSource::User);
}

// Bragg's law by hand: the first orders' angles of Mo K-alpha (17.479 keV)
// and K-beta (19.608 keV) on LiF (d = 201.4 pm), and the 35 kV limit
// hc/(eU) = 35.42 pm.
TEST_F(ImportDialogTest, ThePreviewDrawsTheAnodesLinesAndTheLimitWhereTheyFall) {
  const ImportDialog dialog = Page();
  const auto angle = [](double wavelengthPm, int order) {
    return std::asin(order * wavelengthPm / (2 * 201.4)) * 180 / kPi;
  };
  std::vector<double> lines = dialog.LineAngles();
  ASSERT_EQ(lines.size(), 4u) << "K-alpha and K-beta in the first two orders within 3 to 22 degrees";
  std::sort(lines.begin(), lines.end());
  const double alpha = 1239.842 / 17.479, beta = 1239.842 / 19.608;
  const std::vector<double> byHand = {angle(beta, 1), angle(alpha, 1), angle(beta, 2), angle(alpha, 2)};
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_NEAR(lines[i], byHand[i], 0.02) << i;
  const std::vector<double> limits = dialog.LimitAngles();
  ASSERT_EQ(limits.size(), 1u);
  EXPECT_NEAR(limits[0], angle(1239.842 / 35, 1), 0.01);

  const ChartModel preview = dialog.Preview();
  ASSERT_EQ(preview.series.size(), 1u + lines.size() + limits.size());
  EXPECT_EQ(preview.series[0].points.size(), 96u);
  EXPECT_TRUE(preview.series[0].hollow);
  for (std::size_t i = 1; i < preview.series.size(); ++i) {
    const ChartSeries& upright = preview.series[i];
    ASSERT_EQ(upright.expectation.size(), 2u);
    EXPECT_EQ(upright.expectation[0].x, upright.expectation[1].x);
    EXPECT_EQ(upright.slot, i <= lines.size() ? 1 : 2);
  }

  // A wrong anode shows at once: copper's lines lie elsewhere (its K-alpha
  // at 22.6 degrees, beyond the scan; K-beta at 20.3).
  const ImportDialog copper = Page(Anode::Copper);
  ASSERT_EQ(copper.LineAngles().size(), 1u);
  EXPECT_NEAR(copper.LineAngles()[0], angle(1239.842 / 8.905, 1), 0.05);
}

TEST_F(ImportDialogTest, WithoutAGateTimeNothingIsTakenUntilTheStudentGivesOne) {
  ImportDialog dialog = Export();
  EXPECT_EQ(dialog.SeriesLines().size(), 2u);
  EXPECT_EQ(dialog.SeriesLines()[0].cells[2], (ImportCell{"", SettingSource::Unknown}));
  const Result<ImportedScan> refused = dialog.Take();
  ASSERT_FALSE(refused.Ok());
  EXPECT_EQ(refused.Error().rfind("export.csv: Die Datei nennt keine Torzeit.", 0), 0u) << refused.Error();
  EXPECT_TRUE(dialog.LimitAngles().empty()) << "no voltage, no limit";

  ASSERT_TRUE(dialog.SetCell(0, ImportColumn::Gate, "10").Ok());
  const Result<ImportedScan> noVoltage = dialog.Take();
  ASSERT_FALSE(noVoltage.Ok()) << "the station needs the voltage of an angle scan";
  EXPECT_NE(noVoltage.Error().find("Anodenspannung"), std::string::npos) << noVoltage.Error();

  ASSERT_TRUE(dialog.SetCell(0, ImportColumn::VoltageOrAngle, "35").Ok());
  EXPECT_EQ(dialog.SeriesLines()[0].cells[2], (ImportCell{"10", SettingSource::User}));
  EXPECT_EQ(dialog.LimitAngles().size(), 1u);
  const Result<ImportedScan> taken = dialog.Take();
  ASSERT_TRUE(taken.Ok()) << taken.Error();
  EXPECT_EQ(taken.Value().gateS.value, 10.0);
  EXPECT_EQ(taken.Value().gateS.source, SettingSource::User);
  // 23.4 per second in 10 s: 234 counts.
  EXPECT_EQ(taken.Value().rows.front().counts, 234);

  // The second series has settings of its own.
  dialog.ChooseSeries(1);
  EXPECT_FALSE(dialog.Take().Ok());
}

TEST_F(ImportDialogTest, AnEditedCellIsTakenOverTheFilesValueAndAnEmptyOneGivesItBack) {
  ImportDialog dialog = Page();
  struct Case {
    const char* typed;
    bool taken;
  };
  for (const Case c : {Case{"20", true}, Case{"2,5", true}, Case{"2.5", true}, Case{"abc", false}, Case{"0", false},
                       Case{"-3", false}}) {
    const Result<void> set = dialog.SetCell(0, ImportColumn::Gate, c.typed);
    EXPECT_EQ(set.Ok(), c.taken) << c.typed;
    if (!c.taken) {
      EXPECT_EQ(set.Error(), std::string("Torzeit (s): „") + c.typed + "“ ist keine Zahl über 0.");
    }
  }
  EXPECT_EQ(dialog.SeriesLines()[0].cells[2], (ImportCell{"2,5", SettingSource::User}));
  Result<ImportedScan> scan = dialog.Take();
  ASSERT_TRUE(scan.Ok()) << scan.Error();
  EXPECT_EQ(scan.Value().gateS.value, 2.5);
  EXPECT_EQ(scan.Value().gateS.source, SettingSource::User);
  EXPECT_EQ(scan.Value().gateS.fileValue, 5.0);
  EXPECT_NE(ImportedScanDescription(scan.Value(), Language::German).find("5 s"), std::string::npos);

  ASSERT_TRUE(dialog.SetCell(0, ImportColumn::Gate, "").Ok());
  EXPECT_EQ(dialog.SeriesLines()[0].cells[2], (ImportCell{"5", SettingSource::File}));
  scan = dialog.Take();
  ASSERT_TRUE(scan.Ok());
  EXPECT_EQ(scan.Value().gateS.source, SettingSource::File);
}

// A file's x is proposed from its header (2θ: the counter's angle,
// crystal and counter coupled) and can be changed where that reading is
// wrong; the preview and the scan follow the coupling chosen.
TEST_F(ImportDialogTest, TheCouplingIsProposedFromTheFileAndTheStudentsChoiceIsDrawnAndTaken) {
  values = test::LabTestFile("import/fixtures/counter_angle.dat");
  const SourceFile files[] = {{"counter_angle.dat", values}};
  Result<ImportDialog> opened = ImportDialog::Open(files, Anode::Molybdenum, Crystal::LiF, Language::German);
  ASSERT_TRUE(opened.Ok()) << opened.Error();
  ImportDialog& dialog = opened.Value();
  EXPECT_EQ(dialog.ProposedX(), ImportedX::CounterAngle);
  ASSERT_TRUE(dialog.SetCell(0, ImportColumn::VoltageOrAngle, "35").Ok());
  ASSERT_TRUE(dialog.SetCell(0, ImportColumn::Gate, "10").Ok());
  struct Case {
    ImportedX x;
    double firstX;      // in the preview and the scan
    const char* title;  // of the first cells
    const char* first;  // the first cell's text
  };
  for (const Case c : {Case{ImportedX::CounterAngle, 10.0, "Anodenspannung (kV)", "35"},
                       Case{ImportedX::CrystalAngle, 20.0, "Anodenspannung (kV)", "35"},
                       Case{ImportedX::TubeVoltage, 20.0, "Kristallwinkel (°)", ""}}) {
    dialog.ChooseX(c.x);
    EXPECT_EQ(dialog.ChosenX(), c.x);
    EXPECT_EQ(dialog.ColumnTitles()[0], c.title);
    EXPECT_EQ(dialog.SeriesLines()[0].cells[0].text, c.first) << "a voltage typed is no fixed angle";
    const ChartModel preview = dialog.Preview();
    ASSERT_FALSE(preview.series.empty());
    EXPECT_EQ(preview.series[0].points.front().x, c.firstX);
    if (c.x == ImportedX::TubeVoltage) {
      ASSERT_TRUE(dialog.SetCell(0, ImportColumn::VoltageOrAngle, "7,5").Ok());
    }
    const Result<ImportedScan> scan = dialog.Take();
    ASSERT_TRUE(scan.Ok()) << scan.Error();
    EXPECT_EQ(scan.Value().rows.front().x, c.firstX);
    EXPECT_EQ(scan.Value().kind, c.x == ImportedX::TubeVoltage ? ScanKind::Voltage : ScanKind::Angle);
  }
}

// An .xry whose two series are the halves of one scan (each NAN where the
// other has values, the same settings): proposed joined, they are one scan
// of all eight rows, drawn together in the preview.
TEST_F(ImportDialogTest, TwoHalvesAreJoinedIntoOneScan) {
  values = test::LabTestFile("import/fixtures/halves.xry");
  const SourceFile files[] = {{"halves.xry", values}};
  Result<ImportDialog> opened = ImportDialog::Open(files, Anode::Molybdenum, Crystal::LiF, Language::German);
  ASSERT_TRUE(opened.Ok()) << opened.Error();
  ImportDialog& dialog = opened.Value();
  ASSERT_EQ(dialog.SeriesLines().size(), 2u);
  EXPECT_EQ(dialog.JoinedSeries(), 1) << "proposed";
  dialog.JoinSeries(std::nullopt);
  EXPECT_EQ(dialog.Take().Value().rows.size(), 4u);
  dialog.JoinSeries(1);
  EXPECT_EQ(dialog.JoinedSeries(), 1);
  EXPECT_EQ(dialog.Preview().series[0].points.size(), 8u);
  const Result<ImportedScan> joined = dialog.Take();
  ASSERT_TRUE(joined.Ok()) << joined.Error();
  ASSERT_EQ(joined.Value().rows.size(), 8u);
  // 0.4666666667 per second in 120 s: 56 counts; 3 to 3.7 degrees.
  EXPECT_EQ(joined.Value().rows.front().counts, 56);
  EXPECT_NEAR(joined.Value().rows.back().x, 3.7, 1e-9);
  // A series is not joined to itself; choosing the joined one parts them.
  dialog.JoinSeries(0);
  EXPECT_EQ(dialog.JoinedSeries(), std::nullopt);
  dialog.JoinSeries(1);
  dialog.ChooseSeries(1);
  EXPECT_EQ(dialog.JoinedSeries(), std::nullopt);
}

// Two series measured at the same angles are two scans, not two halves:
// nothing is proposed joined.
TEST_F(ImportDialogTest, SeriesAtTheSameAnglesAreNotProposedJoined) {
  values = test::LabTestFile("import/fixtures/export.csv");
  const SourceFile files[] = {{"export.csv", values}};
  Result<ImportDialog> opened = ImportDialog::Open(files, Anode::Molybdenum, Crystal::LiF, Language::German);
  ASSERT_TRUE(opened.Ok()) << opened.Error();
  ASSERT_EQ(opened.Value().SeriesLines().size(), 2u);
  EXPECT_EQ(opened.Value().JoinedSeries(), std::nullopt);
}

// A voltage scan: the crystal's fixed angle stands in the first cell, and
// the preview marks the onset, where hc/(eU) is the wavelength the crystal
// reflects: at 7.5 degrees on LiF 2 d sin(7.5°) = 52.58 pm, 23.58 kV. An
// absorber in front of the counter goes with the scan.
TEST_F(ImportDialogTest, AVoltageScanTakesItsFixedAngleAndAnAbsorber) {
  values = test::LabTestFile("import/fixtures/voltage.txt");
  const SourceFile files[] = {{"voltage.txt", values}};
  Result<ImportDialog> opened = ImportDialog::Open(files, Anode::Molybdenum, Crystal::LiF, Language::German);
  ASSERT_TRUE(opened.Ok()) << opened.Error();
  ImportDialog& dialog = opened.Value();
  EXPECT_EQ(dialog.ChosenX(), ImportedX::TubeVoltage);
  EXPECT_EQ(dialog.ColumnTitles()[0], "Kristallwinkel (°)");
  EXPECT_TRUE(dialog.OnsetVoltages().empty()) << "no angle, no onset";
  ASSERT_TRUE(dialog.SetCell(0, ImportColumn::VoltageOrAngle, "7,5").Ok());
  ASSERT_TRUE(dialog.SetCell(0, ImportColumn::Gate, "10").Ok());
  ASSERT_EQ(dialog.OnsetVoltages().size(), 1u);
  const double wavelengthPm = 2 * 201.4 * std::sin(7.5 * kPi / 180);
  EXPECT_NEAR(dialog.OnsetVoltages()[0], 1239.842 / wavelengthPm, 0.02);

  dialog.ChooseAbsorber(Absorber{30, AbsorberEdge::K});
  const Result<ImportedScan> scan = dialog.Take();
  ASSERT_TRUE(scan.Ok()) << scan.Error();
  EXPECT_EQ(scan.Value().angleDegrees.value, 7.5);
  EXPECT_EQ(scan.Value().angleDegrees.source, SettingSource::User);
  EXPECT_EQ(scan.Value().absorber, (Absorber{30, AbsorberEdge::K}));
  EXPECT_NE(ImportedScanDescription(scan.Value(), Language::German).find("Zn"), std::string::npos);
}

// The edge proposed is the one the scan reaches: over 3 to 22 degrees on
// LiF the energies from 8.2 to 59 keV, so zinc's K edge (9.66 keV) and
// mercury's L3 edge (12.28 keV; its K edge, 83 keV, lies beyond).
TEST_F(ImportDialogTest, TheEdgeProposedIsTheOneTheScanReaches) {
  const ImportDialog dialog = Page();
  struct Case {
    int atomicNumber;
    AbsorberEdge edge;
  };
  for (const Case c :
       {Case{30, AbsorberEdge::K}, Case{40, AbsorberEdge::K}, Case{80, AbsorberEdge::L3}, Case{92, AbsorberEdge::L3}}) {
    EXPECT_EQ(dialog.ProposedEdge(c.atomicNumber), c.edge) << c.atomicNumber;
  }
}

}  // namespace
}  // namespace velmora::form
