// Scans measured on a real apparatus in the station's session: the shared
// set's full LiF scan (tests/lab/realdata/heidelberg-2016) opened as a
// record of version 2, listed as measured with its file, charted with each
// row's own error bar, evaluated alone and beside a simulated scan, and
// kept over a restart.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/diagram_geometry.h"
#include "form/evaluation_page.h"
#include "form/import_dialog.h"
#include "form/station.h"
#include "form/station_chart.h"
#include "lab/import/file_recognition.h"
#include "lab/import/imported_record.h"
#include "lab/import/imported_scan.h"
#include "lab/import/imported_scan_rows.h"
#include "lab/model_comparison.h"
#include "lab/record_evaluation.h"
#include "tests/form/recording_station_view.h"
#include "tests/form/recording_view.h"
#include "tests/lab/import/fixture_files.h"

namespace velmora::form {
namespace {

// The full scan at 0.2 degrees with the anode and crystal the course used.
ImportedScan SharedFullScan(ImportChoices choices = {}) {
  const std::string page = test::LabTestFile("realdata/heidelberg-2016/LiF.htm");
  const std::string values = test::LabTestFile("realdata/heidelberg-2016/LiF.txt");
  const SourceFile files[] = {{"LiF.htm", page}, {"LiF.txt", values}};
  const Result<ImportedFile> file = RecogniseFiles(files, Language::German);
  EXPECT_TRUE(file.Ok()) << file.Error();
  const Result<ImportedScan> scan = ImportScan(file.Value(), choices, Language::German);
  EXPECT_TRUE(scan.Ok()) << scan.Error();
  return scan.Value();
}

ImportChoices CoursesApparatus() {
  ImportChoices choices;
  choices.anode = Anode::Molybdenum;
  choices.crystal = Crystal::LiF;
  return choices;
}

class ImportedSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.FormCreate();
    form.WindowActivated();
    station.Open();
  }

  test::RecordingView formView;
  Form form{formView, &formView};
  test::RecordingStationView view;
  Station station{view, form, Language::German};
};

TEST_F(ImportedSessionTest, AMeasuredScanOpensAsARecordStandsMeasuredAndIsChartedWithItsOwnErrors) {
  const ImportedScan scan = SharedFullScan(CoursesApparatus());
  station.OpenRecordText(WriteImportedRecord({scan, Language::German}), "LiF.csv");
  ASSERT_EQ(station.Session().Scans().size(), 1u) << station.Text(Control::StationMessage);
  const SessionScan& s = station.Session().Scans().front();
  ASSERT_TRUE(s.Imported());
  EXPECT_EQ(*s.imported, scan);
  EXPECT_TRUE(s.expected.empty()) << "no model's expectation beside a measurement";

  const std::string line = station.Items(Control::ScanList).at(0).text;
  EXPECT_NE(line.find("gemessen"), std::string::npos) << line;
  EXPECT_NE(line.find("LiF.txt"), std::string::npos) << line;
  const std::string details = station.Text(Control::ScanDetails);
  EXPECT_NE(details.find(ImportedScanDescription(scan, Language::German)), std::string::npos) << details;

  // Every row at its own angle, R = N / dt with sigma = sqrt(N) / dt.
  const ChartModel chart = StationChart(station.Session(), false, false);
  ASSERT_EQ(chart.series.size(), 1u);
  const std::vector<ChartPoint>& points = chart.series[0].points;
  ASSERT_EQ(points.size(), scan.rows.size());
  for (std::size_t i = 0; i < points.size(); i += 17) {
    const ImportedRow& r = scan.rows[i];
    EXPECT_EQ(points[i].x, r.x);
    EXPECT_DOUBLE_EQ(points[i].y, r.counts / r.gateS);
    EXPECT_DOUBLE_EQ(points[i].sigma, std::sqrt(r.counts) / r.gateS);
  }
  EXPECT_TRUE(chart.series[0].expectation.empty());

  // Its place's mark drawn hollow: in the list, the chart and over the
  // main diagram, there at each row's own angle (20 pixels a degree).
  EXPECT_EQ(station.Items(Control::ScanList).at(0).swatch, SwatchOf(s.slot, true));
  EXPECT_TRUE(chart.series[0].hollow);
  const std::vector<ScanMark> marks = MainDiagramMarks(station.Session());
  ASSERT_EQ(marks.size(), scan.rows.size());
  for (std::size_t i = 0; i < marks.size(); i += 17) {
    EXPECT_TRUE(marks[i].hollow);
    EXPECT_EQ(marks[i].x, kOriginColumn + std::lround(scan.rows[i].x * kPixelsPerDegree));
    EXPECT_EQ(marks[i], MeasuredMarkAt(points[i].x, points[i].y, s.slot));
  }
  EXPECT_EQ(form.ScanMarks(), marks);
}

// With "Erwartung" ticked a measured angle scan shows the model beside it
// as a line, fitted over its K lines +-0.5 degrees, and its details give
// the fit: the lab's, on the same rows (the set's goniometer zero lies
// about 0.1 degrees low).
TEST_F(ImportedSessionTest, TheModelFittedBesideAMeasuredAngleScanIsItsLineAndItsNumbers) {
  const ImportedScan scan = SharedFullScan(CoursesApparatus());
  station.AddImported(scan);
  const SessionScan& s = station.Session().Scans().front();
  const Fitted<ModelComparison> lab =
      CompareWithModel(RowsOfImportedScan(scan, "LiF.txt", Language::German).Value(), *scan.currentMa.value);
  ASSERT_TRUE(lab.Ok());
  ASSERT_TRUE(s.comparison);
  EXPECT_EQ(s.comparison->offsetDegrees.value, lab.Value().offsetDegrees.value);
  EXPECT_EQ(s.comparison->range, ProposedComparisonRange(RowsOfImportedScan(scan, "", Language::German).Value()));
  EXPECT_NEAR(s.comparison->offsetDegrees.value, -0.075, 0.05);

  const ChartModel chart = StationChart(station.Session(), false, true);
  ASSERT_EQ(chart.series.size(), 1u);
  const std::vector<ChartPoint>& line = chart.series[0].expectation;
  ASSERT_FALSE(line.empty());
  EXPECT_NEAR(line.front().x, lab.Value().range.from, 0.005);
  EXPECT_NEAR(line.back().x, lab.Value().range.to, 0.005);
  const double angles[] = {line[line.size() / 3].x};
  EXPECT_DOUBLE_EQ(line[line.size() / 3].y,
                   *ComparedModelRates(RowsOfImportedScan(scan, "", Language::German).Value().scan.state,
                                       *scan.currentMa.value, lab.Value(), angles)[0]);

  const std::string details = station.Text(Control::ScanDetails);
  EXPECT_EQ(details.find("Modell (β "), details.find('\n') + 1) << details;
  EXPECT_NE(details.find("χ²/ndf = "), std::string::npos) << details;
}

// What the import dialog takes joins the session as a measured scan and is
// stored at once; one the station cannot chart is refused.
TEST_F(ImportedSessionTest, AnImportedScanIsAddedStoredAndSaid) {
  station.AddImported(SharedFullScan());
  EXPECT_TRUE(station.Session().Scans().empty());
  EXPECT_NE(station.Text(Control::StationMessage).find("Anode"), std::string::npos)
      << station.Text(Control::StationMessage);

  const ImportedScan scan = SharedFullScan(CoursesApparatus());
  station.AddImported(scan);
  ASSERT_EQ(station.Session().Scans().size(), 1u);
  EXPECT_EQ(*station.Session().Scans()[0].imported, scan);
  EXPECT_EQ(station.Session().Selected(), 1);
  EXPECT_EQ(station.Text(Control::StationMessage), "LiF.txt geöffnet: Messung 1.");
  ASSERT_EQ(view.stored.size(), 2u);
  EXPECT_EQ(view.stored[1].text, WriteImportedRecord({scan, Language::German}));
}

// The station opens the import for the main window's anode and crystal;
// what cannot be read or is of no layout known leaves the message line
// saying why, as a refusal.
TEST_F(ImportedSessionTest, TheImportOpensForTheMainWindowsApparatusOrSaysWhyNot) {
  form.ApplyControlState(ControlState{.anode = Anode::Copper, .crystal = Crystal::NaCl});
  const std::string page = test::LabTestFile("realdata/heidelberg-2016/LiF.htm");
  const std::string values = test::LabTestFile("realdata/heidelberg-2016/LiF.txt");
  const SourceFile files[] = {{"LiF.htm", page}, {"LiF.txt", values}};
  const std::optional<ImportDialog> dialog = station.OpenImport(files);
  ASSERT_TRUE(dialog.has_value()) << station.Text(Control::StationMessage);
  EXPECT_EQ(dialog->ChosenAnode(), Anode::Copper);
  EXPECT_EQ(dialog->ChosenCrystal(), Crystal::NaCl);

  const SourceFile words[] = {{"brief.txt", "Liebe Klasse,\nbis morgen.\n"}};
  EXPECT_FALSE(station.OpenImport(words).has_value());
  EXPECT_EQ(station.Text(Control::StationMessage).rfind("brief.txt: Das Format der Datei ist unbekannt", 0), 0u)
      << station.Text(Control::StationMessage);
  station.ImportNotRead("weg.xry");
  EXPECT_EQ(station.Text(Control::StationMessage), "weg.xry: die Datei lässt sich nicht lesen");
  EXPECT_TRUE(station.Session().Scans().empty());
}

TEST_F(ImportedSessionTest, AMeasuredRecordWithoutTheAnodeIsRefusedWithTheSettingNamed) {
  station.OpenRecordText(WriteImportedRecord({SharedFullScan(), Language::German}), "LiF.csv");
  EXPECT_TRUE(station.Session().Scans().empty());
  EXPECT_NE(station.Text(Control::StationMessage).find("LiF.csv"), std::string::npos)
      << station.Text(Control::StationMessage);
  EXPECT_NE(station.Text(Control::StationMessage).find("Anode"), std::string::npos)
      << station.Text(Control::StationMessage);
}

// The station's lattice spacing of the measured scan is the lab's of its
// rows; with a simulated scan beside it both give their lines.
TEST_F(ImportedSessionTest, TheLatticeSpacingTakesTheMeasuredScanAloneOrBesideASimulatedOne) {
  const ImportedScan scan = SharedFullScan(CoursesApparatus());
  station.OpenRecordText(WriteImportedRecord({scan, Language::German}), "LiF.csv");
  EvaluationPage alone(station.Session());
  alone.ChooseKind(EvaluationKind::LatticeSpacing);
  ASSERT_EQ(alone.Used(), std::vector<int>{1});
  ASSERT_TRUE(alone.Report().Ok()) << alone.Report().Error();
  const std::vector<NamedScan> lab = {{"Messung 1", RowsOfImportedScan(scan, "LiF.csv", Language::German).Value()}};
  const Result<EvaluationReport> direct = EvaluateScans(EvaluationKind::LatticeSpacing, lab, {}, Language::German);
  ASSERT_TRUE(direct.Ok()) << direct.Error();
  const LatticeSpacing& d = *alone.Report().Value().numbers.latticeSpacing;
  EXPECT_EQ(d.spacingPm.value, direct.Value().numbers.latticeSpacing->spacingPm.value);
  EXPECT_NEAR(d.spacingPm.value, 202.4, 0.5) << "the set's goniometer stands about 0.1 degrees low";
  const std::size_t measuredLines = alone.Report().Value().rows.size();
  EXPECT_EQ(measuredLines, 4u);

  station.Click(Control::SpeedInstant);
  station.Click(Control::StartButton);
  ASSERT_EQ(station.Session().Scans().size(), 2u);
  EvaluationPage mixed(station.Session());
  mixed.ChooseKind(EvaluationKind::LatticeSpacing);
  ASSERT_EQ(mixed.Used(), (std::vector<int>{1, 2}));
  ASSERT_TRUE(mixed.Report().Ok()) << mixed.Report().Error();
  EXPECT_GT(mixed.Report().Value().rows.size(), measuredLines);
  EXPECT_EQ(mixed.ScanOfRow(0)->number, 1);
  EXPECT_EQ(mixed.ScanOfRow(static_cast<int>(mixed.Report().Value().rows.size()) - 1)->number, 2);
}

// The shared set's isochromat (tab1.txt: 20 to 35 kV at beta = 7.5
// degrees) states neither its gate nor its angle: given in the dialog's
// cells (10 s, the gate its lab's test takes too), it joins the station as
// a voltage scan, and the station's isochromat is the lab's on its rows.
TEST_F(ImportedSessionTest, TheIsochromatImportedThroughTheDialogGivesPlancksConstantInTheStation) {
  const std::string table = test::LabTestFile("realdata/heidelberg-2016/tab1.txt");
  const SourceFile files[] = {{"tab1.txt", table}};
  Result<ImportDialog> opened = ImportDialog::Open(files, Anode::Molybdenum, Crystal::LiF, Language::German);
  ASSERT_TRUE(opened.Ok()) << opened.Error();
  ImportDialog& dialog = opened.Value();
  EXPECT_EQ(dialog.ColumnTitles()[0], "Kristallwinkel (°)");
  EXPECT_FALSE(dialog.Take().Ok()) << "no gate time";
  ASSERT_TRUE(dialog.SetCell(0, ImportColumn::Gate, "10").Ok());
  EXPECT_FALSE(dialog.Take().Ok()) << "no crystal angle";
  ASSERT_TRUE(dialog.SetCell(0, ImportColumn::VoltageOrAngle, "7,5").Ok());
  Result<ImportedScan> taken = dialog.Take();
  ASSERT_TRUE(taken.Ok()) << taken.Error();
  const ImportedScan scan = taken.Value();
  station.AddImported(scan);
  ASSERT_EQ(station.Session().Scans().size(), 1u) << station.Text(Control::StationMessage);
  EXPECT_EQ(station.Session().Scans()[0].Kind(), ScanKind::Voltage);
  EXPECT_FALSE(station.Session().Scans()[0].comparison) << "the model is laid beside angle scans";

  EvaluationPage page(station.Session());
  page.ChooseKind(EvaluationKind::Isochromat);
  ASSERT_EQ(page.Used(), std::vector<int>{1});
  ASSERT_TRUE(page.Report().Ok()) << page.Report().Error();
  const std::vector<NamedScan> lab = {{"Messung 1", RowsOfImportedScan(scan, "tab1.txt", Language::German).Value()}};
  const Result<EvaluationReport> direct = EvaluateScans(EvaluationKind::Isochromat, lab, {}, Language::German);
  ASSERT_TRUE(direct.Ok()) << direct.Error();
  const Measured h = page.Report().Value().numbers.isochromats.at(0).planck.planckJs;
  EXPECT_EQ(h.value, direct.Value().numbers.isochromats.at(0).planck.planckJs.value);
  EXPECT_NEAR(h.value, 6.626e-34, 0.05 * 6.626e-34);
}

TEST_F(ImportedSessionTest, AMeasuredScanIsStoredAsItsRecordAndComesBackAfterARestart) {
  const ImportedScan scan = SharedFullScan(CoursesApparatus());
  station.OpenRecordText(WriteImportedRecord({scan, Language::German}), "LiF.csv");
  station.Click(Control::SpeedInstant);
  station.Click(Control::StartButton);
  const std::vector<StoredFile> stored = view.stored;
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1].text, WriteImportedRecord({scan, Language::German}));

  test::RecordingStationView otherView;
  Station other{otherView, form, Language::German};
  other.RestoreSession(stored);
  ASSERT_EQ(other.Session().Scans().size(), 2u) << other.Text(Control::StationMessage);
  ASSERT_TRUE(other.Session().Scans()[0].Imported());
  EXPECT_EQ(*other.Session().Scans()[0].imported, scan);
  EXPECT_FALSE(other.Session().Scans()[1].Imported());
  EXPECT_EQ(other.Items(Control::ScanList), station.Items(Control::ScanList));
  EXPECT_TRUE(other.Chart() == station.Chart());

  // Saved on its own it is its record again, in the station's language.
  station.SelectLine(Control::ScanList, 0);
  station.Click(Control::SaveRecordButton);
  ASSERT_FALSE(view.saved.empty());
  EXPECT_EQ(view.saved.back().text, WriteImportedRecord({scan, Language::German}));
}

}  // namespace
}  // namespace velmora::form
