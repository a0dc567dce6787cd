#include "tools/export/export_options.h"

#include <gtest/gtest.h>

#include "engine/spectrum.h"

namespace velmora {
namespace {

// The options of an accepted command line; every state the tool accepts
// must be one the window's sliders can show, as the sweeps rely on that.
ExportOptions ParseOk(std::vector<std::string> args) {
  const ParsedCommandLine parsed = ParseExportCommandLine(args);
  if (!parsed) {
    ADD_FAILURE() << parsed.Error();
    return {};
  }
  const ExportOptions options = std::get<ExportOptions>(parsed.Value());
  EXPECT_TRUE(IsWithinControlRanges(options.state));
  return options;
}

TEST(ExportCommandLine, DefaultsAreTheStartState) { EXPECT_EQ(ParseOk({"--csv", "-"}).state, ControlState{}); }

// A link copied from a window in high contrast: the look is the view's, the
// diagram and its numbers the same.
TEST(ExportCommandLine, TheContrastOfAStateTextIsTakenAndLeftAside) {
  const ExportOptions high = ParseOk({"--state", "anode=Cu&contrast=high", "--csv", "-"});
  EXPECT_EQ(high.state, ParseOk({"--state", "anode=Cu", "--csv", "-"}).state);
  EXPECT_FALSE(ParseExportCommandLine({"--state", "contrast=bright", "--csv", "-"}));
}

TEST(ExportCommandLine, EveryOptionSetsItsControl) {
  const ExportOptions o = ParseOk({"--anode", "W",           "--crystal=KBr", "--axis",   "energy",   "--voltage",
                                   "120",     "--current",   "500",           "--filter", "on",       "--material",
                                   "Cu",      "--thickness", "0.25",          "--alu2",   "--curves", "compare",
                                   "--scale", "2",           "--csv",         "out.csv",  "--png",    "out.png"});
  ControlState expected;
  expected.anode = Anode::Tungsten;
  expected.crystal = Crystal::KBr;
  expected.axis = AxisMode::Energy;
  expected.voltagePosition = 1200;
  expected.currentPosition = 500;
  expected.filterOn = true;
  expected.material = FilterMaterial::Copper;
  expected.thicknessPosition = 250;
  expected.plusTwoMmAluminium = true;
  expected.curves = CurveChoice::CompareSpectra;
  expected.energyScale = 2;
  EXPECT_EQ(o.state, expected);
  EXPECT_EQ(o.csvPath, "out.csv");
  EXPECT_EQ(o.pngPath, "out.png");
}

TEST(ExportCommandLine, NumbersOnTheSliderGrids) {
  struct Case {
    std::vector<std::string> args;
    int voltage;
    int thickness;
    bool times10;
  };
  const Case cases[] = {
      {{"--voltage", "35.5"}, 355, 5, false},
      {{"--voltage", "35,5"}, 355, 5, false},  // German decimal comma
      {{"--voltage", "10"}, 100, 5, false},
      {{"--voltage", "120.0"}, 1200, 5, false},
      {{"--material", "Gd"}, 350, 5, false},  // five steps of the material
      {{"--thickness", "0"}, 350, 0, false},
      {{"--thickness", "5"}, 350, 500, false},  // aluminium: 500 x 0.01 mm
      {{"--thickness", "5.1"}, 350, 51, true},  // needs "X10"
      {{"--thickness", "50"}, 350, 500, true},
      {{"--material", "Zr", "--thickness", "0.5"}, 350, 500, false},
      {{"--thickness", "0.007", "--material", "Mo"}, 350, 7, false},  // order does not matter
      {{"--material", "Ni", "--thickness", "1.23"}, 350, 123, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--csv", "-"});
    const ExportOptions o = ParseOk(args);
    EXPECT_EQ(o.state.voltagePosition, c.voltage) << args[1];
    EXPECT_EQ(o.state.thicknessPosition, c.thickness) << args[1];
    EXPECT_EQ(o.state.thicknessTimes10, c.times10) << args[1];
  }
}

TEST(ExportCommandLine, BadInputNamesTheOptionAndWhatItAccepts) {
  struct Case {
    std::vector<std::string> args;
    const char* mustMention;
  };
  const Case cases[] = {
      {{"--anode", "Au", "--csv", "-"}, "--anode accepts Fe|Cu|Mo|Rh|Ag|W"},
      {{"--crystal", "lif", "--csv", "-"}, "--crystal accepts LiF|NaCl|KBr"},
      {{"--axis", "--csv", "-"}, "--axis accepts angle|wavelength|energy"},
      {{"--voltage", "9.9", "--csv", "-"}, "--voltage accepts kV from 10 to 120"},
      {{"--voltage", "120.1", "--csv", "-"}, "--voltage"},
      {{"--voltage", "35.25", "--csv", "-"}, "--voltage"},
      {{"--voltage", "-35", "--csv", "-"}, "--voltage"},
      {{"--voltage", "3e1", "--csv", "-"}, "--voltage"},
      {{"--current", "0", "--csv", "-"}, "--current accepts a whole number from 1 to 500"},
      {{"--current", "501", "--csv", "-"}, "--current"},
      {{"--current", "2.5", "--csv", "-"}, "--current"},
      {{"--filter", "yes", "--csv", "-"}, "--filter accepts on|off"},
      {{"--material", "Fe", "--csv", "-"}, "--material accepts"},
      {{"--thickness", "0.005", "--csv", "-"}, "--thickness"},  // finer than aluminium's 0.01 mm
      {{"--thickness", "5.05", "--csv", "-"}, "--thickness"},   // more than 500 steps, not in tens
      {{"--thickness", "50.1", "--csv", "-"}, "--thickness"},
      {{"--material", "Pd", "--thickness", "6", "--csv", "-"}, "--thickness"},
      {{"--curves", "all", "--csv", "-"}, "--curves accepts spectrum|filter|both|compare"},
      {{"--scale", "2", "--csv", "-"}, "--scale applies to the energy axis only"},
      {{"--axis", "energy", "--scale", "3", "--csv", "-"}, "--scale accepts 1|2"},
      {{"--alu2=yes", "--csv", "-"}, "--alu2 takes no value"},
      {{"--anode", "W", "--anode", "Mo", "--csv", "-"}, "--anode is given twice"},
      {{"--frobnicate", "--csv", "-"}, "unknown option '--frobnicate'"},
      {{"stray", "--csv", "-"}, "unknown option 'stray'"},
      {{}, "--csv"},
      {{"--csv"}, "--csv accepts a file name"},
      {{"--csv", "-", "--png", "-"}, "standard output"},
      {{"--png", "-", "--png-scale", "4"}, "--png-scale accepts 1|2|3, not '4'"},
      {{"--png", "-", "--png-scale", "1.5"}, "--png-scale accepts 1|2|3"},
      {{"--csv", "-", "--png-scale", "2"}, "--png-scale needs --png"},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = ParseExportCommandLine(c.args);
    ASSERT_FALSE(parsed) << c.mustMention;
    EXPECT_NE(parsed.Error().find(c.mustMention), std::string::npos) << parsed.Error();
    EXPECT_EQ(parsed.Error().find('\n'), std::string::npos) << "one line: " << parsed.Error();
  }
}

TEST(ExportCommandLine, PngScaleDrawsThePictureForARatio) {
  struct Case {
    std::vector<std::string> args;
    int scale;
  };
  const Case cases[] = {
      {{"--png", "a.png"}, 1},
      {{"--png", "a.png", "--png-scale", "1"}, 1},
      {{"--png", "a.png", "--png-scale", "2"}, 2},
      {{"--png-scale=3", "--png", "-"}, 3},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = ParseExportCommandLine(c.args);
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(std::get<ExportOptions>(parsed.Value()).pngScale, c.scale);
  }
}

TEST(ExportCommandLine, ScanOptionsAndStateTextsGiveTheScan) {
  struct Case {
    std::vector<std::string> args;
    ScanSettings scan;
    bool seedGiven;
  };
  const Case cases[] = {
      {{"--scan", "angle:3:22:0.2", "--gate", "5", "--seed", "1"},
       {.from = 3, .to = 22, .step = 0.2, .gateTimeS = 5, .seed = 1},
       true},
      {{"--scan=voltage:20:35:0.5", "--angle=7.5", "--dead-time", "on"},
       {.kind = ScanKind::Voltage, .from = 20, .to = 35, .step = 0.5, .angleDegrees = 7.5, .deadTime = true},
       false},
      // A decimal comma; the foil's grid from --material, given later.
      {{"--filter", "on", "--scan", "thickness:0:0,05:0,005", "--angle", "10.14", "--material", "Ni"},
       {.kind = ScanKind::Thickness, .from = 0, .to = 0.05, .step = 0.005, .angleDegrees = 10.14},
       false},
      {{"--state", "scan=current&from=0.1&to=1&step=0.1&angle=10", "--gate", "10"},
       {.kind = ScanKind::Current, .from = 0.1, .to = 1, .step = 0.1, .angleDegrees = 10, .gateTimeS = 10},
       false},
      // A later one wins: --state's step over --scan's.
      {{"--scan", "angle:3:22:0.2", "--state", "step=0.1&seed=0"}, {.from = 3, .to = 22, .step = 0.1, .seed = 0}, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--csv", "-"});
    const ExportOptions o = ParseOk(args);
    SCOPED_TRACE(args[1]);
    ASSERT_TRUE(o.scan);
    EXPECT_EQ(o.scan->settings, c.scan);
    EXPECT_EQ(o.scan->seedGiven, c.seedGiven);
    EXPECT_FALSE(o.date);
  }
  const ExportOptions dated = ParseOk({"--scan", "angle:3:22:0.2", "--date", "14. März", "--csv", "-"});
  EXPECT_EQ(dated.date, "14. März");
  EXPECT_FALSE(ParseOk({"--csv", "-"}).scan);
}

TEST(ExportCommandLine, ScansThatCannotBeMeasuredAreRefusedNamingWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* mustMention;
  };
  const Case cases[] = {
      {{"--scan", "angle:3:22", "--csv", "-"}, "--scan accepts KIND:FROM:TO:STEP"},
      {{"--scan", "angles:3:22:0.2", "--csv", "-"}, "--scan accepts KIND:FROM:TO:STEP"},
      {{"--scan", "angle:3:x:0.2", "--csv", "-"}, "not 'angle:3:x:0.2'"},
      {{"--scan", "--csv", "-"}, "--scan accepts"},
      {{"--scan", "angle:3:40:0.2", "--csv", "-"},
       "The end of the scan (40.00°) lies outside the angles the goniometer reaches: 0.85° to 36.95°."},
      {{"--scan", "angle:3:22:0.3", "--csv", "-"}, "no whole number of steps of 0.30°"},
      {{"--scan", "voltage:5:35:1", "--angle", "7", "--csv", "-"}, "(5.0 kV) lies outside the range"},
      {{"--scan", "voltage:20:35:0.5", "--csv", "-"}, "--scan voltage: the crystal stands still in a voltage scan"},
      {{"--scan", "angle:3:22:0.2", "--angle", "10", "--csv", "-"}, "--angle 10: the crystal angle is fixed"},
      {{"--scan", "thickness:0:0.5:0.05", "--angle", "10", "--csv", "-"}, "switch the filter on"},
      {{"--scan", "angle:3:22:0.2", "--gate", "0.05", "--csv", "-"}, "--gate accepts seconds from 0.1 to 1000"},
      {{"--scan", "angle:3:22:0.2", "--seed", "4294967296", "--csv", "-"}, "--seed accepts a whole number"},
      {{"--scan", "angle:3:22:0.2", "--dead-time", "yes", "--csv", "-"}, "--dead-time accepts on|off"},
      {{"--scan", "angle:3:22:0.2", "--gate", "5", "--gate", "6", "--csv", "-"}, "--gate is given twice"},
      {{"--scan", "angle:3:22:0.2", "--scan", "angle:3:22:0.1", "--csv", "-"}, "--scan is given twice"},
      {{"--scan", "angle:3:22:0.2", "--date", "1;2", "--csv", "-"}, "--date accepts"},
      {{"--scan", "angle:3:22:0.2", "--date", "a", "--date", "b", "--csv", "-"}, "--date is given twice"},
      {{"--gate", "5", "--csv", "-"}, "--gate needs a scan"},
      {{"--date", "2025-03-14", "--csv", "-"}, "--date needs a scan"},
      {{"--state", "seed=1", "--csv", "-"}, "'seed=1': seed needs a scan"},
      {{"--scan", "angle:3:22:0.2"}, "give --csv"},
      {{"--scan", "angle:3:22:0.2", "--png", "-"}, "a scan writes its record with --csv"},
      {{"--scan", "angle:3:22:0.2", "--csv", "a.csv", "--png", "a.png"}, "no picture (--png)"},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = ParseExportCommandLine(c.args);
    ASSERT_FALSE(parsed) << c.mustMention;
    EXPECT_NE(parsed.Error().find(c.mustMention), std::string::npos) << parsed.Error();
    EXPECT_EQ(parsed.Error().find('\n'), std::string::npos) << "one line: " << parsed.Error();
  }
}

TEST(ExportCommandLine, HelpNeedsNothingElse) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"--anode", "W", "--help"}}) {
    const ParsedCommandLine parsed = ParseExportCommandLine(args);
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parsed.Value()));
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(ExportCommandLine, LangChoosesTheCsvLanguageWhereCsvFormatDoesNotAndThePicturesTitles) {
  struct Case {
    std::vector<std::string> args;
    std::optional<Language> csv;
    Language picture;
  };
  const Case cases[] = {
      {{"--csv", "-", "--png", "out.png"}, std::nullopt, Language::German},
      {{"--lang", "de", "--csv", "-"}, Language::German, Language::German},
      {{"--state", "lang=en", "--csv", "-"}, Language::English, Language::English},
      {{"--state", "lang=en", "--lang", "de", "--csv", "-"}, Language::German, Language::German},
      {{"--lang", "de", "--csv-format", "en", "--csv", "-"}, Language::English, Language::German},
      {{"--lang", "en", "--png", "-"}, std::nullopt, Language::English},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseOk(c.args).csvLanguage, c.csv) << c.args[1];
    EXPECT_EQ(ParseOk(c.args).pictureLanguage, c.picture) << c.args[1];
  }
  const ParsedCommandLine refused = ParseExportCommandLine({"--lang", "fr", "--csv", "-"});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error(), "--lang accepts de|en, not 'fr'");
}

}  // namespace
}  // namespace velmora
