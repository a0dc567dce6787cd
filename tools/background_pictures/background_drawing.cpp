#include "tools/background_pictures/background_drawing.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/diagram_geometry.h"
#include "render/axis_titles.h"
#include "text/text_catalogue.h"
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

QString TitleText(Language language, std::string_view msgid) {
  const std::string_view text = Text(language, msgid);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
void DrawFrame(DiagramBitmap& bitmap, int arrowTip, Language language) {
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
  // top with the tops of the letters toward the axis, starting on row 104.
  // The German title spans 63 rows; another keeps its natural spacing and
  // must end below row 20, clear of the arrowhead.
  const std::vector<TextRun> runs = {{SansSerif(), TitleText(language, kIntensityTitle)}};
  const Ink title = FitText(runs, language == Language::German ? 63 : NaturalInkWidth(runs));
  if (title.baselineRow != 11) Fail("baseline of the turned title", 11, title.baselineRow);
  if (language == Language::German && title.height != 12) Fail("height of the turned title", 12, title.height);
  if (104 - (title.width - 1) < 20) Fail("last row of the turned title", 20, 104 - (title.width - 1));
  for (int y = 0; y < title.height; ++y)
    for (int x = 0; x < title.width; ++x)
      if (title.At(x, y)) bitmap.SetPixel(13 + y, 104 - x, kInk);
}

// The word of an x-axis title. In German its ink spans exactly the columns
// germanLeft..inkRight of the layout; in another language the word keeps
// its natural spacing, ends on the same column beside its unit, and must
// not reach left of roomLeft, the last tick label and a gap.
TextPlacement TitleWord(Language language, std::string_view msgid, int germanLeft, int inkRight, int baselineRow,
                        int top, int germanBottom, int roomLeft) {
  std::vector<TextRun> runs = {{SansSerif(), TitleText(language, msgid)}};
  if (language == Language::German) return {std::move(runs), germanLeft, inkRight, baselineRow, top, germanBottom};
  const int inkLeft = inkRight - NaturalInkWidth(runs) + 1;
  if (inkLeft < roomLeft) Fail("first column of an axis title at least", roomLeft, inkLeft);
  return {std::move(runs), inkLeft, inkRight, baselineRow, top, -1};
}

void Tick(DiagramBitmap& bitmap, int x, int lastRow) { bitmap.FillRect(x, 491, x, lastRow, kInk); }

// A number label: digits 12 rows high ending on `baselineRow`.
TextPlacement Number(const char* digits, int inkLeft, int inkRight, int baselineRow) {
  return {{{SansSerif(), digits}}, inkLeft, inkRight, baselineRow, baselineRow - 11, baselineRow};
}

DiagramBitmap AnglePicture(Language language) {
  DiagramBitmap bitmap;
  DrawFrame(bitmap, 719, language);
  // A short tick every degree, a long one every 5 degrees.
  for (int theta = 1; theta <= 35; ++theta) {
    Tick(bitmap, kOriginColumn + kPixelsPerDegree * theta, theta % 5 == 0 ? 499 : 494);
  }
  for (const TextPlacement& label :
       {Number("5", 107, 113, 515), Number("10", 203, 217, 515), Number("15", 303, 317, 515),
        Number("20", 402, 417, 515), Number("25", 502, 517, 515)}) {
    PlaceText(bitmap, label);
  }
  // The label 25 ends on column 517.
  PlaceText(bitmap, TitleWord(language, kAngleTitle, 586, 631, 515, 504, 515, 526));
  // The angle symbol in its script form with a heavier stroke, a taller
  // slash reaching below the baseline, and the degree sign.
  PlaceText(bitmap,
            {{{ScriptTheta(), "\u03d1"}, {TallSlash(), "/", 2}, {SansSerif(), "\u00b0", -1}}, 637, 660, 515, 502, 517});
  return bitmap;
}

DiagramBitmap WavelengthPicture(Language language) {
  DiagramBitmap bitmap;
  DrawFrame(bitmap, 716, language);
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
  // The label 150 ends on column 471.
  PlaceText(bitmap, TitleWord(language, kWavelengthTitle, 540, 623, 515, 504, 518, 480));
  PlaceText(bitmap, {{{SansSerif(), "/"}}, 629, 632, 515, 504, 515});
  PlaceText(bitmap, {{{SansSerif(), "pm"}}, 638, 657, 515, -1, 518});
  return bitmap;
}

DiagramBitmap EnergyPicture(Language language) {
  DiagramBitmap bitmap;
  DrawFrame(bitmap, 716, language);
  // Ticks every 10 keV of the normal scale, which is every 5 keV of the
  // stretched one. The labels depend on the scale and are written when the
  // picture is used.
  constexpr int tickSpacing = 10 * kPixelsPerKeV;
  for (int k = 1; k <= 11; ++k) Tick(bitmap, kOriginColumn + tickSpacing * k, 495);
  // The text cell of the last label (90 keV) ends on column 559.
  PlaceText(bitmap, TitleWord(language, kEnergyTitle, 567, 619, 513, 502, 516, 565));
  PlaceText(bitmap, {{{SansSerif(), "/"}}, 625, 628, 513, 502, 513});
  PlaceText(bitmap, {{{SansSerif(), "keV"}}, 634, 659, 513, 502, 513});
  return bitmap;
}

}  // namespace

DiagramBitmap DrawBackground(AxisMode axis, Language language) {
  switch (axis) {
    case AxisMode::Angle: return AnglePicture(language);
    case AxisMode::Wavelength: return WavelengthPicture(language);
    case AxisMode::Energy: return EnergyPicture(language);
  }
  return DiagramBitmap();
}

}  // namespace velmora::pictures
