#include "render/scan_chart.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "base/extended_math.h"
#include "render/antialiased_line.h"
#include "render/chart_text.h"
#include "render/scan_marks.h"
#include "text/csv_dialect.h"

namespace velmora {
namespace {

// Ten to a whole power as a double: exact from 10^0 to 10^22, correctly
// rounded below 1 (one division), so the same on every target.
double PowerOfTen(int exponent) {
  double p = 1;
  for (int i = 0; i < std::abs(exponent); ++i) p *= 10;
  return exponent >= 0 ? p : 1 / p;
}

// The decades the axes reach: a rate of 10^-6 per second to 10^9.
constexpr int kLowestDecade = -6;
constexpr int kHighestDecade = 9;

constexpr Rgb kGridGrey{230, 230, 230};
constexpr Rgb kLegendFrameGrey{160, 160, 160};
constexpr std::uint32_t kTextBlack = 0x000000;
constexpr int kTickLength = 4;
// Columns kept clear on either side of the text of a frame without a series.
constexpr int kEmptyTextMargin = 8;

int RoundToPixel(double value) {
  const double clamped = std::clamp(value, -1e6, 1e6);
  return static_cast<int>(RoundHalfEven(static_cast<Extended>(clamped)));
}

struct Extent {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void Take(double v) {
    if (!std::isfinite(v)) return;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  bool Empty() const { return !(low <= high); }
};

}  // namespace

ChartAxis LinearAxis(double low, double high, bool fromZero, char decimalSeparator) {
  if (fromZero) low = std::min(0.0, low);
  if (!(high > low)) {
    const double widen = low != 0 ? std::fabs(low) / 10 : 1;
    if (!fromZero) low -= widen;
    high += widen;
  }
  // A step of m x 10^k, m one of 1, 2, 5: the smallest at or above a fifth
  // of the span.
  const double raw = (high - low) / 5;
  int k = kLowestDecade;
  while (k < kHighestDecade && PowerOfTen(k + 1) <= raw) ++k;
  int m = 1;
  if (raw > 5 * PowerOfTen(k)) {
    k += 1;
  } else if (raw > 2 * PowerOfTen(k)) {
    m = 5;
  } else if (raw > PowerOfTen(k)) {
    m = 2;
  }
  const int decimals = std::max(0, -k);
  // A tick's value: (n m) x 10^k, formed from whole numbers by one exact or
  // correctly rounded operation.
  const auto valueOf = [&](std::int64_t n) {
    const double units = static_cast<double>(n * m);
    return k >= 0 ? units * PowerOfTen(k) : units / PowerOfTen(-k);
  };
  const double step = valueOf(1);
  ChartAxis axis;
  std::int64_t first = 0;
  std::int64_t last = 0;
  if (fromZero) {
    // The rate axis: from 0 to the tick at or above the highest value.
    first = static_cast<std::int64_t>(std::floor(low / step));
    last = static_cast<std::int64_t>(std::ceil(high / step));
    axis.from = valueOf(first);
    axis.to = valueOf(last);
  } else {
    // The scanned quantity: its range with a margin of 2 % either side, so
    // that no point sits on the frame; the ticks within.
    const double margin = (high - low) / 50;
    axis.from = low - margin;
    axis.to = high + margin;
    first = static_cast<std::int64_t>(std::ceil(axis.from / step));
    last = static_cast<std::int64_t>(std::floor(axis.to / step));
  }
  for (std::int64_t n = first; n <= last; ++n) {
    const std::int64_t units = n * m * (k > 0 ? static_cast<std::int64_t>(PowerOfTen(k)) : 1);
    axis.ticks.push_back({valueOf(n), FormatFixedUnits(units, decimals, decimalSeparator)});
  }
  return axis;
}

ChartAxis LogarithmicAxis(double low, double high, char decimalSeparator) {
  assert(low > 0 && "a logarithmic axis starts above 0");
  int a = kLowestDecade;
  while (a < kHighestDecade && PowerOfTen(a + 1) <= low) ++a;
  int b = a + 1;
  while (b < kHighestDecade + 1 && PowerOfTen(b) < high) ++b;
  ChartAxis axis;
  axis.logarithmic = true;
  axis.from = PowerOfTen(a);
  axis.to = PowerOfTen(b);
  for (int k = a; k <= b; ++k) {
    const std::int64_t units = k >= 0 ? static_cast<std::int64_t>(PowerOfTen(k)) : 1;
    axis.ticks.push_back({PowerOfTen(k), FormatFixedUnits(units, std::max(0, -k), decimalSeparator)});
    if (k == b) break;
    for (int j = 2; j <= 9; ++j) {
      const double value = k >= 0 ? j * PowerOfTen(k) : j / PowerOfTen(-k);
      axis.ticks.push_back({value, ""});
    }
  }
  return axis;
}

double PixelOf(const ChartAxis& axis, double value, int low, int high) {
  Extended fraction;
  if (axis.logarithmic) {
    const Extended from = LogExtended(axis.from);
    fraction = (LogExtended(value) - from) / (LogExtended(axis.to) - from);
  } else {
    fraction = (Extended(value) - axis.from) / (Extended(axis.to) - axis.from);
  }
  return static_cast<double>(Extended(low) + fraction * (high - low));
}

ChartAxes AxesOf(const ChartModel& model) {
  Extent x, y, positive;
  for (const ChartSeries& s : model.series) {
    x.Take(s.xFrom);
    x.Take(s.xTo);
    const auto take = [&](const ChartPoint& p, bool withSigma) {
      x.Take(p.x);
      y.Take(p.y + (withSigma ? p.sigma : 0));
      if (!model.yFromZero) y.Take(p.y - (withSigma ? p.sigma : 0));
      if (p.y > 0) positive.Take(p.y);
      if (withSigma && p.y + p.sigma > 0) positive.Take(p.y + p.sigma);
      if (withSigma && p.y - p.sigma > 0) positive.Take(p.y - p.sigma);
    };
    for (const ChartPoint& p : s.points) take(p, true);
    for (const ChartPoint& p : s.expectation) take(p, false);
  }
  if (x.Empty()) x = {0, 1};
  ChartAxes axes;
  axes.x = model.xFromZero ? LinearAxis(0, x.high, true, model.decimalSeparator)
                           : LinearAxis(x.low, x.high, false, model.decimalSeparator);
  if (model.logarithmic) {
    axes.y = positive.Empty() ? LogarithmicAxis(1, 10, model.decimalSeparator)
                              : LogarithmicAxis(positive.low, positive.high, model.decimalSeparator);
  } else if (model.yFromZero) {
    axes.y = LinearAxis(0, y.Empty() ? 1 : y.high, true, model.decimalSeparator);
  } else {
    axes.y = y.Empty() ? LinearAxis(0, 1, false, model.decimalSeparator)
                       : LinearAxis(y.low, y.high, false, model.decimalSeparator);
  }
  return axes;
}

double ChartColumn(const ChartAxes& axes, double x) {
  return PixelOf(axes.x, x, kPlotFrame.left, kPlotFrame.right - 1);
}
double ChartRow(const ChartAxes& axes, double y) { return PixelOf(axes.y, y, kPlotFrame.bottom - 1, kPlotFrame.top); }

namespace {

// Where the painter draws: the chart's image at its layout size, pixel by
// pixel as always, or for a device pixel ratio above 1, each part at the
// device's size in the place its layout pixels map to (pixel_ratio.h).
// The painter works in layout pixels throughout, so the layout, the ticks
// and the legend's corner come out the same at every ratio.
class ChartCanvas {
 public:
  explicit ChartCanvas(const PixelGrid& grid) : grid_(grid), image_(grid.Width(), grid.Height()) {}

  // The layout pixels [left, right] x [top, bottom], clipped to the chart.
  void Fill(int left, int top, int right, int bottom, Rgb colour) {
    if (grid_.IsLayoutSize()) {
      image_.FillRect(left, top, right, bottom, colour);
      return;
    }
    const DeviceRect r = grid_.Snap(left, top, right, bottom);
    image_.FillRect(r.left, r.top, r.right - 1, r.bottom - 1, colour);
  }

  void Text(const ChartFont& font, int left, int baseline, std::string_view text, std::uint32_t colour) {
    if (grid_.IsLayoutSize()) {
      DrawText(image_, font, left, baseline, text, colour);
    } else {
      DrawText(image_.Surface(), grid_, font, left, baseline, text, colour);
    }
  }

  void TextUpwards(const ChartFont& font, int baseline, int bottom, std::string_view text, std::uint32_t colour) {
    if (grid_.IsLayoutSize()) {
      DrawTextUpwards(image_, font, baseline, bottom, text, colour);
    } else {
      DrawTextUpwards(image_.Surface(), grid_, font, baseline, bottom, text, colour);
    }
  }

  // An anti-aliased line between layout points (fractional), clipped to
  // the frame's pixels.
  void Line(const PlotFrame& clip, std::uint32_t colour, double x0, double y0, double x1, double y1) {
    DrawingSurface surface = image_.Surface();
    if (grid_.IsLayoutSize()) {
      surface.left = clip.left;
      surface.top = clip.top;
      surface.right = clip.right;
      surface.bottom = clip.bottom;
      DrawAntialiasedLine(surface, colour, x0, y0, x1, y1);
      return;
    }
    const DeviceRect r = grid_.Snap(clip.left, clip.top, clip.right - 1, clip.bottom - 1);
    surface.left = r.left;
    surface.top = r.top;
    surface.right = std::min(r.right, grid_.Width());
    surface.bottom = std::min(r.bottom, grid_.Height());
    DrawAntialiasedSegment(surface, colour, grid_.X(x0), grid_.Y(y0), grid_.X(x1), grid_.Y(y1));
  }

  void Mark(int x, int y, int slot, bool hollow) {
    if (grid_.IsLayoutSize()) {
      DrawMark(image_, x, y, slot, hollow);
    } else {
      DrawMark(image_.Surface(), grid_, x, y, slot, hollow);
    }
  }

  RgbImage Take() { return std::move(image_); }

 private:
  PixelGrid grid_;
  RgbImage image_;
};

class ChartPainter {
 public:
  ChartPainter(const ChartModel& model, const PixelGrid& grid) : model_(model), canvas_(grid) {}

  // The frame's text without a series (often a refusal naming files or
  // scans, far longer than the frame is wide): broken at spaces into lines
  // that fit the frame, each centred, the block centred in the frame.
  void EmptyText() {
    const int room = f_.right - f_.left - 2 * kEmptyTextMargin;
    std::vector<std::string_view> lines;
    std::string_view rest = model_.emptyText;
    while (!rest.empty()) {
      std::size_t end = rest.size();
      while (TextWidth(kChartFontLarge, rest.substr(0, end)) > room) {
        const std::size_t space = rest.rfind(' ', end - 1);
        if (space == std::string_view::npos || space == 0) break;  // one word wider than the frame
        end = space;
      }
      lines.push_back(rest.substr(0, end));
      rest.remove_prefix(end);
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    const int height = kChartFontLarge.height;
    int baseline = (f_.top + f_.bottom) / 2 - static_cast<int>(lines.size() - 1) * height / 2;
    for (std::string_view line : lines) {
      const int width = TextWidth(kChartFontLarge, line);
      canvas_.Text(kChartFontLarge, (f_.left + f_.right - width) / 2, baseline, line, kTextBlack);
      baseline += height;
    }
  }

  RgbImage Paint() {
    if (model_.series.empty()) {
      Axes();
      Titles();
      EmptyText();
      return canvas_.Take();
    }
    MakeAxes();
    Range(true);
    Grid();
    Range(false);
    Axes();
    Ticks();
    Titles();
    for (const ChartSeries& series : model_.series) Series(series);
    Legend();
    return canvas_.Take();
  }

 private:
  void MakeAxes() {
    const ChartAxes axes = AxesOf(model_);
    x_ = axes.x;
    y_ = axes.y;
  }

  double X(double value) const { return ChartColumn({x_, y_}, value); }
  double Y(double value) const { return ChartRow({x_, y_}, value); }

  // The marked range: its band over the frame's height beneath the grid,
  // its ends as lines over it.
  void Range(bool band) {
    if (!model_.range) return;
    const int from = std::max(f_.left, RoundToPixel(X(model_.range->from)));
    const int to = std::min(f_.right - 1, RoundToPixel(X(model_.range->to)));
    if (from > to) return;
    if (band) {
      canvas_.Fill(from, f_.top, to, f_.bottom - 1, kRangeBand);
      return;
    }
    canvas_.Fill(from, f_.top, from, f_.bottom - 1, kRangeEnd);
    canvas_.Fill(to, f_.top, to, f_.bottom - 1, kRangeEnd);
  }
  bool Plottable(double y) const { return !y_.logarithmic || y > 0; }

  void Grid() {
    for (const ChartTick& t : x_.ticks) {
      const int column = RoundToPixel(X(t.value));
      canvas_.Fill(column, f_.top, column, f_.bottom - 1, kGridGrey);
    }
    for (const ChartTick& t : y_.ticks) {
      if (t.label.empty()) continue;
      const int row = RoundToPixel(Y(t.value));
      canvas_.Fill(f_.left, row, f_.right - 1, row, kGridGrey);
    }
  }

  void Axes() {
    canvas_.Fill(f_.left - 1, f_.top, f_.left - 1, f_.bottom, kBlackRgb);
    canvas_.Fill(f_.left - 1, f_.bottom, f_.right - 1, f_.bottom, kBlackRgb);
  }

  void Ticks() {
    const ChartFont& font = kChartFontSmall;
    for (const ChartTick& t : x_.ticks) {
      const int column = RoundToPixel(X(t.value));
      canvas_.Fill(column, f_.bottom + 1, column, f_.bottom + kTickLength, kBlackRgb);
      const int width = TextWidth(font, t.label);
      canvas_.Text(font, column - width / 2, f_.bottom + kTickLength + 2 + font.ascent, t.label, kTextBlack);
    }
    for (const ChartTick& t : y_.ticks) {
      const int row = RoundToPixel(Y(t.value));
      const int length = t.label.empty() ? kTickLength / 2 : kTickLength;
      canvas_.Fill(f_.left - length - 1, row, f_.left - 2, row, kBlackRgb);
      if (t.label.empty()) continue;
      const int width = TextWidth(font, t.label);
      // Digits stand about 8 of 11 pixels high: centred on the tick.
      canvas_.Text(font, f_.left - kTickLength - 4 - width, row + 4, t.label, kTextBlack);
    }
  }

  void Titles() {
    const ChartFont& font = kChartFontLarge;
    const int xWidth = TextWidth(font, model_.xTitle);
    canvas_.Text(font, (f_.left + f_.right - xWidth) / 2, kChartHeight - 8, model_.xTitle, kTextBlack);
    const int yWidth = TextWidth(font, model_.yTitle);
    canvas_.TextUpwards(font, 4 + font.ascent, (f_.top + f_.bottom + yWidth) / 2, model_.yTitle, kTextBlack);
  }

  void Series(const ChartSeries& s) {
    const std::uint32_t colour = kMarkColours[static_cast<std::size_t>(s.slot)];
    const Rgb rgb = RgbFromColour(colour);
    // The expectation: clipped to the plot's frame.
    for (std::size_t i = 1; i < s.expectation.size(); ++i) {
      const ChartPoint& a = s.expectation[i - 1];
      const ChartPoint& b = s.expectation[i];
      if (!Plottable(a.y) || !Plottable(b.y)) continue;
      canvas_.Line(f_, colour, X(a.x), Y(a.y), X(b.x), Y(b.y));
    }
    // Error bars, then the marks over them.
    for (const ChartPoint& p : s.points) {
      if (p.sigma <= 0) continue;
      const int column = RoundToPixel(X(p.x));
      const int top = std::max(f_.top, RoundToPixel(Y(p.y + p.sigma)));
      const int bottom = std::min(f_.bottom - 1, Plottable(p.y - p.sigma) ? RoundToPixel(Y(p.y - p.sigma)) : f_.bottom);
      if (top > bottom) continue;
      canvas_.Fill(column, top, column, bottom, rgb);
      // The caps, where the bar ends within the frame.
      if (Plottable(p.y - p.sigma) && bottom == RoundToPixel(Y(p.y - p.sigma)))
        canvas_.Fill(column - 2, bottom, column + 2, bottom, rgb);
      if (top == RoundToPixel(Y(p.y + p.sigma))) canvas_.Fill(column - 2, top, column + 2, top, rgb);
    }
    for (const ChartPoint& p : s.points) {
      if (!Plottable(p.y)) continue;
      const int column = RoundToPixel(X(p.x));
      const int row = RoundToPixel(Y(p.y));
      if (row < f_.top || row >= f_.bottom) continue;
      canvas_.Mark(column, row, s.slot, s.hollow);
    }
  }

  void Legend() {
    const ChartFont& font = kChartFontSmall;
    constexpr int kRow = 15;
    constexpr int kPad = 6;
    int width = 0;
    int listed = 0;
    for (const ChartSeries& s : model_.series) {
      if (s.legend.empty()) continue;
      width = std::max(width, TextWidth(font, s.legend));
      ++listed;
    }
    if (listed == 0) return;
    width = std::min(width + 2 * kPad + kScanMarkSize + kPad, f_.right - f_.left - 12);
    const int height = listed * kRow + kPad;
    // In the corner of the frame where it hides the fewest points and the
    // least of the model's lines: top right, top left, bottom right or
    // bottom left, the first of them at a tie.
    const int corners[4][2] = {{f_.right - 6 - width, f_.top + 6},
                               {f_.left + 6, f_.top + 6},
                               {f_.right - 6 - width, f_.bottom - 6 - height},
                               {f_.left + 6, f_.bottom - 6 - height}};
    int best = 0;
    long fewest = -1;
    for (int c = 0; c < 4; ++c) {
      const int l = corners[c][0], t = corners[c][1];
      long hidden = 0;
      const auto count = [&](const ChartPoint& p) {
        if (!Plottable(p.y)) return;
        const double x = X(p.x), y = Y(p.y);
        if (x >= l && x <= l + width && y >= t && y <= t + height) ++hidden;
      };
      for (const ChartSeries& s : model_.series) {
        for (const ChartPoint& p : s.points) count(p);
        for (const ChartPoint& p : s.expectation) count(p);
      }
      if (fewest < 0 || hidden < fewest) {
        fewest = hidden;
        best = c;
      }
    }
    const int left = corners[best][0];
    const int top = corners[best][1];
    const int right = left + width;
    canvas_.Fill(left, top, right, top + height, kWhiteRgb);
    canvas_.Fill(left, top, right, top, kLegendFrameGrey);
    canvas_.Fill(left, top + height, right, top + height, kLegendFrameGrey);
    canvas_.Fill(left, top, left, top + height, kLegendFrameGrey);
    canvas_.Fill(right, top, right, top + height, kLegendFrameGrey);
    int rowTop = top + kPad / 2;
    for (const ChartSeries& s : model_.series) {
      if (s.legend.empty()) continue;
      canvas_.Mark(left + kPad + kScanMarkSize / 2, rowTop + kRow / 2, s.slot, s.hollow);
      canvas_.Text(font, left + 2 * kPad + kScanMarkSize, rowTop + kRow / 2 + 4, s.legend, kTextBlack);
      rowTop += kRow;
    }
  }

  const ChartModel& model_;
  ChartCanvas canvas_;
  const PlotFrame f_ = kPlotFrame;
  ChartAxis x_;
  ChartAxis y_;
};

}  // namespace

PixelGrid ChartGrid(double ratio) { return PixelGrid::For(kChartWidth, kChartHeight, ratio); }

RgbImage DrawScanChart(const ChartModel& model) { return DrawScanChart(model, 1.0); }

RgbImage DrawScanChart(const ChartModel& model, double ratio) { return ChartPainter(model, ChartGrid(ratio)).Paint(); }

}  // namespace velmora
