// Scan settings: the grids of the rows, the goniometer's range as the angle
// sweep covers it, and every setting that cannot be measured, refused with
// a line that says which and why.
#include "lab/scan_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/spectrum.h"

namespace velmora {
namespace {

Scan Checked(const ControlState& state, const ScanSettings& settings) {
  const Result<Scan> scan = CheckScan(state, settings);
  EXPECT_TRUE(scan.Ok()) << scan.Error();
  return scan.Value();
}

TEST(ScanSettings, AngleScanInFifthsOfADegreeHas96RowsFromExactly3To22) {
  const Scan scan = Checked(ControlState{}, ScanSettings{.kind = ScanKind::Angle, .from = 3, .to = 22, .step = 0.2});
  ASSERT_EQ(scan.rows, 96);
  for (int i = 0; i < scan.rows; ++i) {
    // 3.00, 3.20, ... 22.00: the doubles nearest to the decimal angles, as
    // the record's texts read back.
    EXPECT_EQ(scan.RowAngleHundredths(i), 300 + 20 * i);
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", (300 + 20 * i) / 100, (300 + 20 * i) % 100);
    EXPECT_EQ(scan.RowValue(i), std::strtod(text, nullptr)) << text;
  }
  EXPECT_EQ(scan.RowValue(0), 3.0);
  EXPECT_EQ(scan.RowValue(95), 22.0);
  EXPECT_EQ(scan.RowValue(1), 3.2);
}

TEST(ScanSettings, RowCountIsTheRangeOverTheStepPlusOne) {
  struct Case {
    ScanSettings settings;
    int rows;
  };
  const ControlState filterOn{.filterOn = true};
  const Case cases[] = {
      {{.kind = ScanKind::Angle, .from = 3, .to = 22, .step = 0.01}, 1901},
      {{.kind = ScanKind::Angle, .from = 3, .to = 22, .step = 0.1}, 191},
      {{.kind = ScanKind::Angle, .from = 10.15, .to = 10.15, .step = 0.05}, 1},
      {{.kind = ScanKind::Angle, .from = 0.85, .to = 36.95, .step = 0.01}, 3611},
      {{.kind = ScanKind::Voltage, .from = 10, .to = 120, .step = 0.1, .angleDegrees = 7}, 1101},
      {{.kind = ScanKind::Voltage, .from = 20, .to = 35, .step = 1, .angleDegrees = 7}, 16},
      {{.kind = ScanKind::Current, .from = 0.02, .to = 10, .step = 0.02, .angleDegrees = 10.14}, 500},
      {{.kind = ScanKind::Current, .from = 0.1, .to = 1, .step = 0.1, .angleDegrees = 10.14}, 10},
      {{.kind = ScanKind::Thickness, .from = 0, .to = 0.5, .step = 0.05, .angleDegrees = 10.14}, 11},
      {{.kind = ScanKind::Thickness, .from = 0, .to = 5, .step = 0.01, .angleDegrees = 10.14}, 501},
  };
  for (const Case& c : cases) {
    const ControlState& state = c.settings.kind == ScanKind::Thickness ? filterOn : ControlState{};
    EXPECT_EQ(Checked(state, c.settings).rows, c.rows) << c.settings.from << " " << c.settings.to;
  }
}

TEST(ScanSettings, TheScannedControlStepsWhileTheOthersStay) {
  const ControlState start{.filterOn = true, .material = FilterMaterial::Zirconium};
  const Scan voltage =
      Checked(start, {.kind = ScanKind::Voltage, .from = 20, .to = 30, .step = 2.5, .angleDegrees = 7.5});
  EXPECT_EQ(voltage.RowState(2).voltagePosition, 250);
  EXPECT_EQ(voltage.RowValue(2), 25.0);
  EXPECT_EQ(voltage.RowAngleHundredths(2), 750);
  const Scan current =
      Checked(start, {.kind = ScanKind::Current, .from = 0.5, .to = 1, .step = 0.1, .angleDegrees = 7});
  EXPECT_EQ(current.RowState(1).currentPosition, 30);  // 0.6 mA
  EXPECT_EQ(current.RowState(1).voltagePosition, start.voltagePosition);
  // Zirconium in steps of 0.001 mm; beyond 0.5 mm in hundredths ("X10").
  const Scan thickness =
      Checked(start, {.kind = ScanKind::Thickness, .from = 0.4, .to = 0.7, .step = 0.1, .angleDegrees = 10.14});
  EXPECT_EQ(thickness.RowState(1).thicknessPosition, 500);
  EXPECT_FALSE(thickness.RowState(1).thicknessTimes10);
  EXPECT_EQ(thickness.RowState(2).thicknessPosition, 60);
  EXPECT_TRUE(thickness.RowState(2).thicknessTimes10);
  EXPECT_EQ(thickness.RowValue(3), 0.7);
}

TEST(ScanSettings, ControlsThatDoNotCountAreLeftOutOfTheScan) {
  ControlState state;
  state.axis = AxisMode::Energy;
  state.energyScale = 2;
  state.curves = CurveChoice::CompareSpectra;
  state.thicknessPosition = 30;
  state.thicknessTimes10 = true;
  const Scan scan = Checked(state, ScanSettings{});
  EXPECT_EQ(scan.state.axis, AxisMode::Angle);
  EXPECT_EQ(scan.state.energyScale, 1);
  EXPECT_EQ(scan.state.curves, CurveChoice::Spectrum);
  EXPECT_EQ(scan.state.thicknessPosition, 300);
  EXPECT_FALSE(scan.state.thicknessTimes10);
}

// The goniometer reaches the angles the angle sweep steps through: from its
// first step at 36.95 degrees down to the lowest angle any sweep reaches.
TEST(ScanSettings, GoniometerRangeIsTheAngleSweeps) {
  double highest = 0, lowest = 90;
  for (Crystal crystal : {Crystal::LiF, Crystal::NaCl, Crystal::KBr}) {
    for (int voltage : {kVoltagePositionMin, kVoltagePositionMax}) {
      const SweepResult r = ComputeAngleSpectrum(ControlState{.crystal = crystal, .voltagePosition = voltage});
      highest = std::max(highest, r.steps[1].axisValue);
      lowest = std::min(lowest, r.steps[r.StepCount()].axisValue);
    }
  }
  EXPECT_EQ(std::lround(highest * 100), kScanAngleMaxHundredths);
  EXPECT_EQ(std::lround(lowest * 100), kScanAngleMinHundredths);
}

// Every way a setting can be wrong, and what the refusal says about it.
TEST(ScanSettings, SettingsThatCannotBeMeasuredAreRefusedSayingWhichAndWhy) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ControlState start;
  const ControlState filterOn{.filterOn = true};
  const ControlState nickel{.filterOn = true, .material = FilterMaterial::Nickel};
  ControlState badCurrent;
  badCurrent.currentPosition = 501;
  struct Case {
    const char* what;
    ControlState state;
    ScanSettings settings;
    const char* message;
  };
  const Case cases[] = {
      {"angle beyond the goniometer",
       start,
       {.from = 3, .to = 40, .step = 0.2},
       "Das Ende der Messung (40,00°) liegt außerhalb der Winkel, die das Goniometer erreicht: 0,85° bis 36,95°."},
      {"angle below the goniometer",
       start,
       {.from = 0.5, .to = 22, .step = 0.5},
       "Der Anfang der Messung (0,50°) liegt außerhalb der Winkel, die das Goniometer erreicht: 0,85° bis 36,95°."},
      {"start off the angle grid",
       start,
       {.from = 3.005, .to = 22, .step = 0.2},
       "Der Anfang der Messung (3,005°) ist kein Vielfaches von 0,01°."},
      {"end off the angle grid",
       start,
       {.from = 3, .to = 22.001, .step = 0.2},
       "Das Ende der Messung (22,001°) ist kein Vielfaches von 0,01°."},
      {"step off the angle grid",
       start,
       {.from = 3, .to = 22, .step = 0.015},
       "Die Schrittweite (0,015°) ist kein Vielfaches von 0,01°."},
      {"zero step", start, {.from = 3, .to = 22, .step = 0}, "Die Schrittweite (0,00°) muss größer als 0 sein."},
      {"negative step",
       start,
       {.from = 3, .to = 22, .step = -0.2},
       "Die Schrittweite (-0,20°) muss größer als 0 sein."},
      {"start above the end",
       start,
       {.from = 22, .to = 3, .step = 0.2},
       "Der Anfang der Messung (22,00°) liegt über ihrem Ende (3,00°): gemessen wird vom kleineren zum größeren Wert."},
      {"end between two steps",
       start,
       {.from = 3, .to = 22, .step = 0.3},
       "Von 3,00° bis 22,00° sind es keine ganzen Schritte von 0,30°: das Ende muss auf einem Schritt liegen."},
      {"start not a number", start, {.from = nan}, "Der Anfang der Messung ist keine Zahl."},
      {"step infinite", start, {.step = std::numeric_limits<double>::infinity()}, "Die Schrittweite ist keine Zahl."},
      {"gate time too short", start, {.gateTimeS = 0.05}, "Die Torzeit (0,05 s) ist kein Vielfaches von 0,1 s."},
      {"gate time zero",
       start,
       {.gateTimeS = 0},
       "Die Torzeit (0,0 s) liegt außerhalb des einstellbaren Bereichs von 0,1 s bis 1000,0 s."},
      {"gate time too long",
       start,
       {.gateTimeS = 1000.1},
       "Die Torzeit (1000,1 s) liegt außerhalb des einstellbaren Bereichs von 0,1 s bis 1000,0 s."},
      {"gate time off its grid", start, {.gateTimeS = 2.25}, "Die Torzeit (2,25 s) ist kein Vielfaches von 0,1 s."},
      {"voltage above the tube's",
       start,
       {.kind = ScanKind::Voltage, .from = 20, .to = 130, .step = 1, .angleDegrees = 7},
       "Das Ende der Messung (130,0 kV) liegt außerhalb des einstellbaren Bereichs von 10,0 kV bis 120,0 kV."},
      {"voltage below the tube's",
       start,
       {.kind = ScanKind::Voltage, .from = 5, .to = 30, .step = 1, .angleDegrees = 7},
       "Der Anfang der Messung (5,0 kV) liegt außerhalb des einstellbaren Bereichs von 10,0 kV bis 120,0 kV."},
      {"voltage off its 0.1 kV step",
       start,
       {.kind = ScanKind::Voltage, .from = 20.05, .to = 30, .step = 1, .angleDegrees = 7},
       "Der Anfang der Messung (20,05 kV) ist kein Vielfaches von 0,1 kV."},
      {"voltage scan without its angle",
       start,
       {.kind = ScanKind::Voltage, .from = 20, .to = 30, .step = 1, .angleDegrees = 0},
       "Der Kristallwinkel (0,00°) liegt außerhalb der Winkel, die das Goniometer erreicht: 0,85° bis 36,95°."},
      {"fixed angle off its grid",
       start,
       {.kind = ScanKind::Voltage, .from = 20, .to = 30, .step = 1, .angleDegrees = 7.125},
       "Der Kristallwinkel (7,125°) ist kein Vielfaches von 0,01°."},
      {"current above the slider's",
       start,
       {.kind = ScanKind::Current, .from = 1, .to = 12, .step = 1, .angleDegrees = 10.14},
       "Das Ende der Messung (12,00 mA) liegt außerhalb des einstellbaren Bereichs von 0,02 mA bis 10,00 mA."},
      {"current of zero",
       start,
       {.kind = ScanKind::Current, .from = 0, .to = 1, .step = 0.1, .angleDegrees = 10.14},
       "Der Anfang der Messung (0,00 mA) liegt außerhalb des einstellbaren Bereichs von 0,02 mA bis 10,00 mA."},
      {"current off the slider's 0.02 mA",
       start,
       {.kind = ScanKind::Current, .from = 0.1, .to = 1, .step = 0.01, .angleDegrees = 10.14},
       "Die Schrittweite (0,01 mA) ist kein Vielfaches von 0,02 mA."},
      {"thickness scan without the foil",
       start,
       {.kind = ScanKind::Thickness, .from = 0, .to = 0.5, .step = 0.05, .angleDegrees = 10.14},
       "Eine Messung über der Foliendicke braucht die Folie im Strahl: bitte den Filter einschalten."},
      {"aluminium off its 0.01 mm grid",
       filterOn,
       {.kind = ScanKind::Thickness, .from = 0, .to = 0.5, .step = 0.005, .angleDegrees = 10.14},
       "Die Schrittweite (0,005 mm) ist kein Vielfaches von 0,01 mm."},
      {"aluminium thicker than the slider",
       filterOn,
       {.kind = ScanKind::Thickness, .from = 0, .to = 60, .step = 1, .angleDegrees = 10.14},
       "Das Ende der Messung (60,00 mm) liegt außerhalb des einstellbaren Bereichs von 0,00 mm bis 50,00 mm."},
      {"nickel off its 0.001 mm grid",
       nickel,
       {.kind = ScanKind::Thickness, .from = 0, .to = 0.1, .step = 0.0005, .angleDegrees = 10.14},
       "Die Schrittweite (0,0005 mm) ist kein Vielfaches von 0,001 mm."},
      {"nickel beyond 0.5 mm between its tens",
       nickel,
       {.kind = ScanKind::Thickness, .from = 0.005, .to = 0.605, .step = 0.1, .angleDegrees = 10.14},
       "Die Foliendicke 0,505 mm lässt sich nicht einstellen: über 0,500 mm nur in Schritten von 0,010 mm (X10)."},
      {"apparatus outside its controls",
       badCurrent,
       {},
       "Die Einstellungen des Geräts liegen außerhalb der Bereiche seiner Regler."},
  };
  for (const Case& c : cases) {
    const Result<Scan> scan = CheckScan(c.state, c.settings);
    ASSERT_FALSE(scan.Ok()) << c.what;
    EXPECT_EQ(scan.Error(), c.message) << c.what;
  }
}

}  // namespace
}  // namespace velmora
