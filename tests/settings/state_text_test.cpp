// The state text: what it reads, what it refuses (with one line that names
// the pair, in German for the window and in English for the export tool),
// and how it prints; and the command-line options built on it.
#include "settings/state_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/absorption.h"
#include "engine/spectrum.h"
#include "settings/control_options.h"

namespace velmora {
namespace {

// Only the controls come back; contrast, size and layout are dropped. A refused text yields the
// start state so that the caller can go on, but the test has failed by then, even where the caller
// expects just that start state.
ControlState Parsed(const std::string& text) {
  const Result<StateSettings> parsed = ParseStateText(text, Language::English);
  if (!parsed) {
    // ADD_FAILURE rather than FAIL, because googletest's fatal checks return without a value and
    // so work only in functions returning void.
    ADD_FAILURE() << text << ": " << parsed.Error();
    return {};
  }
  // Each text accepted through this helper is checked against the ranges as well, so a position
  // beyond a slider's end shows even where a test compares something else.
  EXPECT_TRUE(IsWithinControlRanges(parsed.Value().controls)) << text;
  return parsed.Value().controls;
}

TEST(StateText, TheStartStateIsTheEmptyText) {
  // A pair is printed only where its value differs from the start state, so nothing remains to
  // print here.
  EXPECT_EQ(PrintStateText(ControlState{}), "");
  EXPECT_EQ(Parsed(""), ControlState{});
}

TEST(StateText, ALessonsStateReadsAndPrintsInTheOrderOfTheSettings) {
  ControlState copper;
  copper.anode = Anode::Copper;
  // Positions count 0.1 kV, so 300 prints as voltage=30.
  copper.voltagePosition = 300;
  copper.filterOn = true;
  copper.material = FilterMaterial::Nickel;
  copper.thicknessPosition = 20;  // 0.02 mm in nickel's 0.001 mm steps
  copper.curves = CurveChoice::FilterAndSpectrum;
  const std::string text = "anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both";
  // The whole text is compared, so this fixes the order of the pairs too. Crystal, axis and scale
  // are missing because they stand at their start values.
  EXPECT_EQ(PrintStateText(copper), text);
  EXPECT_EQ(Parsed(text), copper);
  // Any order, values equal to the start state, a decimal comma, trailing
  // zeros: the same state.
  EXPECT_EQ(Parsed("curves=both&thickness=0,020&material=Ni&crystal=LiF&filter=on&voltage=30.0&anode=Cu&scale=1"),
            copper);
}

// The window's look is the view's: it leaves the controls as they are and
// prints where it is high, after the controls and the language.
TEST(StateText, ContrastIsAViewSettingPrintedWhereHigh) {
  // The argument asks for German while the text says lang=en, so the lang=en printed below can
  // only come from the pair.
  const Result<StateSettings> high = ParseStateText("contrast=high&anode=Cu&lang=en", Language::German);
  // ASSERT ends the test here, before the lines below take the value of a refused result.
  ASSERT_TRUE(high) << high.Error();
  EXPECT_EQ(high.Value().contrast, Contrast::High);
  EXPECT_EQ(high.Value().controls, Parsed("anode=Cu"));
  EXPECT_EQ(PrintStateText(high.Value()), "anode=Cu&lang=en&contrast=high");
  const Result<StateSettings> normal = ParseStateText("contrast=normal", Language::German);
  ASSERT_TRUE(normal) << normal.Error();
  // Naming a start value leaves no trace: the settings equal untouched ones and print as the empty
  // text.
  EXPECT_EQ(normal.Value(), StateSettings{});
  EXPECT_EQ(PrintStateText(normal.Value()), "");
  // An option of the export tool's command line checks it where given.
  EXPECT_FALSE(CheckPairValue({"contrast", "low", true}, Language::English));
  EXPECT_TRUE(CheckPairValue({"contrast", "high", true}, Language::English));
}

// The page's size is the view's too: size=fit, printed last where on.
TEST(StateText, SizeFitIsAViewSettingPrintedWhereOn) {
  const Result<StateSettings> fit = ParseStateText("size=fit&contrast=high&anode=Cu", Language::German);
  ASSERT_TRUE(fit) << fit.Error();
  EXPECT_TRUE(fit.Value().fitToWindow);
  EXPECT_EQ(fit.Value().controls, Parsed("anode=Cu"));
  // The pairs went in as size, contrast, anode and come out with the controls first, then
  // contrast, then size.
  EXPECT_EQ(PrintStateText(fit.Value()), "anode=Cu&contrast=high&size=fit");
  EXPECT_FALSE(ParseStateText("anode=Cu", Language::German).Value().fitToWindow);
  const Result<StateSettings> big = ParseStateText("size=big", Language::English);
  ASSERT_FALSE(big);
  EXPECT_NE(big.Error().find("'size=big': the size is fit"), std::string::npos) << big.Error();
  // Giving a name twice is refused even where both values agree.
  EXPECT_FALSE(ParseStateText("size=fit&size=fit", Language::German));
  EXPECT_FALSE(CheckPairValue({"size", "real", true}, Language::English));
  EXPECT_TRUE(CheckPairValue({"size", "fit", true}, Language::English));
}

// The page's arrangement is the view's too: layout=compact or
// layout=window where the user chose one, printed last; without it the page
// chooses for its size.
TEST(StateText, LayoutIsAViewSettingPrintedWhereChosen) {
  struct Case {
    const char* text;
    // Empty means that the text makes no choice, which must stay distinguishable from either
    // arrangement.
    std::optional<Arrangement> arrangement;
    const char* printed;
  };
  // The first case moves layout behind the controls, the second puts it behind size, and the third
  // checks that nothing is printed without a choice.
  for (const Case& c : {Case{"layout=compact&anode=Cu", Arrangement::Compact, "anode=Cu&layout=compact"},
                        Case{"size=fit&layout=window", Arrangement::Window, "size=fit&layout=window"},
                        Case{"anode=Cu", std::nullopt, "anode=Cu"}}) {
    const Result<StateSettings> read = ParseStateText(c.text, Language::German);
    ASSERT_TRUE(read) << c.text << ": " << read.Error();
    EXPECT_EQ(read.Value().arrangement, c.arrangement) << c.text;
    EXPECT_EQ(PrintStateText(read.Value()), c.printed);
  }
  const Result<StateSettings> phone = ParseStateText("layout=phone", Language::English);
  ASSERT_FALSE(phone);
  EXPECT_NE(phone.Error().find("'layout=phone': the layout is compact or window"), std::string::npos) << phone.Error();
  // Two different values are refused as well; the later one does not win.
  EXPECT_FALSE(ParseStateText("layout=compact&layout=window", Language::German));
  // Values are matched with their case: "compact" is a layout, "Compact" is not.
  EXPECT_FALSE(CheckPairValue({"layout", "Compact", true}, Language::English));
  EXPECT_TRUE(CheckPairValue({"layout", "window", true}, Language::English));
}

// Each case is checked twice: the text must give the expected state, and that state, printed and
// read again, must come back unchanged.
TEST(StateText, EachSettingWithItsValueForms) {
  struct Case {
    const char* text;
    // The function edits a start state, so a case writes down just what its text changes, and a
    // parser that touches another field fails the comparison. Lambdas without captures convert to
    // this plain pointer.
    void (*expect)(ControlState&);
  };
  const Case cases[] = {
      {"anode=W", [](ControlState& s) { s.anode = Anode::Tungsten; }},
      {"crystal=KBr", [](ControlState& s) { s.crystal = Crystal::KBr; }},
      {"axis=wavelength", [](ControlState& s) { s.axis = AxisMode::Wavelength; }},
      {"axis=energy&scale=2",
       [](ControlState& s) {
         // The axis has to be in the text with the scale: scale=2 by itself is refused, as the bad
         // texts below show.
         s.axis = AxisMode::Energy;
         s.energyScale = 2;
       }},
      {"voltage=10", [](ControlState& s) { s.voltagePosition = 100; }},
      {"voltage=120", [](ControlState& s) { s.voltagePosition = 1200; }},
      {"voltage=87.5", [](ControlState& s) { s.voltagePosition = 875; }},
      {"current=1", [](ControlState& s) { s.currentPosition = 1; }},
      {"current=500", [](ControlState& s) { s.currentPosition = 500; }},
      {"filter=on", [](ControlState& s) { s.filterOn = true; }},
      {"material=Gd", [](ControlState& s) { s.material = FilterMaterial::Gadolinium; }},
      {"thickness=0", [](ControlState& s) { s.thicknessPosition = 0; }},
      {"thickness=5", [](ControlState& s) { s.thicknessPosition = 500; }},  // aluminium: 500 x 0.01 mm
      // Beyond the slider's 500 steps the thickness needs "X10", as
      // velmora-export's --thickness has always taken it.
      {"thickness=5.1",
       [](ControlState& s) {
         // 5.1 mm would be 510 steps of 0.01 mm, past the 500 of the slider. With X10 a step is
         // 0.1 mm, which gives position 51.
         s.thicknessPosition = 51;
         s.thicknessTimes10 = true;
       }},
      // "X10" at positions 0, 1 and 5 is another state than 0, 10 and 50
      // steps without it.
      {"thickness=0&x10=on",
       [](ControlState& s) {
         s.thicknessPosition = 0;
         s.thicknessTimes10 = true;
       }},
      {"thickness=0.1&x10=on",
       [](ControlState& s) {
         // With X10 on, 0.1 mm is one step of 0.1 mm; without it the same text would mean 10 steps
         // of 0.01 mm.
         s.thicknessPosition = 1;
         s.thicknessTimes10 = true;
       }},
      {"x10=on", [](ControlState& s) { s.thicknessTimes10 = true; }},
      {"thickness=0.5", [](ControlState& s) { s.thicknessPosition = 50; }},
      {"material=Mo&thickness=0.007",
       [](ControlState& s) {
         // 0.007 mm is 7 of molybdenum's 0.001 mm steps. In aluminium's 0.01 mm steps it would be
         // no whole number and would be refused.
         s.material = FilterMaterial::Molybdenum;
         s.thicknessPosition = 7;
       }},
      {"thickness=0.007&material=Mo",  // the material is read first, whatever the order
       [](ControlState& s) {
         s.material = FilterMaterial::Molybdenum;
         s.thicknessPosition = 7;
       }},
      // "+ 2mm Alu" belongs to the copper foil, but the box stays checked
      // with any other foil.
      {"material=Ni&alu2=on",
       [](ControlState& s) {
         s.material = FilterMaterial::Nickel;
         s.plusTwoMmAluminium = true;
       }},
      {"curves=compare", [](ControlState& s) { s.curves = CurveChoice::CompareSpectra; }},
  };
  for (const Case& c : cases) {
    ControlState expected;
    c.expect(expected);
    EXPECT_EQ(Parsed(c.text), expected) << c.text;
    // The printed text is read back rather than compared with the case's text, since a case may
    // give its pairs in another order than the printer does.
    EXPECT_EQ(Parsed(PrintStateText(expected)), expected) << c.text << " printed as " << PrintStateText(expected);
  }
  ControlState tensAtFive;
  tensAtFive.thicknessTimes10 = true;
  // The thickness is left out by the slider's position, not by its millimetres: X10 changes the
  // thickness in mm, yet the position is still the start one.
  EXPECT_EQ(PrintStateText(tensAtFive), "x10=on") << "the thickness slider at its start position";
  tensAtFive.thicknessPosition = 1;
  // Away from the start position the printed value includes the factor: position 1 times 0.1 mm.
  EXPECT_EQ(PrintStateText(tensAtFive), "thickness=0.1&x10=on");
}

// A refused text: the line names the pair, in either language, on one line.
struct BadText {
  // A std::string, because the overlong texts are built at run time.
  std::string text;
  const char* english;  // part of the English line
  const char* german;   // part of the German line
};

// The table is built at the first call and lives until the program ends, so the reference stays
// valid.
const std::vector<BadText>& BadTexts() {
  // Some cases rest on arithmetic. 35.05 kV is 350.5 steps. 0.05 mm is half a step with X10. 6 mm
  // would fit with X10, but x10=off forbids that; for palladium even X10 ends at 500 x 0.01 = 5
  // mm. The run of 'a' has no '=' and still gets the length message, so length is judged before
  // the pairs. The last text has 8 + 995 = 1003 characters, just over the limit.
  static const std::vector<BadText> texts = {
      {"anode=Au", "'anode=Au': anode accepts Fe|Cu|Mo|Rh|Ag|W", "»anode=Au« nicht verstanden"},
      {"voltage=35.05", "'voltage=35.05': voltage accepts kV from 10 to 120 in steps of 0.1",
       "Anodenspannung (kV): von 10 bis 120 in Schritten von 0,1"},
      {"voltage=9.9", "voltage accepts", "»voltage=9.9«"},
      {"voltage=120.1", "voltage accepts", "»voltage=120.1«"},
      {"voltage=-35", "'voltage=-35': the character '-'", "das Zeichen »-«"},
      {"voltage=3e1", "voltage accepts", "»voltage=3e1«"},
      {"voltage=", "voltage accepts", "»voltage=«"},
      {"current=0", "current accepts a whole number from 1 to 500", "eine ganze Zahl von 1 bis 500"},
      {"current=2.5", "current accepts", "»current=2.5«"},
      {"thickness=0.0123", "'thickness=0.0123': thickness accepts for this material a multiple of 0.01 mm",
       "Vielfaches von 0,01 mm"},
      {"thickness=0.05&x10=on", "with x10 a multiple of 0.1 mm up to 50 mm", "mit x10"},
      {"thickness=6&x10=off", "without x10 a multiple of 0.01 mm up to 5 mm", "ohne x10"},
      {"material=Pd&thickness=6", "thickness accepts", "»thickness=6«"},
      {"scale=2", "'scale=2': scale applies to the energy axis only", "nur mit axis=energy"},
      {"axis=energy&scale=3", "scale accepts 1|2", "»scale=3«"},
      {"filter=yes", "filter accepts on|off", "on oder off"},
      {"contrast=on", "'contrast=on': the contrast is normal or high", "der Kontrast ist normal oder high"},
      {"contrast=high&contrast=normal", "contrast is given twice", "steht zweimal darin"},
      {"Anode=W", "unknown name 'Anode'", "»Anode« ist keine Einstellung"},
      {"foo=1", "'foo=1': unknown name 'foo'", "»foo« ist keine Einstellung"},
      {"anode=W&anode=Mo", "'anode=Mo': anode is given twice", "steht zweimal darin"},
      {"anode=W&&voltage=30", "empty pair", "leeres Paar"},
      {"&anode=W", "empty pair", "leeres Paar"},
      {"anode=W&", "empty pair", "leeres Paar"},
      {"anode", "'anode': a pair is name=value", "Name=Wert"},
      {"anode=W=Cu", "the character '='", "das Zeichen »=«"},
      {"anode=W voltage=30", "a space", "ein Leerzeichen"},
      {"anode=W\nvoltage=30", "the byte 0x0a", "das Byte 0x0a"},
      {"anode=W+", "the character '+'", "das Zeichen »+«"},
      {"anode=%57", "percent escapes", "Prozent"},
      {"anode%3DW", "percent escapes", "Prozent"},
      {"#anode=W", "the character '#'", "das Zeichen »#«"},
      {std::string(100000, 'a'), "longer than 1000 characters", "länger als 1000 Zeichen"},
      {"anode=W&" + std::string(995, 'x'), "longer than 1000 characters", "länger als 1000 Zeichen"},
  };
  return texts;
}

TEST(StateText, BadTextsAreRefusedWithOneLineNamingThePair) {
  for (const BadText& bad : BadTexts()) {
    // The trace names the failing case; cut to 60 characters, it keeps the 100000-character text
    // out of the output.
    SCOPED_TRACE(bad.text.substr(0, 60));
    const Result<StateSettings> english = ParseStateText(bad.text, Language::English);
    const Result<StateSettings> german = ParseStateText(bad.text, Language::German);
    // A refusal is needed before Error() is read. A text wrongly accepted ends the whole test, so
    // the cases after it do not run.
    ASSERT_FALSE(english);
    ASSERT_FALSE(german);
    // Just a part of the line is looked for, so the wording around it may change without touching
    // the table.
    EXPECT_NE(english.Error().find(bad.english), std::string::npos) << english.Error();
    EXPECT_NE(german.Error().find(bad.german), std::string::npos) << german.Error();
    // Searching backwards from index 0 can match only at the very start, so this checks the prefix
    // without scanning the line.
    EXPECT_EQ(german.Error().rfind("Einstellung ", 0), 0u) << german.Error();
    for (const std::string& line : {english.Error(), german.Error()}) {
      // The text with a newline in it is the critical case: its message gives the byte as 0x0a
      // instead of repeating it, which would break the line in two.
      EXPECT_EQ(line.find('\n'), std::string::npos) << "one line: " << line;
      // size() counts bytes, so in UTF-8 an umlaut or a German quotation mark takes two of the
      // 200.
      EXPECT_LE(line.size(), 200u) << "a long text is cut short: " << line;
    }
  }
}

TEST(StateText, TheDescriptionGivesTheRangesAndTheFoilSteps) {
  // The limits are slider positions, not kV: 100 and 1200 steps of 0.1 kV are the 10 and 120 kV
  // that the messages give.
  EXPECT_EQ(kVoltagePositionMin, 100);
  EXPECT_EQ(kVoltagePositionMax, 1200);
  EXPECT_EQ(kCurrentPositionMax, 500);
  EXPECT_EQ(kThicknessPositionMax, 500);
  // One slider step: 0.01 mm of beryllium and aluminium, 0.001 mm of the
  // other foils, as the thickness box shows them.
  EXPECT_EQ(ThicknessStepMetres(FilterMaterial::Aluminium), 1e-5);
  // The steps are in metres, so 1e-5 is 0.01 mm. EXPECT_EQ wants exactly the same double; a step
  // computed with a rounding error would fail.
  EXPECT_EQ(ThicknessStepMetres(FilterMaterial::Beryllium), 1e-5);
  EXPECT_EQ(ThicknessStepMetres(FilterMaterial::Nickel), 1e-6);
  EXPECT_EQ(ThicknessStepMetres(FilterMaterial::Gadolinium), 1e-6);
}

TEST(StateText, UnitsPrintWithoutTrailingZeros) {
  // The second argument is the number of decimals: 350 with one is 35.0, and the zero goes
  // together with the separator.
  EXPECT_EQ(UnitsText(350, 1), "35");
  EXPECT_EQ(UnitsText(355, 1), "35.5");
  // Fewer digits than decimals are filled up with zeros in front: 2 with three decimals is 0.002.
  EXPECT_EQ(UnitsText(2, 3), "0.002");
  EXPECT_EQ(UnitsText(5000, 3), "5");
  EXPECT_EQ(UnitsText(0, 2), "0");
  EXPECT_EQ(UnitsText(1, 2, ','), "0,01");
}

// --- The command-line options on it ---

Result<StateSettings> FromOptions(std::vector<std::string> args) {
  ControlOptions options(Language::English);
  // Take gets the index as well as the list, so that an option such as --voltage can use the next
  // argument as its value and the loop goes on behind it.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Result<bool> taken = options.Take(args, i);
    // The first refusal ends the reading; later options cannot replace or hide it.
    if (!taken) return Result<StateSettings>::Failure(taken.Error());
    // Take can fail, answer true or answer false. Every argument in these tests has to be taken,
    // so false fails the test.
    EXPECT_TRUE(taken.Value()) << args[i];
  }
  return options.Settings();
}

TEST(ControlOptions, OptionsAndStateTextsTakeEffectInTheOrderGiven) {
  const auto voltageOf = [](std::vector<std::string> args) {
    const Result<StateSettings> s = FromOptions(std::move(args));
    EXPECT_TRUE(s) << s.Error();
    // -1 is no valid position, so a refused list cannot pass for an expected voltage.
    return s ? s.Value().controls.voltagePosition : -1;
  };
  EXPECT_EQ(voltageOf({"--state", "voltage=30", "--voltage", "40"}), 400);
  // The "=" form splits at the first '=' only, since the state text behind it has more of them.
  // The state comes last here, so its 30 kV replaces the 40.
  EXPECT_EQ(voltageOf({"--voltage=40", "--state=anode=W&voltage=30"}), 300);
  // The state text is the same whether given as options or as --state.
  const Result<StateSettings> options = FromOptions({"--anode", "Cu", "--voltage", "30", "--filter", "on", "--material",
                                                     "Ni", "--thickness", "0.02", "--x10", "--alu2"});
  const Result<StateSettings> text =
      FromOptions({"--state", "anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&x10=on&alu2=on"});
  ASSERT_TRUE(options) << options.Error();
  ASSERT_TRUE(text) << text.Error();
  // The whole settings are compared, so --x10 and --alu2 without a value must mean the same as
  // x10=on and alu2=on.
  EXPECT_EQ(options.Value(), text.Value());
}

TEST(ControlOptions, BadOptionsNameTheOptionAsGiven) {
  struct Case {
    std::vector<std::string> args;
    const char* mustMention;
  };
  // An option given twice is refused, although a state text may replace an earlier option. In the
  // last case the state would replace the 999, yet the refusal comes first. --thickness at the end
  // of the list has no value to take and gets the message for a bad value.
  const Case cases[] = {
      {{"--voltage", "35.05"}, "--voltage accepts kV from 10 to 120 in steps of 0.1, not '35.05'"},
      {{"--anode", "W", "--anode", "Mo"}, "--anode is given twice"},
      {{"--x10=on"}, "--x10 takes no value"},
      {{"--scale", "2"}, "--scale applies to the energy axis only; add --axis energy"},
      {{"--state", "anode=W&&voltage=30"}, "--state: the state text has an empty pair"},
      {{"--state", "anode=Au"}, "'anode=Au': anode accepts"},
      {{"--thickness"}, "--thickness accepts"},
      {{"--voltage", "999", "--state", "voltage=30"}, "--voltage accepts"},  // refused where it stands
  };
  for (const Case& c : cases) {
    const Result<StateSettings> s = FromOptions(c.args);
    ASSERT_FALSE(s) << c.mustMention;
    EXPECT_NE(s.Error().find(c.mustMention), std::string::npos) << s.Error();
  }
}

TEST(ControlOptions, TheHelpNamesEverySettingWithItsStartValue) {
  const std::string help = ControlOptionsHelp();
  // The loop runs over the table of settings itself, so a setting added there without a help line
  // fails here.
  for (const SettingDescription& d : kControlSettings) {
    EXPECT_NE(help.find("  --" + std::string(d.name)), std::string::npos) << d.name;
  }
  // The spaces are part of the comparison, so this also fixes the column in which the descriptions
  // start.
  EXPECT_NE(help.find("--anode Fe|Cu|Mo|Rh|Ag|W           anode material (Mo)"), std::string::npos) << help;
  EXPECT_NE(help.find("anode voltage, 10 to 120 kV in steps of 0.1 (35)"), std::string::npos) << help;
  EXPECT_NE(help.find("--state TEXT"), std::string::npos);
}

}  // namespace
}  // namespace velmora
