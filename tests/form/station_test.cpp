// The measuring station's behaviour without a window toolkit: the settings
// checked as typed, a scan running in time by the view's clock, stopped or
// ended by the main window, the session's scans with their places, the
// transmission, the records and the stored session; and its marks over the
// main diagram.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/spectrum.h"
#include "form/station.h"
#include "form/station_chart.h"
#include "lab/counting_model.h"
#include "lab/measurement_record.h"
#include "render/diagram.h"
#include "settings/state_text.h"
#include "tests/form/recording_station_view.h"
#include "tests/form/recording_view.h"

namespace velmora::form {
namespace {

// Drives a station over a real main window with both views replaced by recording ones. Tests press
// controls by their id and read back texts, the session and what the view was asked to do. Time
// passes only when a test moves view.now and calls Tick, so a run measures an exact number of
// steps.
class StationTest : public ::testing::Test {
 protected:
  // The main window is created and activated before the station opens, since the station checks
  // its settings against the window's control state and draws its marks into the window's diagram.
  void SetUp() override {
    form.FormCreate();
    form.WindowActivated();
    station.Open();
  }

  void Type(Control box, const std::string& text) { station.SetText(box, text); }
  std::string Message() const { return station.Text(Control::StationMessage); }
  std::string Summary() const { return station.Text(Control::ScanSummary); }
  int Scans() const { return static_cast<int>(station.Session().Scans().size()); }
  // Needs at least one scan, as back() on an empty container is undefined. It returns a reference
  // into the session, so the tests use it only before the next start or deletion and call Last()
  // again afterwards.
  const SessionScan& Last() const { return station.Session().Scans().back(); }

  // The scan the controls' settings give at the main window's state.
  Scan ScanShown() const { return CheckScan(form.ReadControlState(), station.SettingsShown()).Value(); }

  // Starts at `speed` and lets `ms` pass on the view's clock.
  void RunFor(Control speed, double ms) {
    // The speed is chosen before the start so that the whole run goes at one pace. Callers pass a
    // few milliseconds more than the steps need: 20 x 50 + 10 = 1010 ms gives 20 points, because
    // the twenty-first is due only at 1050 ms.
    station.Click(speed);
    station.Click(Control::StartButton);
    view.now += ms;
    station.Tick();
  }

  // The order of these members matters: they are constructed from top to bottom and destroyed in
  // reverse, so each view outlives what uses it and the form outlives the station.
  test::RecordingView formView;
  Form form{formView, &formView};
  test::RecordingStationView view;
  Station station{view, form, Language::German};
};

// Both ends of the range are measured, hence the one extra step: (22 - 3) / 0.2 + 1 = 96. At 5 s
// each that is 480 s or 8 min, and a tenth of it, 48 s, at the speed set on opening.
TEST_F(StationTest, TheSettingsAreCheckedAsTypedAndARefusalSaysWhy) {
  // The angle scan from 3 to 22 degrees in 0.2: 96 steps of 5 s.
  EXPECT_EQ(station.Text(Control::FromEdit), "3,00");
  EXPECT_EQ(station.Text(Control::GateEdit), "5,0");
  EXPECT_EQ(Summary(), "96 Punkte, Messzeit 8 min 0 s; bei 10×: 48 s");
  EXPECT_EQ(Message(), "");

  struct Case {
    Control box;
    const char* text;
    const char* message;
  };
  // Each text breaks one rule while the other settings stay valid. From 3.05 there are 18.95 / 0.2
  // = 94.75 steps, whereas an end of 40 lies on a whole step (37 / 0.2 = 185) and so reaches the
  // check of the goniometer's range. 4294967296 is one more than 32 bits hold. The refusals print
  // numbers with a comma even where a point was typed.
  const Case cases[] = {
      {Control::FromEdit, "3,05",
       "Von 3,05° bis 22,00° sind es keine ganzen Schritte von 0,20°: das Ende muss auf einem Schritt liegen."},
      {Control::ToEdit, "40",
       "Das Ende der Messung (40,00°) liegt außerhalb der Winkel, die das Goniometer erreicht: 0,85° bis 36,95°."},
      {Control::StepEdit, "zwei", "Die Schrittweite ist keine Zahl."},
      {Control::StepEdit, "0.005", "Die Schrittweite (0,005°) ist kein Vielfaches von 0,01°."},
      {Control::GateEdit, "0,05", "Die Torzeit (0,05 s) ist kein Vielfaches von 0,1 s."},
      {Control::SeedEdit, "-1", "Der Startwert (-1) ist keine ganze Zahl von 0 bis 4294967295."},
      {Control::SeedEdit, "4294967296", "Der Startwert (4294967296) ist keine ganze Zahl von 0 bis 4294967295."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The box's text is kept and put back at the end of the pass, so that every case starts from
    // settings that can be measured and its message comes from its own entry alone.
    const std::string before = station.Text(c.box);
    Type(c.box, c.text);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(Summary(), "");
    // Refused, "Start" measures nothing.
    station.Click(Control::StartButton);
    // No scan exists at any point of the loop, so the count also shows that none of the earlier
    // cases started one.
    EXPECT_EQ(Scans(), 0);
    EXPECT_EQ(Message(), c.message);
    Type(c.box, before);
    EXPECT_EQ(Message(), "") << "corrected, the line goes";
    EXPECT_EQ(Summary(), "96 Punkte, Messzeit 8 min 0 s; bei 10×: 48 s");
  }
  // A decimal point is taken as well as a comma, and the speed changes the
  // summary's time.
  Type(Control::StepEdit, "0.5");
  station.Click(Control::Speed100);
  // 19 / 0.5 + 1 = 39 steps of 5 s make 195 s. A hundredth of that is 1.95 s, shown rounded as 2
  // s. At single speed the second time is left out, as it would repeat the first.
  EXPECT_EQ(Summary(), "39 Punkte, Messzeit 3 min 15 s; bei 100×: 2 s");
  station.Click(Control::SpeedInstant);
  EXPECT_EQ(Summary(), "39 Punkte, Messzeit 3 min 15 s; sofort gemessen");
  station.Click(Control::Speed1);
  EXPECT_EQ(Summary(), "39 Punkte, Messzeit 3 min 15 s");
}

TEST_F(StationTest, EachKindOfScanStartsWithItsRangeAndItsUnitsAndTheCrystalAngleWhereItStands) {
  EXPECT_FALSE(station.Visible(Control::AngleEdit));
  station.Click(Control::ScanKindVoltage);
  EXPECT_EQ(station.Text(Control::FromEdit), "20,0");
  EXPECT_EQ(station.Text(Control::ToEdit), "50,0");
  EXPECT_EQ(station.Text(Control::StepEdit), "1,0");
  EXPECT_EQ(station.Text(Control::AngleEdit), "5,00");
  EXPECT_EQ(station.Text(Control::FromUnit), "kV");
  EXPECT_TRUE(station.Visible(Control::AngleEdit));
  EXPECT_TRUE(station.Visible(Control::AngleLabel));
  // (50 - 20) / 1 + 1 = 31 steps at the gate time of 5 s, which changing the kind of scan left
  // alone: 155 s, and 15.5 s at ten times the speed.
  EXPECT_EQ(Summary(), "31 Punkte, Messzeit 2 min 35 s; bei 10×: 15,5 s");
  // The foil's thickness needs the foil in the beam.
  station.Click(Control::ScanKindThickness);
  EXPECT_EQ(station.Text(Control::FromUnit), "mm");
  EXPECT_EQ(Message(), "Eine Messung über der Foliendicke braucht die Folie im Strahl: bitte den Filter einschalten.");
  // The filter is switched on in the main window, not in the station, so the refusal can only go
  // if the station checks against the window's present state.
  form.Click(Control::CheckBox1);
  station.SetText(Control::GateEdit, "1");
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Summary(), "11 Punkte, Messzeit 11 s; bei 10×: 1,1 s");
  station.Click(Control::ScanKindAngle);
  EXPECT_FALSE(station.Visible(Control::AngleEdit));
  EXPECT_EQ(station.Text(Control::FromUnit), "°");
}

TEST_F(StationTest, AScanRunsInTimeAndCountsAsTheCounterModelDoesWithItsSeed) {
  // The scan is taken before the start because starting moves the seed box on to the next seed;
  // read afterwards, it would describe the following scan and predict other counts. The comparison
  // rests on MeasureScan giving the same counts for the same scan and seed.
  const Scan scan = ScanShown();
  const std::vector<MeasuredRow> counts = MeasureScan(scan);
  ASSERT_EQ(counts.size(), 96u);
  // 10x: a step each 500 ms.
  station.Click(Control::StartButton);
  EXPECT_EQ(Scans(), 1);
  EXPECT_TRUE(station.Running());
  EXPECT_EQ(station.Text(Control::SeedEdit), "2") << "the next scan counts anew";
  ASSERT_TRUE(view.wake.has_value());
  // The station has to ask for a wake-up no later than the first step falls due, or that point
  // would appear late. At 10x a gate of 5 s lasts 500 ms.
  EXPECT_LE(*view.wake, 1000 + 500);
  EXPECT_TRUE(Last().record.rows.empty());

  // One millisecond beyond the tenth step keeps the check off the exact boundary; the eleventh is
  // due at 5500 ms.
  view.now += 10 * 500 + 1;
  station.Tick();
  ASSERT_EQ(Last().record.rows.size(), 10u);
  // This form of std::equal takes its length from the first range alone. The sizes asserted
  // before, 10 and 96, keep it from reading past the end of the counts.
  EXPECT_TRUE(std::equal(Last().record.rows.begin(), Last().record.rows.end(), counts.begin()));
  EXPECT_EQ(station.Position(Control::RunProgress), 104);  // 10 of 96, in thousandths
  // 86 points are left at 0.5 s each, which makes 43 s on the view's clock, not in measuring time.
  EXPECT_EQ(station.Text(Control::RunStatus), "10 von 96 Punkten, noch 43 s");
  // The points over the main diagram's curve, one mark each.
  std::vector<ScanMark> marks;
  for (int i = 0; i < 10; ++i) marks.push_back(MarkOf(scan, i, counts[static_cast<std::size_t>(i)].counts, 0));
  EXPECT_EQ(form.ScanMarks(), marks);
  // Ticks may come late: the steps due are all measured, the same counts.
  view.now += 96 * 500;
  // A single late Tick has to measure all 86 remaining steps and stop at the 96th, though more
  // time has passed than they need. The counts must not depend on how the steps were spread over
  // the ticks.
  station.Tick();
  EXPECT_FALSE(station.Running());
  EXPECT_EQ(Last().record.rows, counts);
  EXPECT_EQ(Message(), "Messung 1 fertig: 96 Punkte.");
  EXPECT_EQ(station.Position(Control::RunProgress), 1000);
  EXPECT_FALSE(view.wake.has_value());
  // Kept: the session's index and the record of the scan.
  ASSERT_EQ(view.stored.size(), 2u);
  EXPECT_EQ(view.stored[1].name, "messung-1.csv");
  const Result<MeasurementRecord> record = ReadMeasurementRecord(view.stored[1].text, "messung-1.csv");
  ASSERT_TRUE(record) << record.Error();
  EXPECT_EQ(record.Value().rows, counts);
  EXPECT_EQ(record.Value().date, "2025-03-14");
}

TEST_F(StationTest, StoppedOrEndedByTheMainWindowAScanKeepsItsPointsAsAShorterScan) {
  const Scan scan = ScanShown();
  const std::vector<MeasuredRow> counts = MeasureScan(scan);
  // 100x: a step each 50 ms; 20 of them, then "Stopp".
  RunFor(Control::Speed100, 20 * 50 + 10);
  // Stopping shortens the scan itself and not only its rows: the row count, the end of the range
  // and the expected values all shrink to the 20 points measured, so that they still agree and the
  // stored record reads back.
  station.Click(Control::StopButton);
  EXPECT_FALSE(station.Running());
  EXPECT_EQ(Message(), "Messung 1 gestoppt: 20 von 96 Punkten gemessen.");
  const Scan& stopped = Last().record.scan;
  EXPECT_EQ(stopped.rows, 20);
  EXPECT_DOUBLE_EQ(stopped.settings.to, 6.8);  // 3 + 19 x 0.2
  EXPECT_EQ(Last().record.rows, std::vector<MeasuredRow>(counts.begin(), counts.begin() + 20));
  EXPECT_EQ(Last().expected.size(), 20u);
  EXPECT_TRUE(ReadMeasurementRecord(view.stored[1].text, "m.csv"));

  // The anode changed under a running scan: it ends, and its settings are
  // those of its start (molybdenum).
  RunFor(Control::Speed10, 3 * 500 + 10);
  // No Tick follows the click: the change of anode alone ends the run at once. The record must
  // still name molybdenum, so the state is the one held from the start and not read again at the
  // end.
  form.Click(Control::RadioButton2);  // copper
  EXPECT_FALSE(station.Running());
  EXPECT_EQ(Message(), "Messung 2 beendet, denn im Hauptfenster wurde die Anode geändert (3 von 96 Punkten gemessen).");
  EXPECT_EQ(Last().record.scan.state.anode, Anode::Molybdenum);
  EXPECT_EQ(Last().record.rows.size(), 3u);
  // The axis is no part of the apparatus; a scan stopped before its first
  // point leaves nothing.
  station.Click(Control::StartButton);
  form.Click(Control::RadioButton24);
  EXPECT_TRUE(station.Running());
  // A scan joins the session as soon as it starts, so stopping it without a point has to take it
  // out again. The count stays at the two scans kept before.
  station.Click(Control::StopButton);
  EXPECT_EQ(Scans(), 2);
  EXPECT_EQ(Message(), "Messung abgebrochen, noch bevor ein Punkt gemessen war.");
}

// At this speed the click on the start button returns with the scan finished, so neither the clock
// nor Tick is needed. The counts equal those of the same scan run in time.
TEST_F(StationTest, SofortMeasuresEveryStepAtOnce) {
  const Scan scan = ScanShown();
  station.Click(Control::SpeedInstant);
  station.Click(Control::StartButton);
  EXPECT_FALSE(station.Running());
  EXPECT_EQ(Last().record.rows, MeasureScan(scan));
  EXPECT_EQ(form.ScanMarks().size(), 96u);
}

TEST_F(StationTest, ClosingEndsTheRunAndLeavesTheMainDiagramAsTheSweepDrewIt) {
  // Taken before any scan, this is the reference for the diagram without marks. The copy made from
  // it below gets the marks, because DrawScanMarks draws into the bitmap it is given.
  const DiagramBitmap bare = form.Diagram();
  RunFor(Control::Speed100, 40 * 50 + 10);
  // With marks: the sweep's diagram with the marks drawn over it.
  DiagramBitmap marked = bare;
  DrawScanMarks(marked, form.ScanMarks());
  EXPECT_TRUE(form.Diagram() == marked);
  // Without this check the one before would also pass if drawing the marks changed no pixel.
  EXPECT_FALSE(form.Diagram() == bare);
  // Off the angle axis there are none; back on it they return.
  form.Click(Control::RadioButton24);
  DiagramBitmap energy;
  ComposeDiagram(form.ReadControlState(), ComputeSpectrum(form.ReadControlState()), energy);
  EXPECT_TRUE(form.Diagram() == energy);
  // No Tick has come since the 40 points were measured, so the marks are unchanged and the same
  // bitmap serves for this comparison and for the one after reopening.
  form.Click(Control::RadioButton19);
  EXPECT_TRUE(form.Diagram() == marked) << "the run has ended: the axis is no part of the apparatus, but nothing moved";

  station.Close();
  EXPECT_FALSE(view.shown);
  EXPECT_FALSE(station.Running());
  // Closing hides the marks but does not drop the points: the 40 measured so far stay in the
  // session, which is why reopening brings back the same diagram.
  EXPECT_TRUE(form.ScanMarks().empty());
  EXPECT_TRUE(form.Diagram() == bare) << "byte for byte the sweep's";
  station.Open();
  EXPECT_TRUE(form.Diagram() == marked) << "reopened, the scans are there";
}

TEST_F(StationTest, ALinksScanIsShownReadyToMeasureAndTheOpenStationsScanIsPartOfTheState) {
  const Result<StateSettings> link =
      ParseStateText("anode=Cu&voltage=30&scan=voltage&from=10&to=30&step=0.5&angle=5&gate=2&seed=7", Language::German);
  ASSERT_TRUE(link) << link.Error();
  // The controls go first, because the scan is checked against the main window's state. The
  // summary follows from the link: (30 - 10) / 0.5 + 1 = 41 steps of 2 s are 82 s, or 8.2 s at ten
  // times the speed.
  form.ApplyControlState(link.Value().controls);
  station.ShowSettings(*link.Value().scan);
  EXPECT_TRUE(station.Checked(Control::ScanKindVoltage));
  EXPECT_EQ(station.Text(Control::FromEdit), "10,0");
  EXPECT_EQ(station.Text(Control::ToEdit), "30,0");
  EXPECT_EQ(station.Text(Control::StepEdit), "0,5");
  EXPECT_EQ(station.Text(Control::AngleEdit), "5,00");
  EXPECT_EQ(station.Text(Control::GateEdit), "2,0");
  EXPECT_EQ(station.Text(Control::SeedEdit), "7");
  EXPECT_EQ(Summary(), "41 Punkte, Messzeit 1 min 22 s; bei 10×: 8,2 s");
  // Its state text: the controls and the scan, without the seed, so that
  // whoever opens it counts anew.
  const StateSettings shown{form.ReadControlState(), station.StateScanShown()};
  EXPECT_EQ(PrintStateText(shown), "anode=Cu&voltage=30&scan=voltage&from=10&to=30&step=0.5&angle=5&gate=2");
  // A link without a seed: a fresh one.
  view.freshSeed = 4242;
  // A copy, so that only the mark for the given seed changes. The old seed 7 is still in it and
  // must be ignored in favour of the view's fresh one.
  StateScan noSeed = *link.Value().scan;
  noSeed.seedGiven = false;
  station.ShowSettings(noSeed);
  EXPECT_EQ(station.Text(Control::SeedEdit), "4242");
  // Settings that cannot be measured, or a closed station: no scan.
  Type(Control::StepEdit, "0,55");
  // A step of 0.55 does not divide the 20 kV range, so there is no scan to pass on. The step is
  // then put right before closing, so that the second check fails to find a scan only because the
  // station is closed.
  EXPECT_FALSE(station.StateScanShown());
  Type(Control::StepEdit, "0,5");
  station.Close();
  EXPECT_FALSE(station.StateScanShown());
}

TEST(StationMarkTest, AMarkStandsAtItsAngleAndAtItsRateOverTheCalibration) {
  ControlState state;
  struct Case {
    double from;
    double gateS;
    std::int64_t counts;
    int x;
    int y;
  };
  // x = 10 + 20 x angle; y = 490 - round(N / dt / 3), ties to even.
  const Case cases[] = {
      {10.15, 5, 1234, 213, 408},  // 246.8 / 3 = 82.27
      {3, 0.4, 3, 70, 488},        // 7.5 / 3 = 2.5: to 2
      {3, 0.2, 3, 70, 485},        // 15 / 3 = 5
      {3, 0.2, 15, 70, 465},       // 75 / 3 = 25
      {3, 0.6, 9, 70, 485},        // 15 / 3 = 5
      {3, 1, 15, 70, 485},         // 15 / 3 = 5
      {3, 1, 16, 70, 485},         // 16 / 3 = 5.33
      {3, 2, 45, 70, 482},         // 22.5 / 3 = 7.5: to 8
      {36.95, 1, 0, 749, 490},     // nothing counted: on the axis
      {0.85, 1, 3000, 27, -510},   // above the diagram
  };
  // Start and end are equal, so each scan has a single step and row 0 stands at the angle given.
  // The two ties fix the rounding together: 2.5 goes down to 2 and 7.5 up to 8, where rounding
  // halves up would give 3 and cutting off would give 7. A mark above the diagram keeps its
  // negative y.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    const Scan scan =
        CheckScan(state, {.kind = ScanKind::Angle, .from = c.from, .to = c.from, .step = 0.1, .gateTimeS = c.gateS})
            .Value();
    EXPECT_EQ(MarkOf(scan, 0, c.counts, 3), (ScanMark{c.x, c.y, 3}));
  }
}

TEST_F(StationTest, AtMostSixScansShowEachInItsOwnPlace) {
  station.Click(Control::SpeedInstant);
  // Each scan is finished when its click returns, so six clicks give six complete scans and none
  // cuts another short.
  for (int i = 0; i < 6; ++i) station.Click(Control::StartButton);
  std::vector<int> slots;
  for (const SessionScan& s : station.Session().Scans()) slots.push_back(s.slot);
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(station.Items(Control::ScanList).size(), 6u);
  EXPECT_EQ(station.Items(Control::ScanList)[2].swatch, 2);
  // A seventh takes the place of the first.
  station.Click(Control::StartButton);
  EXPECT_EQ(Message(), "Messung 7 fertig: 96 Punkte. Höchstens 6 Messungen zugleich: Messung 1 ausgeblendet.");
  // The oldest scan gives up its place but stays in the session with its record. Hidden, its line
  // is unticked and has the swatch -1, while the seventh scan takes over place 0.
  EXPECT_FALSE(station.Session().Scans()[0].shown);
  EXPECT_EQ(Last().slot, 0);
  const std::vector<ListItem>& items = station.Items(Control::ScanList);
  EXPECT_EQ(items[0], (ListItem{"1  Mo 35 kV, β 3,00–22,00°", false, -1}));
  EXPECT_EQ(station.Position(Control::ScanList), 6) << "the new one selected";
  // Shown again only where another goes.
  station.ToggleLine(Control::ScanList, 0);
  EXPECT_EQ(Message(), "Es werden schon 6 Messungen gezeigt: bitte erst eine ausblenden.");
  // Hiding the fourth scan frees place 3. The first scan then gets that one and not its old place
  // 0, which the seventh still holds, so no two shown scans share a place.
  station.ToggleLine(Control::ScanList, 3);
  station.ToggleLine(Control::ScanList, 0);
  EXPECT_TRUE(station.Session().Scans()[0].shown);
  EXPECT_EQ(station.Session().Scans()[0].slot, 3);
  // The chart and the marks follow the places.
  EXPECT_EQ(form.ScanMarks().size(), 6u * 96u);
  EXPECT_EQ(StationChart(station.Session(), false, true).series.size(), 6u);
}

TEST_F(StationTest, AScanWithTheFilterAndOneWithoutGiveTheTransmission) {
  station.Click(Control::SpeedInstant);
  station.Click(Control::StartButton);  // 1: without the filter
  station.Click(Control::TransmissionButton);
  EXPECT_EQ(Message(),
            "Zu Messung 1 fehlt die Messung mit Filter mit sonst gleichen Einstellungen (Anode, Kristall, Spannung, "
            "Strom, Schritte).");
  form.Click(Control::CheckBox1);       // aluminium, 0.05 mm
  // The seed has moved on since the first scan, so the two counts are independent. The seed is
  // therefore not among the settings that must agree, or no two scans started one after the other
  // would ever match.
  station.Click(Control::StartButton);  // 2: with it
  station.Click(Control::TransmissionButton);
  EXPECT_EQ(Message(), "Messung 3: die Transmission aus Messung 2 (mit Filter) und Messung 1 (ohne).");
  const SessionScan& t = Last();
  ASSERT_TRUE(t.derived);
  EXPECT_EQ(station.Items(Control::ScanList).back().text, "3  T Al 0,05 mm (2/1)");
  const SessionScan& open = station.Session().Scans()[0];
  const SessionScan& filtered = station.Session().Scans()[1];
  // Every step where the open beam counted: T = N_f / N_o at equal gates.
  std::size_t k = 0;
  for (std::size_t i = 0; i < open.record.rows.size(); ++i) {
    // A step where the open beam counted nothing has no quotient and is left out of the
    // transmission. That is why k runs apart from i; the check after the loop makes sure no value
    // is left over.
    if (open.record.rows[i].counts == 0) continue;
    ASSERT_LT(k, t.transmission.size());
    EXPECT_NEAR(t.transmission[k].value,
                static_cast<double>(filtered.record.rows[i].counts) / open.record.rows[i].counts, 1e-12);
    ++k;
  }
  EXPECT_EQ(k, t.transmission.size());
  // Its chart: the transmission over the angle.
  const ChartModel chart = StationChart(station.Session(), false, true);
  EXPECT_EQ(chart.yTitle, "Transmission T");
  // The two counted scans are still in the session, but the chart shows the transmission alone, as
  // a ratio and a count rate share no axis.
  EXPECT_EQ(chart.series.size(), 1u);
  // Deleting one of its scans deletes it too.
  station.SelectLine(Control::ScanList, 0);
  station.Click(Control::DeleteButton);
  EXPECT_EQ(Message(), "Messung 1 gelöscht, mit der aus ihr berechneten Transmission 3.");
  EXPECT_EQ(Scans(), 1);
}

TEST_F(StationTest, TheSessionIsKeptAndReadBackWithItsPlacesAndItsTransmission) {
  station.Click(Control::SpeedInstant);
  station.Click(Control::StartButton);
  form.Click(Control::CheckBox1);
  station.Click(Control::StartButton);
  station.Click(Control::TransmissionButton);
  // Hiding the first scan before the files are compared puts both cases into the index: scan 1
  // with 0 and -1, scan 2 with 1 and its place 1. The transmission has no file of its own; its
  // line names the scans 2 and 1 it comes from.
  station.ToggleLine(Control::ScanList, 0);
  const std::vector<StoredFile> stored = view.stored;
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].text,
            "Velmora Messplatz;Version 1\nNummer;4\nMessung;1;0;-1;\nMessung;2;1;1;\nTransmission;3;2;1;1;2\n"
            "Auswahl;3\n");

  test::RecordingStationView otherView;
  Station other{otherView, form, Language::German};
  other.RestoreSession(stored);
  EXPECT_EQ(other.Items(Control::ScanList), station.Items(Control::ScanList));
  EXPECT_EQ(other.Position(Control::ScanList), 2);
  const std::vector<ValueRow>& again = other.Session().Scans()[2].transmission;
  const std::vector<ValueRow>& before = station.Session().Scans()[2].transmission;
  ASSERT_EQ(again.size(), before.size());
  // Compared exactly, without a tolerance: neither the index nor the two records hold the
  // transmission's values, so restoring calculates them again from the same whole counts and has
  // to reach the same numbers.
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].x, before[i].x);
    EXPECT_EQ(again[i].value, before[i].value);
    EXPECT_EQ(again[i].sigma, before[i].sigma);
  }
  EXPECT_TRUE(other.Chart() == station.Chart());
  // A record that no longer reads is left out with a line; the rest comes.
  std::vector<StoredFile> damaged = stored;
  damaged[1].text = "kaputt";
  Station third{otherView, form, Language::German};
  third.RestoreSession(damaged);
  // Only the second scan is left. With the first record unreadable, the transmission lacks one of
  // its two scans and goes as well.
  EXPECT_EQ(third.Session().Scans().size(), 1u);
  EXPECT_EQ(
      third.Text(Control::StationMessage).rfind("Eine gespeicherte Messung ließ sich nicht lesen: messung-1.csv", 0),
      0u)
      << third.Text(Control::StationMessage);
}

TEST_F(StationTest, RecordsAreSavedOneOrAllAndOpenAgain) {
  station.Click(Control::SpeedInstant);
  station.Click(Control::StartButton);
  station.Click(Control::ScanKindVoltage);
  station.Click(Control::StartButton);
  station.Click(Control::SaveRecordButton);
  ASSERT_EQ(view.saved.size(), 1u);
  EXPECT_EQ(view.saved[0].name, "velmora-messung-2-Mo-35kV.csv");
  station.Click(Control::SaveAllButton);
  ASSERT_EQ(view.saved.size(), 2u);
  EXPECT_EQ(view.saved[1].name, "velmora-messungen.csv");
  // Each asked for by its button, whose caption a save dialog takes.
  EXPECT_EQ(view.saved[0].savedBy, Control::SaveRecordButton);
  EXPECT_EQ(view.saved[1].savedBy, Control::SaveAllButton);
  const std::string all = view.saved[1].text;
  EXPECT_EQ(all.find("\xEF\xBB\xBF"), 0u);
  EXPECT_EQ(all.find("\xEF\xBB\xBF", 1), std::string::npos) << "one byte-order mark, at the start";

  test::RecordingStationView otherView;
  Station other{otherView, form, Language::German};
  other.OpenRecordText(all, "velmora-messungen.csv");
  EXPECT_EQ(other.Text(Control::StationMessage), "velmora-messungen.csv geöffnet: Messung 1, 2.");
  ASSERT_EQ(other.Session().Scans().size(), 2u);
  EXPECT_EQ(other.Session().Scans()[0].record.rows, station.Session().Scans()[0].record.rows);
  EXPECT_EQ(other.Session().Scans()[1].record.scan, station.Session().Scans()[1].record.scan);
  EXPECT_EQ(other.Session().Scans()[1].fileName, "velmora-messungen.csv");
  // What is no record is refused with the reader's line.
  other.OpenRecordText("a;b\n", "liste.csv");
  EXPECT_EQ(other.Text(Control::StationMessage).rfind("liste.csv: Die Datei ist kein Velmora-Messprotokoll", 0), 0u)
      << other.Text(Control::StationMessage);
  EXPECT_EQ(other.Session().Scans().size(), 2u);
  other.Click(Control::OpenRecordButton);
  EXPECT_EQ(otherView.asked, 1);
  // Another program's files are asked for by a button of their own: a
  // record's reader would refuse them.
  other.Click(Control::ImportButton);
  EXPECT_EQ(otherView.askedForMeasurements, 1);
  EXPECT_EQ(otherView.asked, 1);
}

// The station speaks the main window's language: its headings and captions,
// its numbers' decimal separator, its lines, the chart's titles and the
// names its files are offered under. German is the program's own wording;
// English is the catalogue's.
struct LanguageCase {
  Language language;
  const char* heading;
  const char* gateCaption;
  const char* from;
  const char* summary;
  const char* refusal;
  const char* status;
  const char* finished;
  const char* line;
  const char* details;
  const char* xTitle;
  const char* yTitle;
  const char* recordFile;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter.
// Without it a failure would show the struct's raw bytes, most of them pointers.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << (c.language == Language::German ? "German" : "English");
}

// Holds no station, unlike the fixture above, because the station takes its language when it is
// constructed and that is known only from the test's parameter. The test builds it after the main
// window is up.
class StationInLanguage : public ::testing::TestWithParam<LanguageCase> {
 protected:
  test::RecordingView formView;
  Form form{formView, &formView};
  test::RecordingStationView view;
};

TEST_P(StationInLanguage, ShowsItsTextsAndNumbersInTheLanguage) {
  const LanguageCase& c = GetParam();
  form.FormCreate();
  form.WindowActivated();
  Station station{view, form, c.language};
  station.Open();
  EXPECT_EQ(station.Text(Control::ScanHeading), c.heading);
  EXPECT_EQ(station.Text(Control::GateLabel), c.gateCaption);
  EXPECT_EQ(station.Text(Control::FromEdit), c.from);
  EXPECT_EQ(station.Text(Control::ScanSummary), c.summary);
  // A step of zero is refused in both languages, and the message prints it with the language's own
  // separator: 0,00 or 0.00.
  station.SetText(Control::StepEdit, "0");
  EXPECT_EQ(station.Text(Control::StationMessage), c.refusal);
  station.SetText(Control::StepEdit, "0.2");
  EXPECT_EQ(station.Text(Control::StationMessage), "") << "a decimal comma or point, in either language";
  // 10 of the 96 steps of 5 s at 10x.
  station.Click(Control::StartButton);
  view.now += 10 * 500 + 1;
  station.Tick();
  EXPECT_EQ(station.Text(Control::RunStatus), c.status);
  view.now += 96 * 500;
  station.Tick();
  EXPECT_EQ(station.Text(Control::StationMessage), c.finished);
  EXPECT_EQ(station.Items(Control::ScanList).at(0).text, c.line);
  const std::string& details = station.Text(Control::ScanDetails);
  // Only the first line of the details is compared. Without a line break find gives npos, and
  // substr then returns the whole text.
  EXPECT_EQ(details.substr(0, details.find('\n')), c.details);
  const ChartModel chart = StationChart(station.Session(), false, true);
  EXPECT_EQ(chart.xTitle, c.xTitle);
  EXPECT_EQ(chart.yTitle, c.yTitle);
  EXPECT_EQ(chart.decimalSeparator, DecimalSeparator(c.language));
  station.Click(Control::SaveRecordButton);
  ASSERT_EQ(view.saved.size(), 1u);
  EXPECT_EQ(view.saved[0].name, c.recordFile);
  const velmora::Result<MeasurementRecord> saved = ReadMeasurementRecord(view.saved[0].text, c.recordFile);
  ASSERT_TRUE(saved.Ok()) << saved.Error();
  // The language is not passed to the reader, so it has to recognise it from the record's text.
  EXPECT_EQ(saved.Value().language, c.language) << "a record in the language it is saved in";
  EXPECT_EQ(saved.Value().rows, station.Session().Scans()[0].record.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, StationInLanguage,
    ::testing::Values(LanguageCase{Language::German, " Messung einstellen ", "Torzeit Δt", "3,00",
                                   "96 Punkte, Messzeit 8 min 0 s; bei 10×: 48 s",
                                   "Die Schrittweite (0,00°) muss größer als 0 sein.", "10 von 96 Punkten, noch 43 s",
                                   "Messung 1 fertig: 96 Punkte.", "1  Mo 35 kV, β 3,00–22,00°",
                                   "Messung 1, gemessen am 2025-03-14", "Bragg-Winkel β (°)", "Zählrate R (1/s)",
                                   "velmora-messung-1-Mo-35kV.csv"},
                      LanguageCase{Language::English, " Scan settings ", "Gate time Δt", "3.00",
                                   "96 points, measuring time 8 min 0 s; at 10×: 48 s",
                                   "The step (0.00°) must be greater than 0.", "10 of 96 points, 43 s to go",
                                   "Scan 1 finished: 96 points.", "1  Mo 35 kV, β 3.00–22.00°",
                                   "Scan 1, measured on 2025-03-14", "Bragg angle β (°)", "Count rate R (1/s)",
                                   "velmora-scan-1-Mo-35kV.csv"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
      // The name becomes the end of the test's name, so it must be unique and made of letters,
      // digits or underscores. A third language would need a name of its own here, or two
      // instances would both be called English.
      return info.param.language == Language::German ? "German" : "English";
    });

}  // namespace
}  // namespace velmora::form
