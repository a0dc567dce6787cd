#include "tools/background_pictures/background_drawing.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/diagram_geometry.h"
#include "tools/background_pictures/fonts.h"
#include "tools/background_pictures/text_fitting.h"

namespace velmora::pictures {
namespace {

constexpr Rgb kInk = kBlackRgb;

// Where a text's ink has to come out: columns exactly, rows from the
// baseline (the last row of letters without descenders). The rows of the
// whole ink are checked where the layout fixes them (-1: not fixed).
struct TextPlacement {
  std::vector<TextRun> runs;
  int inkLeft;
  int inkRight;
  int baselineRow;
  int expectedTop = -1;
  int expectedBottom = -1;
};

[[noreturn]] void Fail(const char* what, int expected, int actual) {
  std::fprintf(stderr, "background pictures: %s should be %d, is %d\n", what, expected, actual);
  std::exit(1);
}

void PlaceText(DiagramBitmap& bitmap, const TextPlacement& placement) {
  const Ink ink = FitText(placement.runs, placement.inkRight - placement.inkLeft + 1);
  const int top = placement.baselineRow - ink.baselineRow;
  const int bottom = top + ink.height - 1;
  if (placement.expectedTop >= 0 && top != placement.expectedTop) Fail("top row of a text", placement.expectedTop, top);
  if (placement.expectedBottom >= 0 && bottom != placement.expectedBottom)
    Fail("bottom row of a text", placement.expectedBottom, bottom);
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x)
      if (ink.At(x, y)) bitmap.SetPixel(placement.inkLeft + x, top + y, kInk);
}

// Axis frame shared by all three pictures; `arrowTip` is the last column of
// the x arrowhead.
void DrawFrame(DiagramBitmap& bitmap, int arrowTip) {
  // y axis: two columns ending on the origin column, from below its
  // arrowhead to 16 rows under the x axis.
  constexpr int yAxisLeft = kOriginColumn - 1;
  bitmap.FillRect(yAxisLeft, 8, kOriginColumn, kBaselineRow + 16, kInk);
  // y arrowhead, pointing up: pairs of rows widening by a column each side.
  for (int step = 0; step < 4; ++step)
    bitmap.FillRect(yAxisLeft - step, 2 * step, kOriginColumn + step, 2 * step + 1, kInk);
  // x axis: two rows ending on the baseline of the plot, from 4 columns
  // left of the y axis to the arrowhead.
  constexpr int xAxisTop = kBaselineRow - 1;
  const int arrowStart = arrowTip - 7;
  bitmap.FillRect(yAxisLeft - 4, xAxisTop, arrowStart - 1, kBaselineRow, kInk);
  // x arrowhead, pointing right: pairs of columns narrowing by a row each side.
  for (int step = 0; step < 4; ++step)
    bitmap.FillRect(arrowStart + 2 * step, xAxisTop - 3 + step, arrowStart + 2 * step + 1, kBaselineRow + 3 - step,
                    kInk);

  // y-axis title, turned a quarter counter-clockwise: read from bottom to
  // top with the tops of the letters toward the axis.
  const Ink title = FitText({{SansSerif(), "Intensit\u00e4t"}}, 63);
  if (title.height != 12 || title.baselineRow != 11) Fail("height of the turned title", 12, title.height);
  for (int y = 0; y < title.height; ++y)
    for (int x = 0; x < title.width; ++x)
      if (title.At(x, y)) bitmap.SetPixel(13 + y, 104 - x, kInk);
}

void Tick(DiagramBitmap& bitmap, int x, int lastRow) { bitmap.FillRect(x, 491, x, lastRow, kInk); }

// A number label: digits 12 rows high ending on `baselineRow`.
TextPlacement Number(const char* digits, int inkLeft, int inkRight, int baselineRow) {
  return {{{SansSerif(), digits}}, inkLeft, inkRight, baselineRow, baselineRow - 11, baselineRow};
}

DiagramBitmap AnglePicture() {
  DiagramBitmap bitmap;
  DrawFrame(bitmap, 719);
  // A short tick every degree, a long one every 5 degrees.
  for (int theta = 1; theta <= 35; ++theta) {
    Tick(bitmap, kOriginColumn + kPixelsPerDegree * theta, theta % 5 == 0 ? 499 : 494);
  }
  for (const TextPlacement& label :
       {Number("5", 107, 113, 515), Number("10", 203, 217, 515), Number("15", 303, 317, 515),
        Number("20", 402, 417, 515), Number("25", 502, 517, 515)}) {
    PlaceText(bitmap, label);
  }
  PlaceText(bitmap, {{{SansSerif(), "Winkel"}}, 586, 631, 515, 504, 515});
  // The angle symbol in its script form with a heavier stroke, a taller
  // slash reaching below the baseline, and the degree sign.
  PlaceText(bitmap,
            {{{ScriptTheta(), "\u03d1"}, {TallSlash(), "/", 2}, {SansSerif(), "\u00b0", -1}}, 637, 660, 515, 502, 517});
  return bitmap;
}

DiagramBitmap WavelengthPicture() {
  DiagramBitmap bitmap;
  DrawFrame(bitmap, 716);
  // A short tick every 10 pm, a long one every 50 pm; the one at 200 pm is
  // a row shorter.
  for (int lambda = 10; lambda <= 230; lambda += 10) {
    const int lastRow = lambda % 50 != 0 ? 494 : lambda == 200 ? 498 : 499;
    Tick(bitmap, kOriginColumn + kPixelsPerPicometre * lambda, lastRow);
  }
  for (const TextPlacement& label :
       {Number("50", 151, 166, 514), Number("100", 298, 321, 514), Number("150", 448, 471, 514)}) {
    PlaceText(bitmap, label);
  }
  PlaceText(bitmap, {{{SansSerif(), "Wellenl\u00e4nge"}}, 540, 623, 515, 504, 518});
  PlaceText(bitmap, {{{SansSerif(), "/"}}, 629, 632, 515, 504, 515});
  PlaceText(bitmap, {{{SansSerif(), "pm"}}, 638, 657, 515, -1, 518});
  return bitmap;
}

DiagramBitmap EnergyPicture() {
  DiagramBitmap bitmap;
  DrawFrame(bitmap, 716);
  // Ticks every 10 keV of the normal scale, which is every 5 keV of the
  // stretched one. The labels depend on the scale and are written when the
  // picture is used.
  constexpr int tickSpacing = 10 * kPixelsPerKeV;
  for (int k = 1; k <= 11; ++k) Tick(bitmap, kOriginColumn + tickSpacing * k, 495);
  PlaceText(bitmap, {{{SansSerif(), "Energie"}}, 567, 619, 513, 502, 516});
  PlaceText(bitmap, {{{SansSerif(), "/"}}, 625, 628, 513, 502, 513});
  PlaceText(bitmap, {{{SansSerif(), "keV"}}, 634, 659, 513, 502, 513});
  return bitmap;
}

}  // namespace

DiagramBitmap DrawBackground(AxisMode axis) {
  switch (axis) {
    case AxisMode::Angle: return AnglePicture();
    case AxisMode::Wavelength: return WavelengthPicture();
    case AxisMode::Energy: return EnergyPicture();
  }
  return DiagramBitmap();
}

}  // namespace velmora::pictures
