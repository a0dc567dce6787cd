// The station's chart and the marks: the axes' ranges and ticks, the pixels
// of a point, its error bar and its mark, and the marks over the diagram.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/chart_text.h"
#include "render/scan_chart.h"
#include "render/scan_marks.h"

namespace velmora {
namespace {

std::vector<std::string> Labels(const ChartAxis& axis) {
  std::vector<std::string> labels;
  for (const ChartTick& t : axis.ticks) labels.push_back(t.label);
  return labels;
}

TEST(ScanChartAxes, LinearTicksAreOneTwoOrFiveTimesAPowerOfTen) {
  // 3 to 22 degrees: steps of 5 within a margin of 2 % of 19 either side.
  const ChartAxis angle = LinearAxis(3, 22, false, ',');
  EXPECT_DOUBLE_EQ(angle.from, 3 - 0.38);
  EXPECT_DOUBLE_EQ(angle.to, 22 + 0.38);
  EXPECT_EQ(Labels(angle), (std::vector<std::string>{"5", "10", "15", "20"}));
  // A rate up to 1301 per second from 0: steps of 500, up to the tick above.
  const ChartAxis rate = LinearAxis(0, 1301, true, ',');
  EXPECT_EQ(rate.to, 1500);
  EXPECT_EQ(Labels(rate), (std::vector<std::string>{"0", "500", "1000", "1500"}));
  // Currents from 0.2 to 2 mA: 0.5 mA apart, with one decimal.
  EXPECT_EQ(Labels(LinearAxis(0.2, 2, false, ',')), (std::vector<std::string>{"0,5", "1,0", "1,5", "2,0"}));
  // A transmission below 1: 0.1 apart, from 0 to 0.4.
  EXPECT_EQ(Labels(LinearAxis(0, 0.31, true, '.')), (std::vector<std::string>{"0.0", "0.1", "0.2", "0.3", "0.4"}));
  // A single value gets a range about it.
  const ChartAxis single = LinearAxis(35, 35, false, ',');
  EXPECT_LT(single.from, 35);
  EXPECT_GT(single.to, 35);
}

TEST(ScanChartAxes, LogarithmicTicksAtEveryDecadeWithUnlabelledOnesBetween) {
  const ChartAxis axis = LogarithmicAxis(0.15, 1300, ',');
  EXPECT_DOUBLE_EQ(axis.from, 0.1);
  EXPECT_EQ(axis.to, 10000);
  std::vector<std::string> labelled;
  for (const ChartTick& t : axis.ticks)
    if (!t.label.empty()) labelled.push_back(t.label);
  EXPECT_EQ(labelled, (std::vector<std::string>{"0,1", "1", "10", "100", "1000", "10000"}));
  EXPECT_EQ(axis.ticks.size(), 6u + 5u * 8u);
  // A decade is an equal stretch of pixels: 10 lies a fifth of the way.
  EXPECT_DOUBLE_EQ(PixelOf(axis, 10, 0, 500), 200);
  EXPECT_DOUBLE_EQ(PixelOf(LinearAxis(0, 1301, true, ','), 750, 300, 0), 150);
}

TEST(ScanChart, APointHasItsMarkAndItsErrorBarAtItsValues) {
  ChartModel model;
  model.xTitle = "Bragg-Winkel β (°)";
  model.yTitle = "Zählrate R (1/s)";
  ChartSeries s;
  s.slot = 1;  // a square
  s.xFrom = 0;
  s.xTo = 10;
  s.points = {{4, 48, 24}};
  s.legend = "1";
  model.series = {s};
  const RgbImage chart = DrawScanChart(model);
  ASSERT_EQ(chart.Width(), kChartWidth);
  ASSERT_EQ(chart.Height(), kChartHeight);
  // The frame's columns 64 to 545 span x from -0.2 to 10.2: x = 4 at
  // 64 + 4.2 / 10.4 x 481 = 258.25. Its rows 355 (y = 0) to 12 (y = 80,
  // the tick above 72 in steps of 20): y = 48 at 355 - 48 / 80 x 343 =
  // 149.2, the bar's ends 72 and 24 at 46.3 and 252.1.
  const Rgb colour = RgbFromColour(kMarkColours[1]);
  EXPECT_EQ(chart.Pixel(258, 149), colour) << "the mark";
  EXPECT_EQ(chart.Pixel(256, 147), colour) << "a square of 5 x 5";
  EXPECT_EQ(chart.Pixel(255, 149), kWhiteRgb);
  for (const int row : {46, 100, 200, 252}) EXPECT_EQ(chart.Pixel(258, row), colour) << row;
  EXPECT_EQ(chart.Pixel(260, 46), colour) << "the bar's caps";
  EXPECT_EQ(chart.Pixel(256, 252), colour);
  EXPECT_EQ(chart.Pixel(260, 100), kWhiteRgb) << "no cap between";
  // Above the bar only the grid, light grey at the ticks 2 apart: x = 4
  // is one, and so is x = 6 at 64 + 6.2 / 10.4 x 481 = 350.75.
  const Rgb grid{230, 230, 230};
  EXPECT_EQ(chart.Pixel(258, 44), grid);
  EXPECT_EQ(chart.Pixel(257, 44), kWhiteRgb);
  EXPECT_EQ(chart.Pixel(351, 300), grid);
  // The axes black along the frame's left and bottom.
  EXPECT_EQ(chart.Pixel(63, 100), kBlackRgb);
  EXPECT_EQ(chart.Pixel(200, 356), kBlackRgb);
}

// An evaluation's chart: axes from 0, a fitted line through the origin,
// points with error bars and a range marked beneath them.
TEST(ScanChart, AFittedLineFromTheOriginAnErrorBarAndARangeAtTheirPixels) {
  ChartModel model;
  model.xTitle = "1/U (1/kV)";
  model.yTitle = "λmin (pm)";
  model.xFromZero = true;
  ChartSeries s;
  s.xFrom = 0;
  s.xTo = 0.048;
  s.points = {{0.01, 70, 5}, {0.03, 37.5, 2}};
  s.expectation = {{0, 0, 0}, {0.048, 60, 0}};
  model.series = {s};
  model.range = ChartRange{0.02, 0.03};
  const RgbImage chart = DrawScanChart(model);
  // x from 0 to 0.05 (ticks 0.01 apart, the one at or above 0.048) over
  // the columns 64 to 545: x at 64 + 9620 x. y from 0 to 80 (ticks 20
  // apart, the one at or above 75) over the rows 355 to 12: y at
  // 355 - 4.2875 y.
  const Rgb blue{0, 114, 178};
  // The bar of (0.01, 70 ± 5) in column 160.2 from row 33.44 (75) to
  // 76.31 (65), its caps 5 wide, the mark at row 54.88.
  for (const int row : {33, 40, 60, 76}) EXPECT_EQ(chart.Pixel(160, row), blue) << row;
  EXPECT_EQ(chart.Pixel(158, 33), blue);
  EXPECT_EQ(chart.Pixel(162, 76), blue);
  EXPECT_EQ(chart.Pixel(160, 32), (Rgb{230, 230, 230})) << "the grid above the bar";
  EXPECT_EQ(chart.Pixel(157, 55), blue) << "the disc";
  // The line from (64, 355) to (525.76, 97.75), 0.55711 rows down a
  // column: at column 70 it passes row 351.657, so that row 352 takes 0.657
  // of the blue over white and row 351 0.343; at column 200 row 279.233
  // (row 279: 0.767); at column 522 row 99.844 (row 100: 0.844). A channel
  // c becomes (1 - w) 255 + w c.
  const auto blended = [](double w) {
    return Rgb{static_cast<std::uint8_t>(std::lround((1 - w) * 255)),
               static_cast<std::uint8_t>(std::lround((1 - w) * 255 + w * 114)),
               static_cast<std::uint8_t>(std::lround((1 - w) * 255 + w * 178))};
  };
  const auto near = [](Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
  };
  struct Case {
    int column, row;
    double weight;
  };
  for (const Case c : {Case{70, 352, 0.657}, Case{70, 351, 0.343}, Case{200, 279, 0.767}, Case{200, 280, 0.233},
                       Case{522, 100, 0.844}}) {
    EXPECT_TRUE(near(chart.Pixel(c.column, c.row), blended(c.weight)))
        << c.column << "," << c.row << ": " << int(chart.Pixel(c.column, c.row).r) << " "
        << int(chart.Pixel(c.column, c.row).g) << " " << int(chart.Pixel(c.column, c.row).b);
  }
  EXPECT_EQ(chart.Pixel(532, 94), kWhiteRgb) << "the line ends at x = 0.048";
  // The range from 0.02 (column 256.4) to 0.03 (352.6): its ends over the
  // grid lines there, its band beneath the rest.
  EXPECT_EQ(chart.Pixel(256, 300), kRangeEnd);
  EXPECT_EQ(chart.Pixel(353, 300), kRangeEnd);
  EXPECT_EQ(chart.Pixel(300, 300), kRangeBand);
  EXPECT_EQ(chart.Pixel(255, 300), kWhiteRgb);
  EXPECT_EQ(chart.Pixel(354, 300), kWhiteRgb);
}

TEST(ScanChart, WithoutASeriesTheFrameSaysSo) {
  ChartModel model;
  model.emptyText = "Noch keine Messung gezeigt.";
  const RgbImage chart = DrawScanChart(model);
  int inked = 0;
  for (int y = kPlotFrame.top; y < kPlotFrame.bottom; ++y)
    for (int x = kPlotFrame.left; x < kPlotFrame.right; ++x) inked += chart.Pixel(x, y) == kWhiteRgb ? 0 : 1;
  EXPECT_GT(inked, 100) << "the text";
  EXPECT_GT(TextWidth(kChartFontLarge, model.emptyText), 100);
}

TEST(ScanMarks, EachPlaceHasItsShapeCentredOnItsPointAndClippedAtTheEdges) {
  // Six shapes, no two alike, each inking its centre.
  for (int a = 0; a < kMarkSlots; ++a) {
    EXPECT_TRUE(MarkInks(a, 3, 3)) << a;
    for (int b = a + 1; b < kMarkSlots; ++b) {
      bool differ = false;
      for (int y = 0; y < kScanMarkSize; ++y)
        for (int x = 0; x < kScanMarkSize; ++x) differ = differ || MarkInks(a, x, y) != MarkInks(b, x, y);
      EXPECT_TRUE(differ) << a << " and " << b;
    }
  }
  DiagramBitmap diagram;
  const std::vector<ScanMark> marks = {{100, 200, 0}, {0, 0, 5}, {719, 519, 2}, {-50, 700, 1}};
  DrawScanMarks(diagram, marks);
  EXPECT_EQ(diagram.Pixel(100, 200), RgbFromColour(kMarkColours[0]));
  EXPECT_EQ(diagram.Pixel(97, 200), RgbFromColour(kMarkColours[0]));
  EXPECT_EQ(diagram.Pixel(97, 197), kWhiteRgb) << "the disc's corner";
  EXPECT_EQ(diagram.Pixel(0, 0), RgbFromColour(kMarkColours[5]));
  EXPECT_EQ(diagram.Pixel(719, 519), RgbFromColour(kMarkColours[2]));
  // The swatch: the mark on white, in the middle of 13 x 13.
  const RgbImage swatch = MarkSwatch(4);
  EXPECT_EQ(swatch.Pixel(6, 6), RgbFromColour(kMarkColours[4]));
  EXPECT_EQ(swatch.Pixel(0, 0), kWhiteRgb);
}

TEST(ChartText, LettersAreBlendedByTheirCoverageAndMeasuredByTheirAdvances) {
  EXPECT_EQ(TextWidth(kChartFontSmall, ""), 0);
  EXPECT_EQ(TextWidth(kChartFontSmall, "00"), 2 * TextWidth(kChartFontSmall, "0"));
  EXPECT_EQ(TextWidth(kChartFontSmall, "\xFF"), TextWidth(kChartFontSmall, "?")) << "a broken byte as a question mark";
  RgbImage image(40, 20);
  DrawText(image, kChartFontLarge, 2, 15, "H", 0x000000);
  int black = 0, grey = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      const Rgb p = image.Pixel(x, y);
      if (p == kBlackRgb)
        ++black;
      else if (p != kWhiteRgb)
        ++grey;
    }
  EXPECT_GE(black, 4) << "the stems";
  EXPECT_GT(grey, 4) << "anti-aliased edges";
  EXPECT_EQ(image.Pixel(2 + TextWidth(kChartFontLarge, "H") + 2, 10), kWhiteRgb);
}

}  // namespace
}  // namespace velmora
