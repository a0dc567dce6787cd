#include "tools/background_pictures/background_drawing.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/diagram_geometry.h"
#include "render/background_layout.h"
#include "text/text_catalogue.h"
#include "tools/background_pictures/fonts.h"
#include "tools/background_pictures/text_fitting.h"

namespace velmora::pictures {
namespace {

namespace layout = background_layout;

constexpr Rgb kInk = kBlackRgb;

[[noreturn]] void Fail(const char* what, int expected, int actual) {
  std::fprintf(stderr, "background pictures: %s should be %d, is %d\n", what, expected, actual);
  std::exit(1);
}

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString TitleText(Language language, std::string_view msgid) { return ToQString(Text(language, msgid)); }

FontChoice FontOf(layout::Face face) {
  switch (face) {
    case layout::Face::Sans: return SansSerif();
    case layout::Face::ScriptTheta: return ScriptTheta();
    case layout::Face::TallSlash: return TallSlash();
  }
  return SansSerif();
}

std::vector<TextRun> RunsOf(const std::vector<layout::Run>& runs) {
  std::vector<TextRun> converted;
  for (const layout::Run& run : runs) converted.push_back({FontOf(run.face), ToQString(run.text), run.baselineShift});
  return converted;
}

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

TextPlacement PlacementOf(const layout::TextPlacement& p) {
  return {RunsOf(p.runs), p.inkLeft, p.inkRight, p.baselineRow, p.expectedTop, p.expectedBottom};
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

// Axis frame shared by all three pictures (render/background_layout.h);
// `arrowTip` is the last column of the x arrowhead.
void DrawFrame(DiagramBitmap& bitmap, int arrowTip, Language language) {
  bitmap.FillRect(layout::kYAxisLeft, layout::kYAxisTop, kOriginColumn, layout::kYAxisBottom, kInk);
  // y arrowhead, pointing up: pairs of rows widening by a column each side.
  for (int step = 0; step < layout::kArrowSteps; ++step)
    bitmap.FillRect(layout::kYAxisLeft - step, 2 * step, kOriginColumn + step, 2 * step + 1, kInk);
  const int arrowStart = layout::ArrowStart(arrowTip);
  bitmap.FillRect(layout::kXAxisLeft, layout::kXAxisTop, arrowStart - 1, kBaselineRow, kInk);
  // x arrowhead, pointing right: pairs of columns narrowing by a row each side.
  for (int step = 0; step < layout::kArrowSteps; ++step)
    bitmap.FillRect(arrowStart + 2 * step, layout::kXAxisTop - 3 + step, arrowStart + 2 * step + 1,
                    kBaselineRow + 3 - step, kInk);

  // y-axis title, turned a quarter counter-clockwise.
  const std::vector<TextRun> runs = {{SansSerif(), TitleText(language, layout::kTurnedTitle)}};
  const Ink title =
      FitText(runs, language == Language::German ? layout::kTurnedTitleGermanLength : NaturalInkWidth(runs));
  if (title.baselineRow != layout::kTurnedTitleBaselineRow)
    Fail("baseline of the turned title", layout::kTurnedTitleBaselineRow, title.baselineRow);
  if (language == Language::German && title.height != layout::kTurnedTitleBaselineRow + 1)
    Fail("height of the turned title", layout::kTurnedTitleBaselineRow + 1, title.height);
  const int lastRow = layout::kTurnedTitleFirstRow - (title.width - 1);
  if (lastRow < layout::kTurnedTitleLastRowAtLeast)
    Fail("last row of the turned title", layout::kTurnedTitleLastRowAtLeast, lastRow);
  for (int y = 0; y < title.height; ++y)
    for (int x = 0; x < title.width; ++x)
      if (title.At(x, y)) bitmap.SetPixel(layout::kTurnedTitleTopColumn + y, layout::kTurnedTitleFirstRow - x, kInk);
}

// The word of an x-axis title (see layout::TitleWord).
TextPlacement TitleWord(Language language, const layout::TitleWord& word) {
  std::vector<TextRun> runs = {{SansSerif(), TitleText(language, word.msgid)}};
  if (language == Language::German)
    return {std::move(runs), word.germanLeft, word.inkRight, word.baselineRow, word.top, word.germanBottom};
  const int inkLeft = word.inkRight - NaturalInkWidth(runs) + 1;
  if (inkLeft < word.roomLeft) Fail("first column of an axis title at least", word.roomLeft, inkLeft);
  return {std::move(runs), inkLeft, word.inkRight, word.baselineRow, word.top, -1};
}

}  // namespace

DiagramBitmap DrawBackground(AxisMode axis, Language language) {
  const layout::AxisPicture picture = layout::LayoutOf(axis);
  DiagramBitmap bitmap;
  DrawFrame(bitmap, picture.arrowTip, language);
  for (const layout::Tick& tick : picture.ticks)
    bitmap.FillRect(tick.column, layout::kTickFirstRow, tick.column, tick.lastRow, kInk);
  for (const layout::TextPlacement& label : picture.labels) PlaceText(bitmap, PlacementOf(label));
  PlaceText(bitmap, TitleWord(language, picture.title));
  for (const layout::TextPlacement& unit : picture.units) PlaceText(bitmap, PlacementOf(unit));
  return bitmap;
}

}  // namespace velmora::pictures
