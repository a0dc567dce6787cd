// The station's evaluation without a window toolkit: the scans it takes,
// its table and result, the ranges typed, dragged and proposed again, the
// result chart's points and the report. The scans are counted by the
// counter's model (Mo anode, LiF, 1 mA) whose short-wavelength limit lies at
// hc/e = 1239840 pm V / U, its h = 6.62606e-34 J s.

#include "form/evaluation_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "form/evaluation_chart.h"
#include "form/evaluation_report.h"
#include "form/scan_session.h"
#include "form/station.h"
#include "lab/counting_model.h"
#include "lab/element_data.h"
#include "lab/import/imported_scan.h"
#include "lab/measurement_record.h"
#include "lab/record_evaluation.h"
#include "tests/form/recording_station_view.h"
#include "tests/form/recording_view.h"
#include "text/csv_dialect.h"

namespace velmora::form {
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

MeasurementRecord Counted(const ControlState& state, ScanSettings settings) {
  const Result<Scan> scan = CheckScan(state, settings);
  EXPECT_TRUE(scan.Ok()) << scan.Error();
  return {scan.Value(), "2025-03-14", MeasureScan(scan.Value()), Language::German};
}

void AddScan(ScanSession& session, MeasurementRecord record) {
  SessionScan scan;
  scan.record = std::move(record);
  session.Add(std::move(scan), nullptr);
}

// Five angle scans from 4 to 12 degrees in steps of 0.1, 2 s each, at 20,
// 23, 26, 29 and 32 kV (the limits at some 8.9, 7.7, 6.8, 6.1 and 5.5
// degrees), with the seeds 1 to 5.
std::vector<MeasurementRecord> DuaneHuntRecords() {
  std::vector<MeasurementRecord> records;
  std::uint32_t seed = 1;
  for (double kilovolts : {20.0, 23.0, 26.0, 29.0, 32.0}) {
    records.push_back(Counted(Apparatus(Anode::Molybdenum, kilovolts),
                              {.from = 4, .to = 12, .step = 0.1, .gateTimeS = 2, .seed = seed++}));
  }
  return records;
}

class DuaneHuntPage : public ::testing::Test {
 protected:
  void SetUp() override {
    for (MeasurementRecord& r : DuaneHuntRecords()) AddScan(session, std::move(r));
    page.ChooseKind(EvaluationKind::DuaneHunt);
  }
  const EvaluationReport& Report() const {
    EXPECT_TRUE(page.Report().Ok()) << page.Report().Error();
    return page.Report().Value();
  }

  ScanSession session;
  EvaluationPage page{session};
};

TEST_F(DuaneHuntPage, FiveScansAtFiveVoltagesGiveHWithinItsUncertainty) {
  EXPECT_EQ(page.Used(), (std::vector<int>{1, 2, 3, 4, 5}));
  const EvaluationReport& report = Report();
  ASSERT_TRUE(report.hasResult);
  const Measured h = report.numbers.duaneHunt->planck.planckJs;
  EXPECT_LT(std::fabs(h.value - kModelPlanckJs), 2 * h.sigma) << h.value << " ± " << h.sigma;
  EXPECT_LT(h.sigma / h.value, 0.02);

  const std::vector<EvaluationTableRow> table = page.Table();
  ASSERT_EQ(table.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const EvaluationTableRow& row = table[i];
    EXPECT_EQ(row.scanNumber, i + 1);
    EXPECT_EQ(row.scan, "Messung " + std::to_string(i + 1));
    EXPECT_EQ(row.point, "U = " + std::to_string(20 + 3 * i) + " kV");
    EXPECT_TRUE(row.found) << row.value;
    EXPECT_FALSE(row.rangeChanged);
    // The limit within 1 % of 1239840 pm V / U.
    const double volts = 20000 + 3000 * i;
    EXPECT_NEAR(report.rows[i].value->value / (1239840 / volts), 1, 0.01) << row.value;
    EXPECT_TRUE(row.value.starts_with("λmin = (")) << row.value;
    EXPECT_NE(row.range.find(" … "), std::string::npos) << row.range;
    EXPECT_TRUE(row.range.ends_with("°")) << row.range;
  }
  EXPECT_TRUE(report.resultLines[0].starts_with("h = (6,")) << report.resultLines[0];
}

// velmora-export --evaluate reads the saved records back and evaluates
// them: the same result lines, and the same table but for the names.
TEST_F(DuaneHuntPage, TheResultIsTheExportToolsForTheSameRecords) {
  std::vector<NamedScan> files;
  for (const SessionScan& s : session.Scans()) {
    const Result<MeasurementRecord> read = ReadMeasurementRecord(WriteMeasurementRecord(s.record), "f.csv");
    ASSERT_TRUE(read.Ok()) << read.Error();
    files.push_back({"Messung " + std::to_string(s.number), RowsOfRecord(read.Value())});
  }
  const Result<EvaluationReport> exported = EvaluateScans(EvaluationKind::DuaneHunt, files, {}, Language::German);
  ASSERT_TRUE(exported.Ok());
  EXPECT_EQ(Report().resultLines, exported.Value().resultLines);
  std::string text;
  for (const EvaluationRow& row : exported.Value().rows) text += row.line + "\n";
  text += "\n";
  for (const std::string& line : exported.Value().resultLines) text += line + "\n";
  EXPECT_EQ(EvaluationReportText(page), text);
}

TEST_F(DuaneHuntPage, ARangeTypedChangesTheRowAndTheResultAndTheProposalRestoresThem) {
  const EvaluationReport proposed = Report();
  const ScanRange flank = *page.RangeOf(0);
  // A flank two steps shorter at its top.
  ASSERT_TRUE(page.SetRangeText(0, " " + std::to_string(flank.from), std::to_string(flank.to - 0.2)).Ok());
  EXPECT_TRUE(page.RangeChanged(0));
  EXPECT_FALSE(page.RangeChanged(1));
  EXPECT_NEAR(page.RangeOf(0)->to, flank.to - 0.2, 1e-9);
  EXPECT_TRUE(page.Table()[0].range.ends_with("° (geändert)")) << page.Table()[0].range;
  EXPECT_NE(Report().rows[0].value->value, proposed.rows[0].value->value);
  EXPECT_NE(Report().resultLines, proposed.resultLines);
  EXPECT_EQ(Report().rows[1].line, proposed.rows[1].line);

  page.RestoreProposal(0);
  EXPECT_FALSE(page.RangeChanged(0));
  EXPECT_EQ(Report().resultLines, proposed.resultLines);
  EXPECT_EQ(*page.RangeOf(0), flank);

  struct Case {
    const char* from;
    const char* to;
    const char* message;
  };
  const Case cases[] = {
      {"acht", "9", "Der Bereich ist keine Zahl."},
      {"3,5", "9", "Der Bereich muss innerhalb der Messung liegen: 4,00 … 12,00°."},
      {"8", "12,5", "Der Bereich muss innerhalb der Messung liegen: 4,00 … 12,00°."},
      {"9,5", "8.5", "Der Anfang des Bereichs muss vor seinem Ende liegen."},
  };
  for (const Case& c : cases) {
    const Result<void> typed = page.SetRangeText(0, c.from, c.to);
    EXPECT_EQ(typed.Error(), c.message) << c.from << " " << c.to;
    EXPECT_FALSE(page.RangeChanged(0));
  }
  EXPECT_EQ(page.SetRangeText(7, "8", "9").Error(), "Keine Zeile der Tabelle gewählt.");
}

// A range that holds the background alone has no flank: the row says why,
// the result comes from the other four.
TEST_F(DuaneHuntPage, ARangeWithoutTheLimitIsARowThatSaysWhy) {
  page.SetRange(0, {4.0, 5.0});
  const EvaluationTableRow row = page.Table()[0];
  EXPECT_FALSE(row.found);
  EXPECT_EQ(row.value, "weniger als drei Punkte vor der Flanke für den Untergrund");
  EXPECT_EQ(row.range, "4,00 … 5,00° (geändert)");
  EXPECT_TRUE(Report().hasResult);
  EXPECT_EQ(ResultChartModel(page).series[0].points.size(), 4u);
}

// The range chart's frame spans x from 4 - 0.16 to 12 + 0.16 degrees over
// the columns 64 to 545: a degree is 481 / 8.32 = 57.81 pixels, x at
// 64 + (x - 3.84) x 57.81.
TEST_F(DuaneHuntPage, AnEndDraggedInTheChartFollowsThePointerToTheNearestStep) {
  page.SelectRow(0);
  const ChartModel model = page.RangeChartModel();
  ASSERT_TRUE(model.range);
  const ScanRange flank = *page.RangeOf(0);
  EXPECT_EQ(model.range->from, flank.from);
  EXPECT_EQ(model.series.size(), 1u);
  EXPECT_EQ(model.series[0].points.size(), 81u);
  const auto column = [](double degrees) { return 64 + (degrees - 3.84) * 481 / 8.32; };
  EXPECT_NEAR(ChartColumn(AxesOf(model), flank.to), column(flank.to), 1e-9);

  EXPECT_FALSE(page.GrabRangeEnd(column(flank.to) + kGrabPixels + 1)) << "too far from either end";
  ASSERT_TRUE(page.GrabRangeEnd(column(flank.to) + 3));
  // 0.3 degrees further and two pixels (0.035 degrees): the step 0.3
  // beyond the end.
  page.DragRangeEnd(column(flank.to + 0.3) + 2);
  EXPECT_NEAR(page.RangeOf(0)->to, flank.to + 0.3, 1e-9);
  EXPECT_TRUE(page.RangeChanged(0));
  // Past the other end: one step short of it.
  page.DragRangeEnd(column(flank.from - 1));
  EXPECT_NEAR(page.RangeOf(0)->to, flank.from + 0.1, 1e-9);
  EXPECT_TRUE(page.Table()[0].range.ends_with("(geändert)"));
  page.ReleaseRangeEnd();
  EXPECT_FALSE(page.Dragging());
  page.DragRangeEnd(column(flank.to));
  EXPECT_NEAR(page.RangeOf(0)->to, flank.from + 0.1, 1e-9) << "no drag after the release";

  page.RestoreAllProposals();
  EXPECT_EQ(*page.RangeOf(0), flank);
}

TEST_F(DuaneHuntPage, TheScansAreChosenAndTooFewVoltagesAreRefused) {
  // A voltage scan does not suit Duane and Hunt; it is left out.
  AddScan(session, Counted(Apparatus(Anode::Molybdenum, 20),
                           {.kind = ScanKind::Voltage, .from = 20, .to = 30, .step = 1, .angleDegrees = 7}));
  page.SessionChanged();
  EXPECT_EQ(page.Candidates(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(page.Used(), (std::vector<int>{1, 2, 3, 4, 5}));

  page.SetRange(4, {5.0, 6.0});
  page.SetUsed(2, false);
  EXPECT_EQ(page.Used(), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(page.Table().size(), 4u);
  EXPECT_TRUE(page.RangeChanged(3)) << "the range stays with its scan";
  page.SetUsed(3, false);
  page.SetUsed(4, false);
  EXPECT_EQ(page.Report().Error(),
            "Messung 1, Messung 5: Messungen bei nur 2 verschiedenen Spannungen; für Duane–Hunt sind mindestens "
            "drei nötig");
  page.SetUsed(4, true);
  EXPECT_TRUE(page.Report().Ok());

  // Once chosen, a new scan is not taken on its own; the choice of a kind
  // starts again from the shown scans.
  AddScan(session, DuaneHuntRecords()[2]);
  page.SessionChanged();
  EXPECT_EQ(page.Used(), (std::vector<int>{1, 4, 5}));
  page.ChooseKind(EvaluationKind::DuaneHunt);
  EXPECT_EQ(page.Used(), (std::vector<int>{2, 3, 4, 5, 7})) << "the six shown at most, the first hidden";

  page.ChooseKind(EvaluationKind::Isochromat);
  EXPECT_EQ(page.Used(), (std::vector<int>{6}));
  page.ChooseKind(EvaluationKind::AbsorptionLaw);
  EXPECT_EQ(page.Report().Error(), "Für das Schwächungsgesetz fehlt eine Messung der Foliendicke.");
  EXPECT_TRUE(page.Table().empty());
}

// The chart shows lambda_min against 1/U in 1/kV: 1/20 kV = 0.05 and
// 1/32 kV = 0.03125, the line lambda_min = a/U + b from 1/U = 0, where it
// is b.
TEST_F(DuaneHuntPage, TheResultChartShowsTheLimitsAgainstTheInverseVoltage) {
  const ChartModel model = ResultChartModel(page);
  EXPECT_EQ(model.xTitle, "1/U (1/kV)");
  EXPECT_EQ(model.yTitle, "λmin (pm)");
  ASSERT_EQ(model.series.size(), 1u);
  const ChartSeries& s = model.series[0];
  ASSERT_EQ(s.points.size(), 5u);
  EXPECT_DOUBLE_EQ(s.points[0].x, 0.05);
  EXPECT_DOUBLE_EQ(s.points[4].x, 0.03125);
  EXPECT_EQ(s.points[0].y, Report().rows[0].value->value);
  EXPECT_EQ(s.points[0].sigma, Report().rows[0].value->sigma);
  ASSERT_EQ(s.expectation.size(), 2u);
  EXPECT_EQ(s.expectation[0].x, 0);
  EXPECT_EQ(s.expectation[0].y, Report().numbers.duaneHunt->line.intercept);
  // At 20 kV the line lies within 2 sigma of the point.
  EXPECT_NEAR(s.expectation[1].y, s.points[0].y, 2 * s.points[0].sigma);
  EXPECT_TRUE(model.xFromZero);
}

TEST_F(DuaneHuntPage, TheReportHoldsTheTableTheResultAndTheScansSettings) {
  page.SetRange(1, {7.0, 8.5});
  const std::string csv = EvaluationReportCsv(page);
  ASSERT_TRUE(
      csv.starts_with("\xEF\xBB\xBFVelmora Auswertung;Version 1\nAuswertung;Duane–Hunt\n\nMesspunkte\n"
                      "Messung;Punkt;von (°);bis (°);λmin (pm);σ (pm);Ergebnis\n"))
      << csv;
  // Each number reads back to the one found.
  const std::size_t rowStart = csv.find("Messung 2;");
  const std::string line = csv.substr(rowStart, csv.find('\n', rowStart) - rowStart);
  const std::vector<std::string_view> fields = SplitFields(line, ';');
  ASSERT_EQ(fields.size(), 7u) << line;
  EXPECT_EQ(fields[1], "U = 23 kV");
  EXPECT_EQ(fields[2], "7");
  EXPECT_EQ(fields[3], "8,5");
  EXPECT_EQ(ParseDecimal(fields[4], ','), Report().rows[1].value->value);
  EXPECT_EQ(ParseDecimal(fields[5], ','), Report().rows[1].value->sigma);
  EXPECT_EQ(fields[6], Report().rows[1].valueText);
  EXPECT_NE(csv.find("\nErgebnis\n" + Report().resultLines[0] + "\n"), std::string::npos);
  // The settings as the record names them.
  EXPECT_NE(csv.find("\nMessungen\n\nMessung 1\nAnode;Mo\nKristall;LiF\nAnodenspannung (kV);20,0\n"),
            std::string::npos);
  EXPECT_TRUE(csv.ends_with("Startwert;5\nDatum;2025-03-14\n")) << csv.substr(csv.size() - 80);
}

// Two anodes, their K lines in the orders the scan reaches: a peak whose
// range holds only the background is a row that says so.
TEST(EvaluationPage, MoseleyLinesAndAPeakNotFound) {
  ScanSession session;
  for (Anode anode : {Anode::Molybdenum, Anode::Copper}) {
    AddScan(session, Counted(Apparatus(anode, 35), {.from = 5, .to = 25, .step = 0.1, .gateTimeS = 1, .seed = 7}));
  }
  EvaluationPage page(session);
  page.ChooseKind(EvaluationKind::MoseleyLines);
  ASSERT_TRUE(page.Report().Ok()) << page.Report().Error();
  const std::vector<EvaluationTableRow> table = page.Table();
  ASSERT_GE(table.size(), 3u);
  EXPECT_EQ(table[0].point, "Mo Kα, n = 1");
  EXPECT_TRUE(table[0].found) << table[0].value;
  page.SetRange(0, {5.0, 6.0});
  EXPECT_FALSE(page.Table()[0].found);
  EXPECT_TRUE(page.Table()[0].value.starts_with("kein Peak")) << page.Table()[0].value;
  const ChartModel model = ResultChartModel(page);
  EXPECT_EQ(model.xTitle, "Ordnungszahl Z");
  EXPECT_EQ(model.yTitle, "√E (√eV)");
  EXPECT_FALSE(model.yFromZero);
  ASSERT_FALSE(model.series.empty());
  for (const ChartPoint& p : model.series[0].points) EXPECT_TRUE(p.x == 29 || p.x == 42) << p.x;
}

// Moseley's law from the edges of absorbers in front of a real counter:
// scans imported with four elements' K edges and mercury's L3 edge (each
// a step of the rate at the table's edge for LiF). The chart stands each
// point at its absorber's atomic number, not at the filter's foil that the
// scan's apparatus state happens to hold, and mercury's L3 edge in a series
// of its own.
TEST(EvaluationPage, MoseleyEdgesOfMeasuredAbsorbersStandAtTheirElements) {
  ScanSession session;
  const auto add = [&](int z, AbsorberEdge edge) {
    const double edgeEv = edge == AbsorberEdge::K ? ElementOf(z).kEdgeEv : ElementOf(z).l3EdgeEv;
    // Bragg's law with LiF's 2d = 402.8 pm, hc = 1239.84 eV nm.
    const double at = std::asin(1239841.98 / edgeEv / 402.8) * 180 / 3.14159265358979323846;
    ImportedScan scan;
    scan.sourceFile = std::string(ElementOf(z).symbol) + ".csv";
    scan.anode = {Anode::Molybdenum, SettingSource::User, {}};
    scan.crystal = {Crystal::LiF, SettingSource::User, {}};
    scan.voltageKv = {35.0, SettingSource::File, {}};
    scan.currentMa = {1.0, SettingSource::File, {}};
    scan.gateS = {10.0, SettingSource::File, {}};
    scan.absorber = Absorber{z, edge};
    for (int i = 0; i <= 100; ++i) {
      const double x = std::round((at - 1 + i * 0.02) * 1000) / 1000;
      scan.rows.push_back({x, x < at ? 1000.0 : 4000.0, 10});
    }
    Result<SessionScan> s = ImportedSessionScan(std::move(scan), "", Language::German);
    ASSERT_TRUE(s.Ok()) << s.Error();
    session.Add(std::move(s).Value(), nullptr);
  };
  for (int z : {30, 32, 34, 40}) add(z, AbsorberEdge::K);
  add(80, AbsorberEdge::L3);
  EvaluationPage page(session);
  page.ChooseKind(EvaluationKind::MoseleyEdges);
  ASSERT_TRUE(page.Report().Ok()) << page.Report().Error();
  ASSERT_EQ(page.Report().Value().rows.size(), 5u);
  const ChartModel model = ResultChartModel(page);
  ASSERT_EQ(model.series.size(), 2u);
  std::vector<double> kEdges;
  for (const ChartPoint& p : model.series[0].points) kEdges.push_back(p.x);
  EXPECT_EQ(kEdges, (std::vector<double>{30, 32, 34, 40}));
  EXPECT_EQ(model.series[0].legend, "K-Kante");
  EXPECT_FALSE(model.series[0].expectation.empty()) << "the K edges' fitted line";
  ASSERT_EQ(model.series[1].points.size(), 1u);
  EXPECT_EQ(model.series[1].points[0].x, 80);
  EXPECT_EQ(model.series[1].legend, "L3-Kante");
  // sqrt(E) of the edge found, within a step of the table's.
  EXPECT_NEAR(model.series[1].points[0].y, std::sqrt(ElementOf(80).l3EdgeEv), 0.5);
}

// The evaluation panel of the station, by its controls: five angle scans
// measured at five voltages, the Duane-Hunt evaluation, a range dragged in
// the chart and restored, the report copied and saved.
void MeasureFiveVoltages(Form& form, Station& station, test::RecordingStationView& view) {
  form.FormCreate();
  form.WindowActivated();
  station.Open();
  station.Click(Control::SpeedInstant);
  for (int k = 0; k < 5; ++k) {
    ControlState state = form.ReadControlState();
    state.voltagePosition = 200 + 30 * k;
    state.currentPosition = 50;
    form.ApplyControlState(state);
    station.SetText(Control::FromEdit, "4");
    station.SetText(Control::ToEdit, "12");
    station.SetText(Control::StepEdit, "0,1");
    station.SetText(Control::GateEdit, "2");
    station.SetText(Control::SeedEdit, std::to_string(k + 1));
    station.Click(Control::StartButton);
    view.now += 10;
    station.Tick();
    ASSERT_FALSE(station.Running());
  }
}

class StationEvaluation : public ::testing::Test {
 protected:
  void SetUp() override { MeasureFiveVoltages(form, station, view); }

  std::string Result() const { return station.Text(Control::EvaluationResult); }
  std::string TableLine(int line) const { return station.Items(Control::EvaluationTable).at(line).text; }

  test::RecordingView formView;
  Form form{formView, &formView};
  test::RecordingStationView view;
  Station station{view, form, Language::German};
};

TEST_F(StationEvaluation, FiveScansGiveTheDuaneHuntPageAndARangeDraggedAndRestored) {
  EXPECT_FALSE(station.Visible(Control::EvaluationPanel));
  station.Click(Control::EvaluationButton);
  EXPECT_TRUE(station.Visible(Control::EvaluationPanel));
  EXPECT_TRUE(station.Checked(Control::EvaluateDuaneHunt));
  ASSERT_EQ(station.Items(Control::EvaluationScanList).size(), 5u);
  for (const ListItem& item : station.Items(Control::EvaluationScanList)) EXPECT_TRUE(item.checked) << item.text;
  ASSERT_EQ(station.Items(Control::EvaluationTable).size(), 5u);
  EXPECT_TRUE(TableLine(0).starts_with("Messung 1 · U = 20 kV · ")) << TableLine(0);
  for (const ListItem& item : station.Items(Control::EvaluationTable)) EXPECT_TRUE(item.checked) << "found";
  EXPECT_TRUE(Result().starts_with("h = (6,")) << Result();

  // The same records as velmora-export --evaluate reads them.
  std::vector<NamedScan> files;
  for (const SessionScan& s : station.Session().Scans()) {
    const velmora::Result<MeasurementRecord> read = ReadMeasurementRecord(WriteMeasurementRecord(s.record), "f.csv");
    ASSERT_TRUE(read.Ok());
    files.push_back({"f.csv", RowsOfRecord(read.Value())});
  }
  const velmora::Result<EvaluationReport> exported =
      EvaluateScans(EvaluationKind::DuaneHunt, files, {}, Language::German);
  ASSERT_TRUE(exported.Ok());
  std::string lines;
  for (const std::string& line : exported.Value().resultLines) lines += (lines.empty() ? "" : "\n") + line;
  EXPECT_EQ(Result(), lines);
  const std::string proposed = Result();

  // A row chosen: its scan with its range in the chart, its ends typed.
  station.SelectLine(Control::EvaluationTable, 0);
  EXPECT_TRUE(station.Checked(Control::ShowRangeChart));
  const ScanRange flank = *station.Evaluation().RangeOf(0);
  EXPECT_EQ(station.Text(Control::RangeFromEdit), FormatFixedUnits(std::llround(flank.from * 100), 2, ','));
  EXPECT_EQ(station.Text(Control::RangeUnit), "°");
  const RgbImage rangeChart = station.EvaluationChart();
  const double column = ChartColumn(AxesOf(station.Evaluation().RangeChartModel()), flank.to);
  EXPECT_EQ(rangeChart.Pixel(static_cast<int>(std::lround(column)), 200), kRangeEnd);

  // Dragged 0.5 degrees (28.9 pixels) further: the evaluation follows.
  station.PressChart(Control::EvaluationChart, column + 2, 200);
  station.DragChart(Control::EvaluationChart, column + 15, 200);
  station.DragChart(Control::EvaluationChart, column + 481 / 8.32 * 0.5, 200);
  station.ReleaseChart(Control::EvaluationChart);
  EXPECT_NEAR(station.Evaluation().RangeOf(0)->to, flank.to + 0.5, 1e-9);
  EXPECT_EQ(station.Text(Control::RangeToEdit), FormatFixedUnits(std::llround((flank.to + 0.5) * 100), 2, ','));
  EXPECT_TRUE(TableLine(0).find("(geändert)") != std::string::npos) << TableLine(0);
  EXPECT_NE(Result(), proposed);

  station.Click(Control::ProposalButton);
  EXPECT_EQ(Result(), proposed);
  EXPECT_EQ(*station.Evaluation().RangeOf(0), flank);

  // Typed: a refusal says why and changes nothing.
  station.SetText(Control::RangeToEdit, "13");
  EXPECT_EQ(station.Text(Control::EvaluationMessage), "Der Bereich muss innerhalb der Messung liegen: 4,00 … 12,00°.");
  EXPECT_EQ(Result(), proposed);

  station.Click(Control::ShowResultChart);
  station.Click(Control::CopyReportButton);
  EXPECT_EQ(view.copied, EvaluationReportText(station.Evaluation()));
  station.Click(Control::SaveReportButton);
  ASSERT_FALSE(view.saved.empty());
  EXPECT_EQ(view.saved.back().name, "velmora-auswertung-duane-hunt.csv");
  EXPECT_EQ(view.saved.back().savedBy, Control::SaveReportButton) << "the evaluation's report, not a record";
  EXPECT_EQ(view.saved.back().text, EvaluationReportCsv(station.Evaluation()));
  EXPECT_EQ(station.EvaluationChartFileName(), "velmora-auswertung-duane-hunt.png");

  // Another evaluation: none of the scans steps the voltage.
  station.Click(Control::EvaluateIsochromat);
  EXPECT_EQ(Result(), "Für eine Isochromate fehlt eine Messung der Anodenspannung.");
  EXPECT_TRUE(station.Items(Control::EvaluationTable).empty());
  EXPECT_EQ(station.Text(Control::RangeUnit), "") << "no row, so no unit, not the last row's degrees";
  station.Click(Control::CloseEvaluationButton);
  EXPECT_FALSE(station.Visible(Control::EvaluationPanel));
}

// The evaluation page speaks the station's language: the table's lines,
// the result with its decimal separator, the refusals, the range chart's
// title
// and the report with its file name.
struct EvaluationLanguageCase {
  Language language;
  const char* tableLine;
  const char* result;
  const char* refusal;
  const char* rangeTitle;
  const char* reportStart;
  const char* reportFile;
  const char* noScans;
};

void PrintTo(const EvaluationLanguageCase& c, std::ostream* os) {
  *os << (c.language == Language::German ? "German" : "English");
}

class StationEvaluationInLanguage : public ::testing::TestWithParam<EvaluationLanguageCase> {
 protected:
  test::RecordingView formView;
  Form form{formView, &formView};
  test::RecordingStationView view;
};

TEST_P(StationEvaluationInLanguage, ShowsItsLinesInTheLanguage) {
  const EvaluationLanguageCase& c = GetParam();
  Station station{view, form, c.language};
  MeasureFiveVoltages(form, station, view);
  station.Click(Control::EvaluationButton);
  const std::string line = station.Items(Control::EvaluationTable).at(0).text;
  EXPECT_TRUE(line.starts_with(c.tableLine)) << line;
  const std::string result = station.Text(Control::EvaluationResult);
  EXPECT_TRUE(result.starts_with(c.result)) << result;
  station.SelectLine(Control::EvaluationTable, 0);
  station.SetText(Control::RangeToEdit, "13");
  EXPECT_EQ(station.Text(Control::EvaluationMessage), c.refusal);
  EXPECT_EQ(station.Evaluation().RangeChartModel().xTitle, c.rangeTitle);
  const std::string report = EvaluationReportCsv(station.Evaluation());
  EXPECT_TRUE(report.starts_with(c.reportStart)) << report.substr(0, 120);
  station.Click(Control::SaveReportButton);
  ASSERT_FALSE(view.saved.empty());
  EXPECT_EQ(view.saved.back().name, c.reportFile);
  station.Click(Control::EvaluateIsochromat);
  EXPECT_EQ(station.Text(Control::EvaluationResult), c.noScans);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, StationEvaluationInLanguage,
    ::testing::Values(
        EvaluationLanguageCase{Language::German, "Messung 1 · U = 20 kV · ", "h = (6,",
                               "Der Bereich muss innerhalb der Messung liegen: 4,00 … 12,00°.", "Bragg-Winkel β (°)",
                               "\xEF\xBB\xBFVelmora Auswertung;Version 1\nAuswertung;Duane–Hunt\n\nMesspunkte\n"
                               "Messung;Punkt;von (°);bis (°);λmin (pm);σ (pm);Ergebnis\nMessung 1;",
                               "velmora-auswertung-duane-hunt.csv",
                               "Für eine Isochromate fehlt eine Messung der Anodenspannung."},
        EvaluationLanguageCase{Language::English, "Scan 1 · U = 20 kV · ", "h = (6.",
                               "The range must lie within the scan: 4.00 … 12.00°.", "Bragg angle β (°)",
                               "\xEF\xBB\xBFVelmora evaluation,Version 1\nEvaluation,Duane–Hunt\n\nMeasured points\n"
                               "Scan,Point,from (°),to (°),λmin (pm),σ (pm),Result\nScan 1,",
                               "velmora-evaluation-duane-hunt.csv", "An isochromat needs a scan of the tube voltage."}),
    [](const ::testing::TestParamInfo<EvaluationLanguageCase>& info) {
      return info.param.language == Language::German ? "German" : "English";
    });

}  // namespace
}  // namespace velmora::form
