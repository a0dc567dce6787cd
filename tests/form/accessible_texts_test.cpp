// What assistive technology reads of the window: names and roles of every
// control the keyboard reaches, values with their units, the diagram's text
// alternative with the lines worked out from Bragg's law, the keyboard's
// cursor along the diagram, and the key map both views read.

#include "form/accessible_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "form/bindings.h"
#include "form/focus_order.h"
#include "form/form.h"
#include "form/key_map.h"
#include "form/layout.h"
#include "tests/form/recording_view.h"

namespace velmora::form {
namespace {

class AccessibleTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.FormCreate();
    form.WindowActivated();
  }
  test::RecordingView view;
  Form form{view, &view};
};

TEST_F(AccessibleTextsTest, EveryControlTheKeyboardReachesHasANameAndARole) {
  for (FormWindow window : {FormWindow::Main, FormWindow::Station}) {
    for (Control c : FocusOrder(window)) {
      EXPECT_FALSE(AccessibleName(c, Language::German).empty()) << RowOf(c).name;
      EXPECT_FALSE(AriaRole(c).empty()) << RowOf(c).name;
    }
  }
  // Boxes and bars are named by the label that says what they set.
  EXPECT_EQ(AccessibleName(Control::ScrollBar1, Language::German), "Anodenspannung (KV)");
  EXPECT_EQ(AccessibleName(Control::Edit3, Language::German), "Dicke der Folie (mm)");
  EXPECT_EQ(AccessibleName(Control::CheckBox1, Language::German), "Filter anwenden");
  EXPECT_EQ(AccessibleName(Control::GateEdit, Language::German), "Torzeit Δt");
  // Captions lose their padding.
  EXPECT_EQ(AccessibleName(Control::RadioButton6, Language::German), "LiF");
  EXPECT_EQ(AccessibleName(Control::Shape1, Language::German), "");
}

TEST_F(AccessibleTextsTest, ValuesCarryTheirUnits) {
  // Start: 35 kV, current slider 31 (0.02 mA a step), 5 steps of 0.01 mm
  // of aluminium, readout blank.
  EXPECT_EQ(AccessibleValue(form, Control::ScrollBar1, Language::German), "35 kV");
  EXPECT_EQ(AccessibleValue(form, Control::Edit1, Language::German), "35 kV");
  EXPECT_EQ(AccessibleValue(form, Control::ScrollBar2, Language::German), "0,62 mA");
  EXPECT_EQ(AccessibleValue(form, Control::ScrollBar4, Language::German), "0,05 mm");
  EXPECT_EQ(AccessibleValue(form, Control::Edit4, Language::German), "");
  EXPECT_EQ(AccessibleValue(form, Control::Button1, Language::German), "");
  form.SetPosition(Control::ScrollBar1, 875);
  form.SetPosition(Control::ScrollBar2, 50);
  EXPECT_EQ(AccessibleValue(form, Control::ScrollBar1, Language::German), "87,5 kV");
  EXPECT_EQ(AccessibleValue(form, Control::ScrollBar2, Language::German), "1 mA");
  form.Click(Control::RadioButton18);  // wavelength axis: 3 pixels a picometre
  form.PaintBox1MouseMove(310, 490);
  EXPECT_EQ(AccessibleValue(form, Control::Edit4, Language::German), "100,0 pm");
  view.separator = '.';
  EXPECT_EQ(AccessibleValue(form, Control::ScrollBar2, Language::German), "1 mA");
  form.SetPosition(Control::ScrollBar2, 51);
  EXPECT_EQ(AccessibleValue(form, Control::ScrollBar2, Language::German), "1.02 mA");
}

// The current slider's hint says the current in mA, as its value does;
// the other hints are the layout's, where it shows them.
TEST_F(AccessibleTextsTest, TheCurrentSlidersHintIsTheCurrentInMilliamperes) {
  EXPECT_EQ(ShownHint(form, Control::ScrollBar2, Language::German), "0,62 mA");
  form.SetPosition(Control::ScrollBar2, 50);
  EXPECT_EQ(ShownHint(form, Control::ScrollBar2, Language::English), "1 mA");
  EXPECT_EQ(ShownHint(form, Control::RadioButton9, Language::German), "Aufhärtung der Strahlung");
  EXPECT_EQ(ShownHint(form, Control::UpDown1, Language::German), "") << "a hint the layout does not show";
  EXPECT_EQ(ShownHint(form, Control::Button1, Language::German), "");
}

// The lines, worked out by hand: E = hc/λ with hc = 1239.84 keV pm, and on
// the angle axis 2 d sin θ = λ with LiF's d = 201.4 pm. Molybdenum Kα
// 17.48 keV = 70.93 pm at 10.14°, Kβ 19.61 keV = 63.23 pm at 9.03°.
TEST_F(AccessibleTextsTest, TheDiagramSaysWhereTheLinesAre) {
  const std::string start = DiagramDescription(form, Language::German);
  for (const char* part : {"Molybdän (Z=42)", "35 kV", "Drehkristall LiF", "Bragg-Winkel (Grad)", "0 bis 35,5 Grad",
                           "ohne Filter", "Kα 10,1, Kβ 9,0 Grad."}) {
    EXPECT_NE(start.find(part), std::string::npos) << part << " in " << start;
  }
  form.Click(Control::RadioButton18);  // wavelength: 70.9 and 63.2 pm
  EXPECT_NE(DiagramDescription(form, Language::German).find("Kα 70,9, Kβ 63,2 pm."), std::string::npos)
      << DiagramDescription(form, Language::German);
  form.Click(Control::RadioButton24);  // energy
  EXPECT_NE(DiagramDescription(form, Language::German).find("Kα 17,5, Kβ 19,6 keV."), std::string::npos)
      << DiagramDescription(form, Language::German);
  // Tungsten at 35 kV: below the K edge (69.5 kV), only the L lines, at
  // 8.40, 9.67 and 9.82 keV.
  form.Click(Control::RadioButton20);
  EXPECT_NE(DiagramDescription(form, Language::German).find("bei Lα 8,4, Lβ₁ 9,7, Lβ₂ 9,8 keV."), std::string::npos)
      << DiagramDescription(form, Language::German);
  // Molybdenum at 15 kV: below its K edge (20.0 kV), no lines at all.
  form.Click(Control::RadioButton3);
  form.SetPosition(Control::ScrollBar1, 150);
  EXPECT_NE(DiagramDescription(form, Language::German).find(Text(Language::German, kAccessibleTexts.noLines)),
            std::string::npos)
      << DiagramDescription(form, Language::German);
  // The filter and the curves shown.
  form.SetChecked(Control::CheckBox1, true);
  form.Click(Control::RadioButton11);
  EXPECT_NE(DiagramDescription(form, Language::German).find("Filter Nickel"), std::string::npos)
      << DiagramDescription(form, Language::German);
}

struct CursorCase {
  KeyAction key;
  const char* x;
  const char* height;
};

TEST_F(AccessibleTextsTest, TheKeyboardCursorMovesFromTheOriginAndStaysInTheDiagram) {
  // Angle axis: 20 pixels a degree, 4.8 pixels a unit of height.
  const CursorCase steps[] = {
      {KeyAction::CursorRight, "0,05", "0,0"},    {KeyAction::CursorFarRight, "0,55", "0,0"},
      {KeyAction::CursorFarUp, "0,55", "2,1"},    {KeyAction::CursorDown, "0,55", "1,9"},
      {KeyAction::CursorAxisEnd, "35,45", "1,9"}, {KeyAction::CursorFarRight, "35,45", "1,9"},
      {KeyAction::CursorAxisStart, "0", "1,9"},   {KeyAction::CursorFarLeft, "-0,5", "1,9"},
      {KeyAction::CursorFarLeft, "-0,5", "1,9"},  {KeyAction::CursorFarDown, "-0,5", "-0,2"},
  };
  for (const CursorCase& step : steps) {
    form.MoveDiagramCursor(step.key);
    EXPECT_EQ(std::tie(form.Text(Control::Edit4), form.Text(Control::Edit5)),
              std::make_tuple(std::string(step.x), std::string(step.height)));
  }
  // The bottom row, 519: 29 pixels below the axis.
  for (int i = 0; i < 5; ++i) form.MoveDiagramCursor(KeyAction::CursorFarDown);
  EXPECT_EQ(form.Text(Control::Edit5), "-6,0");
  EXPECT_EQ(ReadoutAnnouncement(form, Language::German), "x -0,5 Grad, Höhe -6,0");
  // The pointer leaves the cursor where it stood.
  form.PaintBox1MouseMove(313, 10);
  form.MoveDiagramCursor(KeyAction::CursorRight);
  EXPECT_EQ(form.Text(Control::Edit4), "15,2");
  EXPECT_EQ(form.Text(Control::Edit5), "100,0");
  // Other keys move nothing.
  form.MoveDiagramCursor(KeyAction::Press);
  EXPECT_EQ(form.Text(Control::Edit4), "15,2");
}

// What is read out comes in the window's language, its numbers with the
// language's decimal separator.
struct ReadAloudCase {
  Language language;
  const char* voltageName;
  const char* gateName;
  const char* chartName;
  const char* keysStart;
  const char* diagram;
  const char* announcement;
};

void PrintTo(const ReadAloudCase& c, std::ostream* os) {
  *os << (c.language == Language::German ? "German" : "English");
}

class ReadAloudInLanguage : public ::testing::TestWithParam<ReadAloudCase> {};

TEST_P(ReadAloudInLanguage, NamesValuesAndTheDiagramAreInTheLanguage) {
  const ReadAloudCase& c = GetParam();
  test::RecordingView view;
  view.separator = DecimalSeparator(c.language);
  Form form{view, &view};
  form.FormCreate();
  form.WindowActivated();
  EXPECT_EQ(AccessibleName(Control::ScrollBar1, c.language), c.voltageName);
  EXPECT_EQ(AccessibleName(Control::GateEdit, c.language), c.gateName);
  EXPECT_EQ(AccessibleName(Control::ChartBox, c.language), c.chartName);
  EXPECT_TRUE(AccessibleDescription(Control::PaintBox1, c.language).starts_with(c.keysStart));
  EXPECT_EQ(DiagramDescription(form, c.language), c.diagram);
  for (int i = 0; i < 3; ++i) form.MoveDiagramCursor(KeyAction::CursorFarRight);
  form.MoveDiagramCursor(KeyAction::CursorFarUp);
  EXPECT_EQ(ReadoutAnnouncement(form, c.language), c.announcement);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ReadAloudInLanguage,
    ::testing::Values(
        ReadAloudCase{Language::German, "Anodenspannung (KV)", "Torzeit Δt", "Grafik der Messungen", "Pfeiltasten ",
                      "Spektrum der Röntgenröhre, Anode Molybdän (Z=42), 35 kV, Röhrenstrom 0,62 mA, Drehkristall LiF. "
                      "x-Achse Bragg-Winkel (Grad), 0 bis 35,5 Grad, ohne Filter. Charakteristische Linien bei Kα "
                      "10,1, Kβ 9,0 Grad.",
                      "x 1,5 Grad, Höhe 2,1"},
        ReadAloudCase{Language::English, "Tube voltage (kV)", "Gate time Δt", "Chart of the scans", "Arrow keys ",
                      "Spectrum of the X-ray tube, anode Molybdenum (Z=42), 35 kV, Tube current 0.62 mA, crystal LiF. "
                      "x axis Bragg angle (degrees), 0 to 35.5 degrees, no filter. Characteristic lines at Kα 10.1, "
                      "Kβ 9.0 degrees.",
                      "x 1.5 degrees, height 2.1"}),
    [](const ::testing::TestParamInfo<ReadAloudCase>& info) {
      return info.param.language == Language::German ? "German" : "English";
    });

TEST(KeyMapTest, EachKeyDoesOneThingAndEveryActionIsNamed) {
  std::set<std::tuple<Kind, std::string_view, bool>> keys;
  for (const KeyBinding& binding : kKeyMap) {
    EXPECT_TRUE(keys.emplace(binding.kind, binding.key, binding.shift).second) << binding.key;
    EXPECT_EQ(KeyActionNamed(binding.id), binding.action) << binding.id;
  }
  EXPECT_FALSE(KeyActionNamed("nothing").has_value());
  // Enter presses a button in both views.
  EXPECT_EQ(ActionOfKey(Kind::PushButton, "Enter", false), KeyAction::Press);
  EXPECT_EQ(ActionOfKey(Kind::PaintBox, "F10", true), KeyAction::OpenMenu);
  EXPECT_FALSE(ActionOfKey(Kind::PaintBox, "F10", false).has_value());
}

}  // namespace
}  // namespace velmora::form
