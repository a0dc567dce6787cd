// Numbers typed into the voltage and the foil-thickness box: rounded to
// the slider's step as one rounds by hand, either separator, refused in one
// line outside the slider's range or where they are no number.
#include <gtest/gtest.h>

#include <string>

#include "settings/typed_value.h"

namespace velmora {
namespace {

TEST(TypedValue, TheVoltageIsRoundedToTenthsOfAKilovolt) {
  struct Case {
    const char* text;
    // A negative position marks a text that must be refused.
    int position;  // units of 100 V
  };
  // Halves round up: 30,05 is 300.5 steps and gives 301, while 30.04 gives 300. 119,95 rounds to
  // 1200, the slider's last position. Blanks around the number, a plus sign and a bare separator
  // at the end are accepted.
  for (const Case& c : {Case{"30", 300}, Case{"30,0", 300}, Case{"30.04", 300}, Case{"30,05", 301}, Case{" 20,5 ", 205},
                        Case{"+12", 120}, Case{"10", 100}, Case{"120", 1200}, Case{"119,95", 1200}, Case{"35.", 350},
                        Case{",5e", -1}}) {
    const Result<int> read = TypedVoltagePosition(c.text, Language::German);
    if (c.position < 0) {
      EXPECT_FALSE(read) << c.text;
      // A refused text has no value to compare, so the case ends here.
      continue;
    }
    ASSERT_TRUE(read) << c.text << ": " << read.Error();
    EXPECT_EQ(read.Value(), c.position) << c.text;
  }
}

TEST(TypedValue, AVoltageOutsideTheSliderOrNoNumberIsRefusedInOneLine) {
  struct Case {
    const char* text;
    Language language;
    const char* refusal;
  };
  // 9,94 and 120,05 stay outside even when rounded, to 99 and 1201 steps. -20 is a number and gets
  // the message about the range, while 3e1 is not read as one. The input is quoted as typed, with
  // its comma in English too.
  for (const Case& c : {
           Case{"130", Language::German, "Eingabe »130« nicht übernommen – die Anodenspannung geht von 10 bis 120 kV."},
           Case{"9,94", Language::German,
                "Eingabe »9,94« nicht übernommen – die Anodenspannung geht von 10 bis 120 kV."},
           Case{"-20", Language::German, "Eingabe »-20« nicht übernommen – die Anodenspannung geht von 10 bis 120 kV."},
           Case{"120,05", Language::English, "'120,05' not taken – the tube voltage goes from 10 to 120 kV."},
           Case{"dreißig", Language::German, "Eingabe »dreißig« nicht übernommen – sie ist keine Zahl."},
           Case{"", Language::English, "'' not taken – it is not a number."},
           Case{"3e1", Language::English, "'3e1' not taken – it is not a number."},
       }) {
    const Result<int> read = TypedVoltagePosition(c.text, c.language);
    ASSERT_FALSE(read) << c.text;
    // The complete line is compared, so a change of wording has to be made here as well.
    EXPECT_EQ(read.Error(), c.refusal);
  }
}

TEST(TypedValue, AThicknessTakesItsFoilsStepAndX10BeyondTheSlidersEnd) {
  struct Case {
    const char* text;
    FilterMaterial material;
    // The slider position, then whether X10 is on.
    TypedThickness taken;
  };
  // Aluminium steps 0,01 mm, nickel 0,001 mm; the slider has 500 steps.
  for (const Case& c :
       {Case{"0,02", FilterMaterial::Aluminium, {2, false}}, Case{"0,025", FilterMaterial::Aluminium, {3, false}},
        Case{"0,0249", FilterMaterial::Aluminium, {2, false}}, Case{"5", FilterMaterial::Aluminium, {500, false}},
        Case{"5,01", FilterMaterial::Aluminium, {50, true}}, Case{"12,34", FilterMaterial::Aluminium, {123, true}},
        Case{"12,35", FilterMaterial::Aluminium, {124, true}}, Case{"50", FilterMaterial::Aluminium, {500, true}},
        Case{"0", FilterMaterial::Nickel, {0, false}}, Case{"0.02", FilterMaterial::Nickel, {20, false}},
        Case{"0,5", FilterMaterial::Nickel, {500, false}}, Case{"0,75", FilterMaterial::Nickel, {75, true}}}) {
    // 5,01 mm of aluminium is 501 steps, too many for the slider, so X10 is switched on and 50.1
    // steps of 0.1 mm round to 50. 12,35 gives 123.5 and so 124. 0,0249 is 2.49 steps and gives 2;
    // rounding it first to 0,025 would give 3.
    const Result<TypedThickness> read = TypedThicknessPosition(c.text, c.material, Language::German);
    ASSERT_TRUE(read) << c.text << ": " << read.Error();
    EXPECT_EQ(read.Value(), c.taken) << c.text;
  }
  // Even with X10 nickel ends at 500 x 0.01 = 5 mm, so 501 steps are refused.
  const Result<TypedThickness> thick = TypedThicknessPosition("5,01", FilterMaterial::Nickel, Language::German);
  ASSERT_FALSE(thick);
  EXPECT_EQ(thick.Error(),
            "Eingabe »5,01« nicht übernommen – die Dicke dieser Folie geht von 0 bis 5 mm (über 0,5 mm mit X10).");
  EXPECT_FALSE(TypedThicknessPosition("-0,01", FilterMaterial::Aluminium, Language::German));
  // A unit behind the number is not skipped; the text is refused.
  EXPECT_FALSE(TypedThicknessPosition("0,1 mm", FilterMaterial::Aluminium, Language::German));
}

}  // namespace
}  // namespace velmora
