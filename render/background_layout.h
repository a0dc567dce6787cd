#pragma once
// Where the parts of the three diagram backgrounds lie, in pixels of the
// 720 x 520 layout: the axes with their arrowheads, the ticks of the x axis
// at the positions the sweeps map their values to, the tick labels, the
// axis titles and the units. One table for both drawings of it: the
// generator of the committed 1x pictures (tools/background_pictures), which
// fits each text's ink to exactly these columns, and the core's drawing of
// the backgrounds for a device pixel ratio above 1 (render/scaled_diagram.h),
// which sets the same texts at that size into the same places.

#include <string_view>
#include <vector>

#include "base/diagram_geometry.h"
#include "engine/control_state.h"
#include "render/axis_titles.h"

namespace velmora::background_layout {

// The faces of the texts, all Liberation (metric-compatible with the usual
// Windows faces), each at its size in layout pixels (the em: 16 pixels are
// 12 points at 96 dpi).
enum class Face {
  Sans,         // Liberation Sans, 16 pixels: capitals and digits 12 high
  ScriptTheta,  // Liberation Serif Bold Italic, 19 pixels: the script theta
  TallSlash,    // Liberation Sans, 22 pixels: the slash of the angle's unit
};
constexpr int PixelSizeOf(Face face) {
  switch (face) {
    case Face::Sans: return 16;
    case Face::ScriptTheta: return 19;
    case Face::TallSlash: return 22;
  }
  return 16;
}

// A piece of text in one face; baselineShift moves it down (pixels)
// against the common baseline.
struct Run {
  Face face = Face::Sans;
  std::string_view text;
  int baselineShift = 0;
};

// A text whose ink spans exactly the columns inkLeft..inkRight, the last
// row of its letters without descenders on baselineRow. The generator also
// checks the rows of the whole ink where they are given (-1: not fixed).
struct TextPlacement {
  std::vector<Run> runs;
  int inkLeft = 0;
  int inkRight = 0;
  int baselineRow = 0;
  int expectedTop = -1;
  int expectedBottom = -1;
};

// The title word of the x axis, a message of the catalogue. In German its
// ink spans exactly germanLeft..inkRight; in another language the word
// keeps its natural spacing and ends on the same column, and must not
// reach left of roomLeft (the last tick label and a gap).
struct TitleWord {
  std::string_view msgid;
  int germanLeft = 0;
  int inkRight = 0;
  int baselineRow = 0;
  int top = 0;
  int germanBottom = 0;
  int roomLeft = 0;
};

// A tick below the x axis: column `column`, rows kTickFirstRow to lastRow.
struct Tick {
  int column = 0;
  int lastRow = 0;
};
inline constexpr int kTickFirstRow = kBaselineRow + 1;

// The axes shared by all three pictures.
// y axis: two columns ending on the origin column, from below its
// arrowhead to 16 rows under the x axis.
inline constexpr int kYAxisLeft = kOriginColumn - 1;
inline constexpr int kYAxisTop = 8;
inline constexpr int kYAxisBottom = kBaselineRow + 16;
// x axis: two rows ending on the baseline of the plot, from 4 columns left
// of the y axis to the arrowhead.
inline constexpr int kXAxisTop = kBaselineRow - 1;
inline constexpr int kXAxisLeft = kYAxisLeft - 4;
// The arrowheads: kArrowSteps pairs of rows (y, pointing up from row 0)
// or of columns (x, pointing right to its tip), widening by a pixel each
// side per pair.
inline constexpr int kArrowSteps = 4;
constexpr int ArrowStart(int arrowTip) { return arrowTip - 2 * kArrowSteps + 1; }

// The y-axis title, turned a quarter counter-clockwise: read from bottom to
// top with the tops of the letters toward the axis, its ink from row
// kTurnedTitleFirstRow upwards and from column kTurnedTitleTopColumn, the
// last row of the letters (its baseline row) kTurnedTitleBaselineRow rows
// further. The German title spans kTurnedTitleGermanLength rows; another
// keeps its natural spacing and must end below row kTurnedTitleLastRowAtLeast,
// clear of the arrowhead.
inline constexpr std::string_view kTurnedTitle = kIntensityTitle;
inline constexpr int kTurnedTitleFirstRow = 104;
inline constexpr int kTurnedTitleTopColumn = 13;
inline constexpr int kTurnedTitleBaselineRow = 11;
inline constexpr int kTurnedTitleGermanLength = 63;
inline constexpr int kTurnedTitleLastRowAtLeast = 20;

// One background picture.
struct AxisPicture {
  int arrowTip = 0;  // the last column of the x arrowhead
  std::vector<Tick> ticks;
  std::vector<TextPlacement> labels;  // the tick labels (none on the energy axis: see axis_background.h)
  TitleWord title;
  std::vector<TextPlacement> units;  // the unit beside the title
};

// A number label: digits 12 rows high ending on `baselineRow`.
inline TextPlacement Number(std::string_view digits, int inkLeft, int inkRight, int baselineRow) {
  return {{{Face::Sans, digits}}, inkLeft, inkRight, baselineRow, baselineRow - 11, baselineRow};
}

inline AxisPicture LayoutOf(AxisMode axis) {
  AxisPicture p;
  switch (axis) {
    case AxisMode::Angle:
      p.arrowTip = 719;
      // A short tick every degree, a long one every 5 degrees.
      for (int theta = 1; theta <= 35; ++theta)
        p.ticks.push_back({kOriginColumn + kPixelsPerDegree * theta, theta % 5 == 0 ? 499 : 494});
      p.labels = {Number("5", 107, 113, 515), Number("10", 203, 217, 515), Number("15", 303, 317, 515),
                  Number("20", 402, 417, 515), Number("25", 502, 517, 515)};
      // The label 25 ends on column 517.
      p.title = {kAngleTitle, 586, 631, 515, 504, 515, 526};
      // The angle symbol in its script form with a heavier stroke, a taller
      // slash reaching below the baseline, and the degree sign.
      p.units = {{{{Face::ScriptTheta, "\u03d1"}, {Face::TallSlash, "/", 2}, {Face::Sans, "\u00b0", -1}},
                  637,
                  660,
                  515,
                  502,
                  517}};
      break;
    case AxisMode::Wavelength:
      p.arrowTip = 716;
      // A short tick every 10 pm, a long one every 50 pm; the one at 200 pm
      // is a row shorter.
      for (int lambda = 10; lambda <= 230; lambda += 10) {
        const int lastRow = lambda % 50 != 0 ? 494 : lambda == 200 ? 498 : 499;
        p.ticks.push_back({kOriginColumn + kPixelsPerPicometre * lambda, lastRow});
      }
      p.labels = {Number("50", 151, 166, 514), Number("100", 298, 321, 514), Number("150", 448, 471, 514)};
      // The label 150 ends on column 471.
      p.title = {kWavelengthTitle, 540, 623, 515, 504, 518, 480};
      p.units = {{{{Face::Sans, "/"}}, 629, 632, 515, 504, 515}, {{{Face::Sans, "pm"}}, 638, 657, 515, -1, 518}};
      break;
    case AxisMode::Energy:
      p.arrowTip = 716;
      // Ticks every 10 keV of the normal scale, which is every 5 keV of the
      // stretched one. The labels depend on the scale and are written when
      // the picture is used.
      for (int k = 1; k <= 11; ++k) p.ticks.push_back({kOriginColumn + 10 * kPixelsPerKeV * k, 495});
      // The text cell of the last label (90 keV) ends on column 559.
      p.title = {kEnergyTitle, 567, 619, 513, 502, 516, 565};
      p.units = {{{{Face::Sans, "/"}}, 625, 628, 513, 502, 513}, {{{Face::Sans, "keV"}}, 634, 659, 513, 502, 513}};
      break;
  }
  return p;
}

}  // namespace velmora::background_layout
