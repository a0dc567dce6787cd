#include "render/curve_tracing.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "render/antialiased_line.h"
#include "render/colours.h"
#include "render/diagram_bitmap.h"

namespace velmora {
namespace {

// Points 1..ys.size() at x = 750 - k, as the angle sweep lays them out,
// with the given rows. Entries above them hold a stale row that must never
// be drawn.
CurvePoints Curve(const std::vector<int>& ys) {
  CurvePoints curve{};
  for (int k = 1; k <= kCurveCapacity; ++k) curve[k] = {750 - k, 123};
  for (std::size_t i = 0; i < ys.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    curve[k] = {750 - k, ys[i]};
  }
  return curve;
}

struct TraceCase {
  const char* name;
  std::vector<int> ys;                                // rows of points 1, 2, ...
  int count;                                          // point count: one more than the points stored
  std::vector<std::pair<int, int>> expectedSegments;  // point indices, in drawing order
};

// The x of the points is chosen so that the segments lie inside the bitmap.
std::vector<TraceCase> TraceCases() {
  return {
      {"flat_run_is_bridged", {490, 490, 490, 489}, 5, {{1, 4}}},
      {"point_two_is_never_looked_at", {490, 480, 470}, 4, {{1, 3}}},
      {"point_two_alone_draws_nothing", {490, 100, 490, 490}, 5, {}},
      {"zero_curve_draws_nothing", std::vector<int>(640, 490), 641, {}},
      {"trailing_run_draws_nothing", {490, 490, 400, 400, 300, 300, 300, 300}, 9, {{1, 3}, {3, 5}}},
      {"every_change_is_a_segment", {490, 489, 400, 401, 401, 50, -90000}, 8, {{1, 3}, {3, 4}, {4, 6}, {6, 7}}},
      {"count_three_draws_nothing", {490, 300, 200}, 3, {}},
      {"count_one_draws_nothing", {}, 1, {}},
      {"count_four_looks_at_point_three_only", {490, 490, 300, 200}, 4, {{1, 3}}},
      {"points_at_and_above_count_are_not_read", {490, 490, 490, 490, 200}, 5, {}},
  };
}

class TraceRules : public testing::TestWithParam<TraceCase> {};

TEST_P(TraceRules, DrawsTheExpectedSegmentsInOrder) {
  const TraceCase& c = GetParam();
  const CurvePoints curve = Curve(c.ys);

  DiagramBitmap traced;
  TraceCurve(traced, curve, c.count, kGrey);

  DiagramBitmap expected;
  for (auto [from, to] : c.expectedSegments) {
    DrawAntialiasedLine(expected, kGrey, curve[from].x, curve[from].y, curve[to].x, curve[to].y);
  }
  EXPECT_TRUE(traced == expected);
  if (c.expectedSegments.empty()) {
    EXPECT_TRUE(traced == DiagramBitmap()) << "nothing should have been drawn";
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, TraceRules, testing::ValuesIn(TraceCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TraceCurve, JointOfTwoSegmentsGetsBothEndBlends) {
  // Points 1, 3 and 4 on a horizontal-ish chain: the pixel of point 3 ends
  // one segment and starts the next, so it is blended twice at 0.5:
  // 255 -> 128 -> 64.
  CurvePoints curve{};
  curve[1] = {100, 200};
  curve[2] = {101, 200};
  curve[3] = {110, 201};
  curve[4] = {120, 200};
  DiagramBitmap bitmap;
  TraceCurve(bitmap, curve, 5, kBlack);
  EXPECT_EQ(bitmap.Pixel(110, 201), (Rgb{64, 64, 64}));
  EXPECT_EQ(bitmap.Pixel(100, 200), (Rgb{128, 128, 128}));
  EXPECT_EQ(bitmap.Pixel(120, 200), (Rgb{128, 128, 128}));
}

// --- Which curves are traced -------------------------------------------

enum class Which { Spectrum, Filter, Filtered };

struct SelectionCase {
  const char* name;
  bool filterOn;
  CurveChoice choice;
  std::vector<std::pair<Which, std::uint32_t>> expected;  // curves and colours, in drawing order
};

std::vector<SelectionCase> SelectionCases() {
  return {
      {"filter_off_spectrum", false, CurveChoice::Spectrum, {{Which::Spectrum, kBlack}}},
      {"filter_off_filter_curve", false, CurveChoice::FilterCurve, {{Which::Spectrum, kBlack}}},
      {"filter_off_filter_and_spectrum", false, CurveChoice::FilterAndSpectrum, {{Which::Spectrum, kBlack}}},
      {"filter_off_compare", false, CurveChoice::CompareSpectra, {{Which::Spectrum, kBlack}}},
      {"spectrum", true, CurveChoice::Spectrum, {{Which::Filtered, kBlack}}},
      {"filter_curve", true, CurveChoice::FilterCurve, {{Which::Filter, kBlue}}},
      {"filter_and_spectrum", true, CurveChoice::FilterAndSpectrum, {{Which::Spectrum, kGrey}, {Which::Filter, kBlue}}},
      {"compare_spectra",
       true,
       CurveChoice::CompareSpectra,
       {{Which::Spectrum, kLightGrey}, {Which::Filtered, kBlack}}},
  };
}

// Three crossing curves, so that the drawing order shows where they overlap.
SweepResult CrossingCurves() {
  SweepResult result;
  result.pointCount = 301;
  for (int k = 1; k <= 300; ++k) {
    const int x = 10 + 2 * k;
    result.spectrumCurve[k] = {x, 100 + k};
    result.filteredCurve[k] = {x, 400 - k};
    result.filterCurve[k] = {x, 250 + (k % 40) - 20};
  }
  return result;
}

class CurveSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(CurveSelection, TracesTheChosenCurvesInTheirColoursAndOrder) {
  const SelectionCase& c = GetParam();
  const SweepResult result = CrossingCurves();

  DiagramBitmap traced;
  TraceSelectedCurves(traced, result, c.filterOn, c.choice);

  DiagramBitmap expected;
  for (auto [which, colour] : c.expected) {
    const CurvePoints& curve = which == Which::Spectrum ? result.spectrumCurve
                               : which == Which::Filter ? result.filterCurve
                                                        : result.filteredCurve;
    TraceCurve(expected, curve, result.pointCount, colour);
  }
  EXPECT_TRUE(traced == expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, CurveSelection, testing::ValuesIn(SelectionCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
