// The station's chart and the marks: the axes' ranges and ticks, the pixels
// of a point, its error bar and its mark, and the marks over the diagram.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/chart_text.h"
#include "render/scan_chart.h"
#include "render/scan_marks.h"
#include "tests/render/ink_groups.h"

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

TEST(ScanChart, AFrameTextWiderThanTheFrameIsBrokenIntoLinesWithinIt) {
  // A refusal as the evaluation's chart shows it, far wider than the frame.
  ChartModel model;
  model.emptyText =
      "Messung 1: Messungen bei nur 1 verschiedenen Spannungen; für Duane–Hunt sind mindestens drei nötig";
  ASSERT_GT(TextWidth(kChartFontLarge, model.emptyText), kPlotFrame.right - kPlotFrame.left);
  const RgbImage chart = DrawScanChart(model);
  int firstRow = kPlotFrame.bottom, lastRow = kPlotFrame.top;
  for (int y = kPlotFrame.top; y < kPlotFrame.bottom; ++y) {
    for (int x = kPlotFrame.left; x < kPlotFrame.right; ++x) {
      if (chart.Pixel(x, y) == kWhiteRgb) continue;
      // No letter on the frame's edge columns: every line fits within it.
      EXPECT_GT(x, kPlotFrame.left + 2) << "row " << y;
      EXPECT_LT(x, kPlotFrame.right - 3) << "row " << y;
      firstRow = std::min(firstRow, y);
      lastRow = std::max(lastRow, y);
    }
  }
  EXPECT_GT(lastRow - firstRow, kChartFontLarge.height) << "two lines or more";
  // Left of the frame, the y axis' title stays clear of the text.
  for (int y = firstRow; y <= lastRow; ++y) {
    for (int x = 0; x < kPlotFrame.left - 1; ++x) EXPECT_EQ(chart.Pixel(x, y), kWhiteRgb) << x << "," << y;
  }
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

// --- The chart drawn for a device pixel ratio ---

// The chart of a point with its error bar (the first test's).
ChartModel OnePointModel() {
  ChartModel model;
  model.xTitle = "Bragg-Winkel β (°)";
  model.yTitle = "Zählrate R (1/s)";
  ChartSeries s;
  s.slot = 1;
  s.xFrom = 0;
  s.xTo = 10;
  s.points = {{4, 48, 24}};
  s.legend = "1";
  model.series = {s};
  return model;
}

// Charts of every part: a range, a logarithmic axis, the model's lines,
// several series with legends, the empty chart.
std::vector<ChartModel> SomeModels() {
  std::vector<ChartModel> models = {OnePointModel()};
  ChartModel many;
  many.xTitle = "Anodenspannung U (kV)";
  many.yTitle = "Zählrate R (1/s)";
  for (int slot = 0; slot < kMarkSlots; ++slot) {
    ChartSeries s;
    s.slot = slot;
    s.xFrom = 20;
    s.xTo = 35;
    for (int i = 0; i <= 15; ++i) s.points.push_back({20.0 + i, 5.0 + slot * 30 + i * i * 0.7, 4});
    for (int i = 0; i <= 30; ++i) s.expectation.push_back({20.0 + i * 0.5, 5.0 + slot * 30 + i * i * 0.175, 0});
    s.legend = "Messung " + std::to_string(slot + 1);
    many.series.push_back(s);
  }
  many.range = ChartRange{24, 27};
  models.push_back(many);
  many.logarithmic = true;
  many.decimalSeparator = '.';
  models.push_back(many);
  ChartModel empty;
  empty.xTitle = "x";
  empty.emptyText = "Noch keine Messung gezeigt.";
  models.push_back(empty);
  return models;
}

// The device point of a layout point of the chart at a ratio, as the test
// works it out.
struct ChartMapping {
  explicit ChartMapping(double ratio)
      : width(static_cast<int>(std::lround(kChartWidth * ratio))),
        height(static_cast<int>(std::lround(kChartHeight * ratio))),
        sx(double(width) / kChartWidth),
        sy(double(height) / kChartHeight) {}
  double X(double x) const { return (x + 0.5) * sx - 0.5; }
  double Y(double y) const { return (y + 0.5) * sy - 0.5; }
  int Column(double x) const { return static_cast<int>(std::lround(X(x))); }
  int Row(double y) const { return static_cast<int>(std::lround(Y(y))); }
  int width, height;
  double sx, sy;
};

TEST(ScanChartAtARatio, At1IsTheChartOfToday) {
  for (const ChartModel& model : SomeModels()) {
    const RgbImage today = DrawScanChart(model);
    for (const double ratio : {1.0, 0.5, 1.0005}) EXPECT_TRUE(DrawScanChart(model, ratio) == today) << ratio;
  }
}

TEST(ScanChartAtARatio, APointHasItsMarkAndItsErrorBarAtTheirMappedPixels) {
  // The layout pixels of the first test: the mark at (258, 149), a square
  // of 5 x 5, the bar in column 258 from row 46 to 252 with caps 5 wide.
  const Rgb colour = RgbFromColour(kMarkColours[1]);
  for (const double ratio : {1.5, 2.0, 2.5}) {
    SCOPED_TRACE(ratio);
    const ChartMapping m(ratio);
    const RgbImage chart = DrawScanChart(OnePointModel(), ratio);
    ASSERT_EQ(chart.Width(), m.width);
    ASSERT_EQ(chart.Height(), m.height);
    EXPECT_EQ(chart.Pixel(m.Column(258), m.Row(149)), colour) << "the mark";
    EXPECT_EQ(chart.Pixel(m.Column(256), m.Row(147)), colour) << "a square of 5 x 5";
    EXPECT_EQ(chart.Pixel(m.Column(254), m.Row(149)), kWhiteRgb);
    for (const int row : {50, 100, 200, 250}) EXPECT_EQ(chart.Pixel(m.Column(258), m.Row(row)), colour) << row;
    EXPECT_EQ(chart.Pixel(m.Column(260), m.Row(46)), colour) << "the bar's caps";
    EXPECT_EQ(chart.Pixel(m.Column(256), m.Row(252)), colour);
    EXPECT_EQ(chart.Pixel(m.Column(260), m.Row(100)), kWhiteRgb) << "no cap between";
    EXPECT_EQ(chart.Pixel(m.Column(258), m.Row(44)), (Rgb{230, 230, 230})) << "the grid above the bar";
    EXPECT_EQ(chart.Pixel(m.Column(63), m.Row(100)), kBlackRgb) << "the y axis";
    EXPECT_EQ(chart.Pixel(m.Column(200), m.Row(356)), kBlackRgb) << "the x axis";
  }
}

// The ticks of both axes at their values' mapped pixels, and every text
// (tick labels, titles, legend) where its ink lies at 1x, mapped, within a
// layout pixel.
TEST(ScanChartAtARatio, TicksAndTextsStandAtTheirMappedPlaces) {
  const PlotFrame f = kPlotFrame;
  for (const ChartModel& model : SomeModels()) {
    const ChartAxes axes = AxesOf(model);
    const RgbImage reference = DrawScanChart(model);
    for (const double ratio : {1.5, 2.0}) {
      SCOPED_TRACE(model.yTitle + " at " + std::to_string(ratio));
      const ChartMapping m(ratio);
      const RgbImage chart = DrawScanChart(model, ratio);
      const int width = static_cast<int>(std::floor(m.sx + 0.5));
      if (!model.series.empty()) {
        // x ticks hang 4 pixels below the frame, one layout pixel wide.
        for (const ChartTick& t : axes.x.ticks) {
          const double column = std::nearbyint(ChartColumn(axes, t.value));
          const int row = m.Row(f.bottom + 2);
          const int centre = m.Column(column);
          ASSERT_TRUE(test::Dark(chart, centre, row)) << t.label;
          int left = centre, right = centre;
          while (test::Dark(chart, left - 1, row)) --left;
          while (test::Dark(chart, right + 1, row)) ++right;
          EXPECT_EQ(right - left + 1, width) << t.label;
          EXPECT_LE(std::fabs((left + right) / 2.0 - m.X(column)), 1.0) << t.label;
        }
        // Labelled y ticks stand out 4 pixels left of the frame.
        for (const ChartTick& t : axes.y.ticks) {
          if (t.label.empty()) continue;
          const double row = std::nearbyint(ChartRow(axes, t.value));
          const int column = m.Column(f.left - 3);
          const int centre = m.Row(row);
          ASSERT_TRUE(test::Dark(chart, column, centre)) << t.label;
          int top = centre, bottom = centre;
          while (test::Dark(chart, column, top - 1)) --top;
          while (test::Dark(chart, column, bottom + 1)) ++bottom;
          EXPECT_LE(std::fabs((top + bottom) / 2.0 - m.Y(row)), 1.0) << t.label;
        }
      }
      // The texts: the x tick labels and the x title below the frame, the y
      // tick labels and the turned y title left of it (grouped by rows and
      // by columns).
      struct Region {
        int left, top, right, bottom, gap;
        bool byRows;
      };
      const Region regions[] = {
          {f.left - 30, f.bottom + 6, kChartWidth - 1, f.bottom + 21, 4, false},  // x tick labels
          {0, f.bottom + 23, kChartWidth - 1, kChartHeight - 1, 12, false},       // x title
          {20, 0, f.left - 8, f.bottom + 4, 3, true},                             // y tick labels
          {0, f.top, 18, f.bottom, 8, true},                                      // y title
      };
      for (const Region& r : regions) {
        const std::vector<test::Box> expected =
            test::InkGroups(reference, r.left, r.top, r.right, r.bottom, r.gap, r.byRows);
        const std::vector<test::Box> found = test::InkGroups(
            chart, static_cast<int>(std::ceil(r.left * m.sx)), static_cast<int>(std::ceil(r.top * m.sy)),
            static_cast<int>((r.right + 1) * m.sx) - 1, static_cast<int>((r.bottom + 1) * m.sy) - 1,
            static_cast<int>(r.gap * (r.byRows ? m.sy : m.sx)), r.byRows);
        ASSERT_EQ(found.size(), expected.size())
            << "texts in columns " << r.left << " to " << r.right << ", rows " << r.top << " to " << r.bottom;
        for (std::size_t i = 0; i < expected.size(); ++i) {
          const test::Box& e = expected[i];
          const test::Box& g = found[i];
          SCOPED_TRACE("the ink at columns " + std::to_string(e.left) + " to " + std::to_string(e.right) + ", rows " +
                       std::to_string(e.top) + " to " + std::to_string(e.bottom));
          EXPECT_LE(std::fabs(g.left - e.left * m.sx), m.sx);
          EXPECT_LE(std::fabs((g.right + 1) - (e.right + 1) * m.sx), m.sx);
          EXPECT_LE(std::fabs(g.top - e.top * m.sy), m.sy);
          EXPECT_LE(std::fabs((g.bottom + 1) - (e.bottom + 1) * m.sy), m.sy);
        }
      }
    }
  }
}

double DistanceToSegment(double ax, double ay, double bx, double by, double px, double py) {
  const double dx = bx - ax, dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The model's line through its mapped points: every pixel it changes
// within a device pixel of it, and ink within a device pixel of every
// point of it inside the frame.
TEST(ScanChartAtARatio, TheModelsLineRunsThroughItsMappedPoints) {
  ChartModel model = OnePointModel();
  ChartSeries& s = model.series[0];
  s.points.clear();
  for (int i = 0; i <= 40; ++i) {
    const double x = i * 0.25;
    s.expectation.push_back({x, 10 + 60 * std::exp(-(x - 4) * (x - 4)) + 2 * x, 0});
  }
  ChartModel without = model;
  without.series[0].expectation.clear();
  without.series[0].points = {{0, 0, 0}, {10, 80, 0}};  // the same axes, the marks out of the way
  model.series[0].points = without.series[0].points;
  const ChartAxes axes = AxesOf(model);
  for (const double ratio : {1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const ChartMapping m(ratio);
    const RgbImage chart = DrawScanChart(model, ratio);
    const RgbImage bare = DrawScanChart(without, ratio);
    std::vector<std::pair<double, double>> line;
    for (const ChartPoint& p : s.expectation) line.push_back({m.X(ChartColumn(axes, p.x)), m.Y(ChartRow(axes, p.y))});
    const auto distance = [&](double px, double py) {
      double nearest = 1e300;
      for (std::size_t i = 1; i < line.size(); ++i)
        nearest = std::min(
            nearest, DistanceToSegment(line[i - 1].first, line[i - 1].second, line[i].first, line[i].second, px, py));
      return nearest;
    };
    int changed = 0;
    for (int y = 0; y < m.height; ++y) {
      for (int x = 0; x < m.width; ++x) {
        if (chart.Pixel(x, y) == bare.Pixel(x, y)) continue;
        ++changed;
        EXPECT_LE(distance(x, y), 1.0) << "pixel (" << x << ", " << y << ")";
      }
    }
    EXPECT_GT(changed, 400 * ratio);
    for (std::size_t i = 1; i < line.size(); ++i) {
      for (int j = 0; j <= 40; ++j) {
        const double px = line[i - 1].first + (line[i].first - line[i - 1].first) * j / 40;
        const double py = line[i - 1].second + (line[i].second - line[i - 1].second) * j / 40;
        if (px < kPlotFrame.left * m.sx + 1 || px > kPlotFrame.right * m.sx - 2) continue;
        bool found = false;
        for (int y = static_cast<int>(py) - 1; y <= static_cast<int>(py) + 2 && !found; ++y)
          for (int x = static_cast<int>(px) - 1; x <= static_cast<int>(px) + 2 && !found; ++x)
            found = chart.Pixel(x, y) != bare.Pixel(x, y) && std::hypot(x - px, y - py) <= 1.0;
        EXPECT_TRUE(found) << "no ink within a pixel of (" << px << ", " << py << ")";
      }
    }
  }
}

}  // namespace
}  // namespace velmora
