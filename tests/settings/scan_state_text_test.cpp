// The counting scan in the state text: what a worksheet's link sets, how it
// prints, and every kind of scan that cannot be measured, refused with one
// line in either language.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "lab/scan_settings.h"
#include "settings/control_options.h"
#include "settings/state_text.h"

namespace velmora {
namespace scan_state_text_test {

StateSettings Parsed(const std::string& text) {
  const Result<StateSettings> parsed = ParseStateText(text, Language::English);
  if (!parsed) {
    ADD_FAILURE() << text << ": " << parsed.Error();
    return {};
  }
  return parsed.Value();
}

TEST(ScanStateText, AWorksheetsLinkOpensTheStationReadyToMeasure) {
  const StateSettings read = Parsed("anode=Cu&voltage=30&scan=angle&from=3&to=22&step=0.2&gate=5&seed=1");
  ASSERT_TRUE(read.scan);
  EXPECT_EQ(read.controls.anode, Anode::Copper);
  EXPECT_EQ(read.scan->settings,
            (ScanSettings{.kind = ScanKind::Angle, .from = 3, .to = 22, .step = 0.2, .gateTimeS = 5, .seed = 1}));
  EXPECT_TRUE(read.scan->seedGiven);
  // The start values are left out.
  EXPECT_EQ(PrintStateText(read), "anode=Cu&voltage=30&scan=angle&seed=1");
  // Without a seed every measurement draws its own.
  const StateSettings noSeed = Parsed("scan=angle");
  ASSERT_TRUE(noSeed.scan);
  EXPECT_FALSE(noSeed.scan->seedGiven);
  EXPECT_EQ(noSeed.scan->settings, ScanSettings{});
  EXPECT_EQ(PrintStateText(noSeed), "scan=angle");
  // No scan named, none set.
  EXPECT_FALSE(Parsed("anode=Cu").scan);
}

TEST(ScanStateText, EachKindWithItsValues) {
  struct Case {
    const char* text;
    ScanSettings settings;
    bool seedGiven;
    const char* printed;
  };
  const Case cases[] = {
      {"scan=angle&from=3&to=22&step=0.1&gate=10",
       {.from = 3, .to = 22, .step = 0.1, .gateTimeS = 10},
       false,
       "scan=angle&step=0.1&gate=10"},
      // Any order, a decimal comma, trailing zeros, start values given.
      {"gate=5,0&step=0,01&to=36.95&from=0.850&scan=angle&deadtime=on&seed=0",
       {.from = 0.85, .to = 36.95, .step = 0.01, .deadTime = true, .seed = 0},
       true,
       "scan=angle&from=0.85&to=36.95&step=0.01&deadtime=on&seed=0"},
      {"scan=voltage&from=10&to=35&step=0.5&angle=7.5&gate=0.1&seed=4294967295",
       {.kind = ScanKind::Voltage,
        .from = 10,
        .to = 35,
        .step = 0.5,
        .angleDegrees = 7.5,
        .gateTimeS = 0.1,
        .seed = 4294967295u},
       true,
       "scan=voltage&from=10&to=35&step=0.5&angle=7.5&gate=0.1&seed=4294967295"},
      {"scan=current&from=0.02&to=10&step=0.02&angle=10.14&gate=1000",
       {.kind = ScanKind::Current, .from = 0.02, .to = 10, .step = 0.02, .angleDegrees = 10.14, .gateTimeS = 1000},
       false,
       "scan=current&from=0.02&to=10&step=0.02&angle=10.14&gate=1000"},
      {"filter=on&material=Ni&scan=thickness&from=0&to=0.05&step=0.005&angle=10.14",
       {.kind = ScanKind::Thickness, .from = 0, .to = 0.05, .step = 0.005, .angleDegrees = 10.14},
       false,
       "filter=on&material=Ni&scan=thickness&from=0&to=0.05&step=0.005&angle=10.14"},
      // Beyond the slider's 500 steps in tens ("X10"), up to 50 mm of aluminium.
      {"filter=on&scan=thickness&from=0&to=50&step=5&angle=20",
       {.kind = ScanKind::Thickness, .from = 0, .to = 50, .step = 5, .angleDegrees = 20},
       false,
       "filter=on&scan=thickness&from=0&to=50&step=5&angle=20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const StateSettings read = Parsed(c.text);
    ASSERT_TRUE(read.scan);
    EXPECT_EQ(read.scan->settings, c.settings);
    EXPECT_EQ(read.scan->seedGiven, c.seedGiven);
    EXPECT_EQ(PrintStateText(read), c.printed);
    EXPECT_TRUE(CheckScan(read.controls, read.scan->settings).Ok());
  }
}

// A sample of the scans that can be measured, on the grids of every kind
// and foil: each prints to a text that reads back to the same settings and
// prints again to the same text.
TEST(ScanStateText, EveryScanPrintsAndReadsBackToItself) {
  std::mt19937_64 random(17);
  const auto pick = [&](int from, int to) { return from + static_cast<int>(random() % (to - from + 1)); };
  const ScanKind kinds[] = {ScanKind::Angle, ScanKind::Voltage, ScanKind::Current, ScanKind::Thickness};
  int scans = 0;
  for (int trial = 0; trial < 4000 && scans < 600; ++trial) {
    StateSettings state;
    state.controls.anode = static_cast<Anode>(pick(1, 6));
    state.controls.crystal = static_cast<Crystal>(pick(0, 2));
    state.controls.material = static_cast<FilterMaterial>(pick(0, 8));
    state.controls.filterOn = pick(0, 1) == 1;
    StateScan scan;
    ScanSettings& s = scan.settings;
    s.kind = kinds[pick(0, 3)];
    const ScanQuantityGrid grid = GridOf(s.kind, state.controls.material);
    const int most = s.kind == ScanKind::Angle     ? kScanAngleMaxHundredths
                     : s.kind == ScanKind::Voltage ? kVoltagePositionMax
                     : s.kind == ScanKind::Current ? kCurrentPositionMax
                     : pick(0, 1) == 1             ? kMostFoilSteps
                                                   : kThicknessPositionMax;
    const int first = pick(0, most);
    const int step = pick(1, std::max(1, (most - first) / pick(1, 50)));
    const int rows = pick(1, std::max(1, (most - first) / step + 1));
    s.from = first / static_cast<double>(grid.unitsPerOne);
    s.to = (first + (rows - 1) * step) / static_cast<double>(grid.unitsPerOne);
    s.step = step / static_cast<double>(grid.unitsPerOne);
    if (s.kind != ScanKind::Angle) s.angleDegrees = pick(kScanAngleMinHundredths, kScanAngleMaxHundredths) / 100.0;
    s.gateTimeS = pick(kGateTimeMinTenths, kGateTimeMaxTenths) / 10.0;
    s.deadTime = pick(0, 1) == 1;
    scan.seedGiven = pick(0, 1) == 1;
    s.seed = scan.seedGiven ? static_cast<std::uint32_t>(random()) : 0;
    const Result<Scan> checked = CheckScan(state.controls, s);
    if (!checked) continue;  // the foil off, or thicknesses between the tens beyond 500 steps
    ASSERT_EQ(checked.Value().settings, s) << "the sample's values lie on their grids";
    state.scan = scan;
    ++scans;
    const std::string text = PrintStateText(state);
    SCOPED_TRACE(text);
    for (Language language : {Language::English, Language::German}) {
      const Result<StateSettings> back = ParseStateText(text, language);
      ASSERT_TRUE(back) << back.Error();
      ASSERT_EQ(back.Value(), state);
    }
    ASSERT_EQ(PrintStateText(Parsed(text)), text);
    ASSERT_LE(text.size(), 200u);
  }
  EXPECT_GE(scans, 300);
}

TEST(ScanStateText, ScansThatCannotBeMeasuredAreRefusedWithOneLine) {
  struct BadScan {
    const char* text;
    const char* english;  // part of the English line
    const char* german;   // part of the German line
  };
  const BadScan cases[] = {
      {"from=3", "'from=3': from needs a scan: scan=angle|voltage|current|thickness",
       "Einstellung »from=3« nicht verstanden – das gibt es nur zusammen mit scan=angle, voltage, current oder "
       "thickness."},
      {"anode=W&seed=1", "'seed=1': seed needs a scan", "»seed=1«"},
      {"scan=angles", "'scan=angles': scan accepts angle|voltage|current|thickness", "»scan=angles«"},
      {"scan=angle&scan=voltage", "scan is given twice", "steht zweimal darin"},
      {"scan=angle&from=abc", "'from=abc': from accepts a number in degrees, kV, mA or mm", "»from=abc«"},
      {"scan=angle&from=3.0000001", "from accepts a number", "»from=3.0000001«"},
      {"scan=angle&to=-22", "the character '-'", "das Zeichen »-«"},
      {"scan=angle&from=3.005", "The start of the scan (3.005°) is not a multiple of 0.01°.",
       "Der Anfang der Messung (3,005°) ist kein Vielfaches von 0,01°."},
      {"scan=angle&to=40",
       "The end of the scan (40.00°) lies outside the angles the goniometer reaches: 0.85° to 36.95°.",
       "Das Ende der Messung (40,00°) liegt außerhalb der Winkel, die das Goniometer erreicht: 0,85° bis 36,95°."},
      {"scan=angle&from=22&to=3", "The start of the scan (22.00°) lies above its end (3.00°)",
       "Der Anfang der Messung (22,00°) liegt über ihrem Ende (3,00°)"},
      {"scan=angle&step=0", "The step (0.00°) must be greater than 0.", "Die Schrittweite (0,00°) muss größer"},
      {"scan=angle&step=0.3", "From 3.00° to 22.00° is no whole number of steps of 0.30°",
       "Von 3,00° bis 22,00° sind es keine ganzen Schritte von 0,30°"},
      {"scan=angle&angle=10", "'angle=10': the crystal angle is fixed in voltage, current and thickness scans only",
       "»angle=10« nicht verstanden – der Kristallwinkel steht nur"},
      {"scan=voltage&from=20&to=30&step=1",
       "'scan=voltage': the crystal stands still in a voltage scan; give its Bragg angle, e.g. angle=10.14",
       "»scan=voltage« nicht verstanden – bei dieser Messung steht der Kristall fest"},
      {"scan=voltage&from=5&to=30&step=1&angle=7",
       "The start of the scan (5.0 kV) lies outside the range that can be set, 10.0 kV to 120.0 kV.",
       "Der Anfang der Messung (5,0 kV) liegt außerhalb des einstellbaren Bereichs von 10,0 kV bis 120,0 kV."},
      {"scan=voltage&from=10&to=30&step=1&angle=0.5", "'angle=0.5': angle accepts degrees from 0.85 to 36.95",
       "Kristallwinkel (°): von 0,85 bis 36,95 in Schritten von 0,01"},
      {"scan=current&from=0.03&to=1&step=0.01&angle=10", "(0.03 mA) is not a multiple of 0.02 mA",
       "(0,03 mA) ist kein Vielfaches von 0,02 mA"},
      {"scan=thickness&from=0&to=0.5&step=0.05&angle=10", "switch the filter on", "bitte den Filter einschalten"},
      {"filter=on&scan=thickness&from=4.9&to=5.1&step=0.01&angle=10",
       "The foil thickness 5.01 mm cannot be set: above 5.00 mm only in steps of 0.10 mm (X10).",
       "Die Foliendicke 5,01 mm lässt sich nicht einstellen"},
      {"scan=angle&gate=0.05", "'gate=0.05': gate accepts seconds from 0.1 to 1000 in steps of 0.1",
       "Torzeit Δt (s): von 0,1 bis 1000 in Schritten von 0,1"},
      {"scan=angle&gate=1000.1", "gate accepts seconds from 0.1 to 1000 in steps of 0.1", "»gate=1000.1«"},
      {"scan=angle&deadtime=yes", "deadtime accepts on|off", "Totzeit: on oder off"},
      {"scan=angle&seed=4294967296", "seed accepts a whole number from 0 to 4294967295",
       "Startwert: eine ganze Zahl von 0 bis 4294967295"},
      {"scan=angle&seed=1.5", "seed accepts", "»seed=1.5«"},
      {"scan=angle&seed=", "seed accepts", "»seed=«"},
  };
  for (const BadScan& bad : cases) {
    SCOPED_TRACE(bad.text);
    const Result<StateSettings> english = ParseStateText(bad.text, Language::English);
    const Result<StateSettings> german = ParseStateText(bad.text, Language::German);
    ASSERT_FALSE(english);
    ASSERT_FALSE(german);
    EXPECT_NE(english.Error().find(bad.english), std::string::npos) << english.Error();
    EXPECT_NE(german.Error().find(bad.german), std::string::npos) << german.Error();
    for (const std::string& line : {english.Error(), german.Error()}) {
      EXPECT_EQ(line.find('\n'), std::string::npos) << "one line: " << line;
    }
  }
}

// --state takes the scan's pairs beside the controls', by the same rules.
TEST(ScanStateText, StateOptionsCarryTheScan) {
  ControlOptions options(Language::English);
  const std::vector<std::string> args = {"--anode", "W", "--state",
                                         "scan=voltage&from=20&to=40&step=2&angle=5&seed=7&anode=Cu"};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Result<bool> taken = options.Take(args, i);
    ASSERT_TRUE(taken && taken.Value()) << args[i];
  }
  const Result<StateSettings> settings = options.Settings();
  ASSERT_TRUE(settings) << settings.Error();
  ASSERT_TRUE(settings.Value().scan);
  EXPECT_EQ(settings.Value().scan->settings.to, 40.0);
  EXPECT_EQ(PrintStateText(settings.Value()), "anode=Cu&scan=voltage&from=20&to=40&step=2&angle=5&seed=7");
  // The scan's names are no control options.
  std::size_t i = 0;
  const Result<bool> gate = options.Take({"--gate", "5"}, i);
  ASSERT_TRUE(gate);
  EXPECT_FALSE(gate.Value());
}

}  // namespace scan_state_text_test
}  // namespace velmora
