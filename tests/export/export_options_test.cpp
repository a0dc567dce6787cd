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
