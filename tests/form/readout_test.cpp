// The readout's numbers: pointer position, axis mode and energy scale to the
// two texts, with either decimal separator.

#include "form/cursor_readout.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct ReadoutCase {
  const char* name;
  AxisMode axis;
  int energyScale;
  int pointerX;
  int pointerY;
  const char* x;       // with the German separator, a comma
  const char* height;  // with the German separator, a comma
};

// clang-format off
const ReadoutCase kCases[] = {
  // Along the x axis: origin column, left edge, right edge, in every mode.
  {"wavelength, x origin",      AxisMode::Wavelength, 1, 10, 490,  "0,0",    "0,0"},
  {"wavelength, left edge",     AxisMode::Wavelength, 1, 0, 490,   "-3,3",   "0,0"},
  {"wavelength, right edge",    AxisMode::Wavelength, 1, 719, 490, "236,3",  "0,0"},
  {"angle, x origin",           AxisMode::Angle, 1, 10, 490,       "0",      "0,0"},
  {"angle, left edge",          AxisMode::Angle, 1, 0, 490,        "-0,5",   "0,0"},
  {"angle, right edge",         AxisMode::Angle, 1, 719, 490,      "35,45",  "0,0"},
  {"energy 1, x origin",        AxisMode::Energy, 1, 10, 490,      "0,0",    "0,0"},
  {"energy 1, left edge",       AxisMode::Energy, 1, 0, 490,       "-1,7",   "0,0"},
  {"energy 1, right edge",      AxisMode::Energy, 1, 719, 490,     "118,2",  "0,0"},
  {"energy 2, x origin",        AxisMode::Energy, 2, 10, 490,      "0,0",    "0,0"},
  {"energy 2, left edge",       AxisMode::Energy, 2, 0, 490,       "-0,8",   "0,0"},
  {"energy 2, right edge",      AxisMode::Energy, 2, 719, 490,     "59,1",   "0,0"},
  // Height: x axis, the row of 100, top and bottom edges, in every mode.
  {"height 100",                AxisMode::Angle, 1, 10, 10,        "0",      "100,0"},
  {"top edge",                  AxisMode::Wavelength, 1, 10, 0,    "0,0",    "102,1"},
  {"bottom edge",               AxisMode::Energy, 2, 10, 519,      "0,0",    "-6,0"},
  {"just below the x axis",     AxisMode::Energy, 1, 10, 491,      "0,0",    "-0,2"},
  // The angle in general format: whole degrees without a separator, one
  // pixel is a twentieth of a degree.
  {"whole degree",              AxisMode::Angle, 1, 30, 490,       "1",      "0,0"},
  {"one pixel right of origin", AxisMode::Angle, 1, 11, 490,       "0,05",   "0,0"},
  {"one pixel left of origin",  AxisMode::Angle, 1, 9, 490,        "-0,05",  "0,0"},
  // The energy scale matters on the energy axis only.
  {"wavelength ignores scale",  AxisMode::Wavelength, 2, 719, 490, "236,3",  "0,0"},
  {"angle ignores scale",       AxisMode::Angle, 2, 719, 490,      "35,45",  "0,0"},
  // Beyond the diagram, as while a button is held: no clipping.
  {"far left and above",        AxisMode::Angle, 1, -990, -9110,   "-50",    "2000,0"},
  {"far right and below",       AxisMode::Wavelength, 1, 3010, 1450, "1000,0", "-200,0"},
  {"five significant digits",   AxisMode::Wavelength, 1, 100010, 490, "33333,0", "0,0"},
};
// clang-format on

std::string WithSeparator(std::string text, char separator) {
  for (char& c : text) {
    if (c == ',') c = separator;
  }
  return text;
}

TEST(CursorReadoutTest, TextsForEveryAxisModeWithEitherSeparator) {
  for (const char separator : {',', '.'}) {
    for (const ReadoutCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + ", separator " + separator);
      const CursorReadoutTexts texts = CursorReadout(c.axis, c.energyScale, c.pointerX, c.pointerY, separator);
      EXPECT_EQ(texts.x, WithSeparator(c.x, separator));
      EXPECT_EQ(texts.height, WithSeparator(c.height, separator));
    }
  }
}

}  // namespace
}  // namespace velmora
