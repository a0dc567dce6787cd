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

#include <cstdint>
#include <string>
#include <vector>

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
  int slot = 0;  // colour and shape (scan_marks.h)
  std::vector<ChartPoint> points;
  // The model's values at the steps, drawn as a line through them; empty:
  // none.
  std::vector<ChartPoint> expectation;
  // The x range the scan covers when complete (a running scan's points
  // fill it one by one).
  double xFrom = 0;
  double xTo = 0;
  std::string legend;
};

struct ChartModel {
  std::string xTitle;  // with the unit, e.g. "Bragg-Winkel β (°)"
  std::string yTitle;
  bool logarithmic = false;
  char decimalSeparator = ',';
  std::vector<ChartSeries> series;  // drawn in order, later over earlier
  std::string emptyText;            // centred in the frame when there is no series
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

// The whole chart, kChartWidth x kChartHeight.
RgbImage DrawScanChart(const ChartModel& model);

}  // namespace velmora
