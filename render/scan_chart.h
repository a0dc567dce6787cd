#pragma once
// The station's chart: the scans shown, each as points with their error
// bars (sigma = sqrt(N) / dt) in its colour and mark shape (scan_marks.h),
// over the scans' own x quantity, the rate (or a transmission) on a linear
// or logarithmic axis, the counter model's expectation as a thin line in
// the same colour, the axes with their ticks and titles and a legend in the
// corner where it hides the least. What
// is drawn, and every text, comes from the station's behaviour (form/); the
// ranges, ticks and pixels are worked out here, in the same arithmetic on
// every target, so the desktop program and the page show the same bytes.
//
// For a screen whose layout pixel covers more than one device pixel, the
// same chart is drawn for the device pixel ratio (DrawScanChart(model,
// ratio), pixel_ratio.h): the layout, the ticks and the legend are worked
// out in layout pixels as at ratio 1, and each part is drawn at the
// device's size where its layout pixels map to: lines, frames, ticks, error
// bars and the legend's box as whole device pixels, the model's lines
// anti-aliased through their mapped points, the marks as outlines, the
// texts set from Liberation Sans at the device's size. At ratio 1 (any
// ratio whose backing store is the layout size) the bytes are exactly
// those of DrawScanChart(model).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/pixel_ratio.h"
#include "render/rgb_image.h"

namespace velmora {

// The chart's size in pixels.
inline constexpr int kChartWidth = 560;
inline constexpr int kChartHeight = 400;

struct ChartPoint {
  double x = 0;
  double y = 0;
  double sigma = 0;  // 0: no error bar
};

struct ChartSeries {
  int slot = 0;         // colour and shape (scan_marks.h)
  bool hollow = false;  // the shape drawn hollow: a scan measured on a real apparatus
  std::vector<ChartPoint> points;
  // A line through these points in the series' colour: the model's values
  // at the steps, or a fitted line; empty: none.
  std::vector<ChartPoint> expectation;
  // The x range the scan covers when complete (a running scan's points
  // fill it one by one).
  double xFrom = 0;
  double xTo = 0;
  std::string legend;  // empty: the series is not listed in the legend
};

// A range of x marked on the chart: a pale band between its ends, each end
// a line the user can take hold of.
struct ChartRange {
  double from = 0;
  double to = 0;
};

struct ChartModel {
  std::string xTitle;  // with the unit, e.g. "Bragg-Winkel β (°)"
  std::string yTitle;
  bool logarithmic = false;
  // Linear axes that start at 0 (the rate; a quantity that a fit through
  // the origin relates) rather than at the values' least, less a margin.
  bool xFromZero = false;
  bool yFromZero = true;
  char decimalSeparator = ',';
  std::vector<ChartSeries> series;  // drawn in order, later over earlier
  std::string emptyText;            // centred in the frame when there is no series
  std::optional<ChartRange> range;  // drawn beneath the series
};

// A scale along one axis: where a value lies in pixels, and the ticks with
// their labels.
struct ChartTick {
  double value = 0;
  std::string label;  // empty for a minor tick of the logarithmic axis
};
struct ChartAxis {
  double from = 0;  // the value at the low end of the axis
  double to = 1;    // the value at the high end
  bool logarithmic = false;
  std::vector<ChartTick> ticks;
};

// The linear axis through [low, high] with ticks 1, 2 or 5 times a power of
// ten apart, some 4 to 10 of them, labelled with as many decimals as the
// step needs. `fromZero` (the rate axis) runs it from 0 to the tick at or
// above `high`; otherwise it reaches 2 % of the span beyond either end, the
// ticks within.
ChartAxis LinearAxis(double low, double high, bool fromZero, char decimalSeparator);
// The logarithmic axis from the decade at or below `low` (> 0) to the one
// at or above `high`, a labelled tick at each decade and unlabelled ones at
// 2 to 9 times it.
ChartAxis LogarithmicAxis(double low, double high, char decimalSeparator);

// The frame of the plot in the chart: the values' area, left and top
// inclusive, right and bottom exclusive.
struct PlotFrame {
  int left = 64;
  int top = 12;
  int right = kChartWidth - 14;
  int bottom = kChartHeight - 44;
};
inline constexpr PlotFrame kPlotFrame{};

// Where a value of an axis lies in pixels (fractional: lines take it so),
// between `low` (the axis' start) and `high` (its end).
double PixelOf(const ChartAxis& axis, double value, int low, int high);

// The axes the chart of the model draws: x along the frame's columns, y
// along its rows.
struct ChartAxes {
  ChartAxis x;
  ChartAxis y;
};
ChartAxes AxesOf(const ChartModel& model);

// The column of x in the chart (fractional) and the row of y.
double ChartColumn(const ChartAxes& axes, double x);
double ChartRow(const ChartAxes& axes, double y);

// The colours of a marked range: its band and its ends.
inline constexpr Rgb kRangeBand{255, 244, 204};
inline constexpr Rgb kRangeEnd{200, 150, 0};

// The whole chart, kChartWidth x kChartHeight.
RgbImage DrawScanChart(const ChartModel& model);

// The device pixels of the chart drawn for a device pixel ratio:
// round(560 r) x round(400 r).
PixelGrid ChartGrid(double ratio);
// The whole chart for a device pixel ratio, ChartGrid(ratio)'s size.
RgbImage DrawScanChart(const ChartModel& model, double ratio);

}  // namespace velmora
