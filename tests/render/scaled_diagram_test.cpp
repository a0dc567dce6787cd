// The diagram drawn for a device pixel ratio: its curves against the
// polyline through the sweep's step values, worked out here from the
// values and the diagram's geometry; its ticks and tick labels where the
// layout puts them at 1x; its marks; and at ratio 1 the bytes of today.

#include "render/scaled_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/diagram_geometry.h"
#include "engine/spectrum.h"
#include "render/axis_background.h"
#include "render/axis_titles.h"
#include "render/chart_glyphs.h"
#include "render/diagram.h"
#include "render/font_faces.h"
#include "render/scaled_text.h"
#include "tests/render/bitmap_printing.h"
#include "tests/render/ink_groups.h"
#include "tests/support/named_states.h"
#include "text/text_catalogue.h"

namespace velmora {
namespace {

using test::Box;
using test::Dark;
using test::InkGroups;

// The device pixels of a 720 x 520 layout at a ratio, as the test works
// them out: round(720 r) x round(520 r), each axis scaled by its own
// factor, the layout point (x, y) at ((x + 1/2) sx - 1/2, (y + 1/2) sy - 1/2).
struct Mapping {
  explicit Mapping(double ratio)
      : width(static_cast<int>(std::lround(720 * ratio))),
        height(static_cast<int>(std::lround(520 * ratio))),
        sx(width / 720.0),
        sy(height / 520.0) {}
  double X(double x) const { return (x + 0.5) * sx - 0.5; }
  double Y(double y) const { return (y + 0.5) * sy - 0.5; }
  int width, height;
  double sx, sy;
};

struct Point {
  double x, y;
};

// The layout's pixels per unit of the x axis (base/diagram_geometry.h).
double PixelsPerUnit(const SweepResult& r) {
  switch (r.axis) {
    case AxisMode::Angle: return kPixelsPerDegree;
    case AxisMode::Wavelength: return kPixelsPerPicometre;
    case AxisMode::Energy: return kPixelsPerKeV * r.energyScale;
  }
  return 0;
}

using Value = std::function<double(const StepValues&)>;
const Value kSpectrum = [](const StepValues& s) { return s.spectrum; };
const Value kFiltered = [](const StepValues& s) { return s.filtered; };
const Value kFilterCurve = [](const StepValues& s) { return s.transmission * 500; };

// The curve through every stored step in device coordinates: the column
// from the step's axis value, the row from its value times the zoom factor
// (the tube current), on the x axis for values at or below 0.
std::vector<Point> Polyline(const SweepResult& r, const Value& value, const Mapping& m) {
  std::vector<Point> points;
  for (int k = 1; k < r.pointCount; ++k) {
    const StepValues& s = r.steps[k];
    const double x = kOriginColumn + s.axisValue * PixelsPerUnit(r);
    const double y = std::min<double>(kBaselineRow, kBaselineRow - r.zoomFactor * value(s));
    points.push_back({m.X(x), m.Y(y)});
  }
  return points;
}

// The curves a state shows, by its filter switch and curve choice.
std::vector<Value> ShownCurves(const ControlState& s) {
  if (!s.filterOn) return {kSpectrum};
  switch (s.curves) {
    case CurveChoice::Spectrum: return {kFiltered};
    case CurveChoice::FilterCurve: return {kFilterCurve};
    case CurveChoice::FilterAndSpectrum: return {kSpectrum, kFilterCurve};
    case CurveChoice::CompareSpectra: return {kSpectrum, kFiltered};
  }
  return {};
}

double DistanceToSegment(Point a, Point b, Point p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double DistanceToPolylines(const std::vector<std::vector<Point>>& lines, Point p) {
  double nearest = 1e300;
  for (const std::vector<Point>& line : lines) {
    for (std::size_t i = 1; i < line.size(); ++i) {
      const Point a = line[i - 1], b = line[i];
      // Only segments whose box comes within the distance found so far.
      if (std::min(a.x, b.x) - nearest > p.x || std::max(a.x, b.x) + nearest < p.x ||
          std::min(a.y, b.y) - nearest > p.y || std::max(a.y, b.y) + nearest < p.y)
        continue;
      nearest = std::min(nearest, DistanceToSegment(a, b, p));
    }
  }
  return nearest;
}

struct CurveCase {
  const char* state;
  double ratio;
};

ControlState WavelengthState() {
  ControlState s;
  s.anode = Anode::Copper;
  s.axis = AxisMode::Wavelength;
  s.voltagePosition = 300;
  return s;
}

ControlState FilterCurveState() {
  ControlState s;
  s.filterOn = true;
  s.material = FilterMaterial::Zirconium;
  s.curves = CurveChoice::FilterCurve;
  return s;
}

ControlState StateOf(const std::string& name) {
  if (name == "wavelength") return WavelengthState();
  if (name == "filter_curve") return FilterCurveState();
  return test::StateNamed(name);
}

class ScaledCurves : public testing::TestWithParam<CurveCase> {};

// Every pixel the curves ink lies within a device pixel of the polyline
// through the mapped step values, and every point of that polyline has ink
// within a device pixel.
TEST_P(ScaledCurves, FollowThePolylineThroughTheStepValues) {
  const CurveCase& c = GetParam();
  const ControlState state = StateOf(c.state);
  const SweepResult result = ComputeSpectrum(state);
  const Mapping m(c.ratio);
  RgbImage curves(m.width, m.height);
  TraceSelectedCurves(curves.Surface(), DiagramGrid(c.ratio), result, state.filterOn, state.curves);

  std::vector<std::vector<Point>> lines;
  for (const Value& value : ShownCurves(state)) lines.push_back(Polyline(result, value, m));

  std::vector<std::vector<bool>> inked(m.height, std::vector<bool>(m.width, false));
  int inkedPixels = 0;
  int far = 0;
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      if (curves.Pixel(x, y) == kWhiteRgb) continue;
      inked[y][x] = true;
      ++inkedPixels;
      const double d = DistanceToPolylines(lines, {double(x), double(y)});
      if (d > 1.0 && far++ < 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ") inked " << d << " pixels away";
    }
  }
  EXPECT_EQ(far, 0);
  EXPECT_GT(inkedPixels, m.width) << "a curve across the diagram";

  int bare = 0;
  for (const std::vector<Point>& line : lines) {
    for (std::size_t i = 1; i < line.size(); ++i) {
      const Point a = line[i - 1], b = line[i];
      const int samples = static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) * 4)) + 1;
      for (int j = 0; j <= samples; ++j) {
        const Point p{a.x + (b.x - a.x) * j / samples, a.y + (b.y - a.y) * j / samples};
        if (p.x < 1 || p.y < 1 || p.x > m.width - 2 || p.y > m.height - 2) continue;
        bool found = false;
        const auto cx = static_cast<int>(std::lround(p.x)), cy = static_cast<int>(std::lround(p.y));
        for (int y = cy - 1; y <= cy + 1 && !found; ++y)
          for (int x = cx - 1; x <= cx + 1 && !found; ++x) found = inked[y][x] && std::hypot(x - p.x, y - p.y) <= 1.0;
        if (!found && bare++ < 5) ADD_FAILURE() << "no ink within a pixel of (" << p.x << ", " << p.y << ")";
      }
    }
  }
  EXPECT_EQ(bare, 0);
}

INSTANTIATE_TEST_SUITE_P(States, ScaledCurves,
                         testing::Values(CurveCase{"start", 2}, CurveCase{"start", 1.5}, CurveCase{"energy_scale2", 2},
                                         CurveCase{"energy_scale2", 1.5}, CurveCase{"wavelength", 2},
                                         CurveCase{"wavelength", 1.5}, CurveCase{"filter_curve", 1.5},
                                         CurveCase{"compare_spectra", 2}, CurveCase{"energy_scale2_gadolinium", 1.5},
                                         CurveCase{"tungsten_120kv_full_current", 2},
                                         CurveCase{"kbr_gadolinium_0_2mm", 1.5}),
                         [](const auto& info) {
                           return std::string(info.param.state) + "_at_" +
                                  std::to_string(static_cast<int>(info.param.ratio * 10));
                         });

// --- The background ---

// The device columns of the ink below the x axis in a column: the first
// and the last row of the dark run that hangs from the axis.
template <class Picture>
std::pair<int, int> RunBelowTheAxis(const Picture& p, int column, int axisRow) {
  int top = axisRow;
  while (top > 0 && Dark(p, column, top - 1)) --top;
  int bottom = axisRow;
  while (bottom + 1 < p.Height() && Dark(p, column, bottom + 1)) ++bottom;
  return {top, bottom};
}

struct TickCase {
  int firstColumn;  // of the first tick
  int spacing;      // columns between ticks
  int count;
};

struct BackgroundCase {
  AxisMode axis;
  int energyScale;
  Language language;
  double ratio;
};

std::string Name(const BackgroundCase& c) {
  const char* axes[] = {"angle", "wavelength", "energy"};
  return std::string(axes[static_cast<int>(c.axis)]) + std::to_string(c.energyScale) +
         (c.language == Language::German ? "_de_" : "_en_") + std::to_string(static_cast<int>(c.ratio * 100));
}

class ScaledBackground : public testing::TestWithParam<BackgroundCase> {
 protected:
  RgbImage Scaled() const {
    const BackgroundCase& c = GetParam();
    const Mapping m(c.ratio);
    RgbImage picture(m.width, m.height);
    DrawAxisBackground(picture, DiagramGrid(c.ratio), c.axis, c.energyScale, c.language);
    return picture;
  }
  DiagramBitmap Reference() const {
    const BackgroundCase& c = GetParam();
    DiagramBitmap picture;
    DrawAxisBackground(picture, c.axis, c.energyScale, c.language);
    return picture;
  }
};

// The ticks of each axis at the columns its geometry maps its values to (a
// degree is 20 pixels, 10 pm 30, 10 keV 60), as long as at 1x, one layout
// pixel wide.
TEST_P(ScaledBackground, TicksStandAtTheirMappedColumns) {
  const BackgroundCase& c = GetParam();
  const Mapping m(c.ratio);
  const RgbImage scaled = Scaled();
  const DiagramBitmap reference = Reference();
  TickCase ticks{};
  switch (c.axis) {
    case AxisMode::Angle: ticks = {kOriginColumn + kPixelsPerDegree, kPixelsPerDegree, 35}; break;
    case AxisMode::Wavelength: ticks = {kOriginColumn + 10 * kPixelsPerPicometre, 10 * kPixelsPerPicometre, 23}; break;
    case AxisMode::Energy: ticks = {kOriginColumn + 10 * kPixelsPerKeV, 10 * kPixelsPerKeV, 11}; break;
  }
  const int width = static_cast<int>(std::floor(m.sx + 0.5));
  for (int i = 0; i < ticks.count; ++i) {
    const int column = ticks.firstColumn + i * ticks.spacing;
    // At 1x: the tick hangs from the axis (rows 489 and 490) to its last row.
    const int lastRow = RunBelowTheAxis(reference, column, kBaselineRow).second;
    ASSERT_GT(lastRow, kBaselineRow) << "a tick at 1x in column " << column;
    // Its device columns: a run of ink as wide as a layout pixel, its
    // middle within a device pixel of the column's mapped centre.
    const int row = static_cast<int>(std::lround(m.Y(kBaselineRow + 2)));
    const int centre = static_cast<int>(std::lround(m.X(column)));
    ASSERT_TRUE(Dark(scaled, centre, row)) << "tick at column " << column;
    int left = centre, right = centre;
    while (Dark(scaled, left - 1, row)) --left;
    while (Dark(scaled, right + 1, row)) ++right;
    EXPECT_EQ(right - left + 1, width) << "tick at column " << column;
    EXPECT_LE(std::fabs((left + right) / 2.0 - m.X(column)), 1.0) << "tick at column " << column;
    // Its rows: from the axis down to the mapped end of the 1x tick.
    const int bottom = RunBelowTheAxis(scaled, centre, row).second;
    EXPECT_LE(std::fabs((bottom + 1) - (lastRow + 1) * m.sy), 1.0) << "tick at column " << column;
  }
}

// The tick labels, titles and units below the x axis, and the turned title
// of the y axis: each group of ink where its 1x ink lies, mapped, within a
// layout pixel on every side.
TEST_P(ScaledBackground, LabelsAndTitlesStandWhereTheirInkLiesAt1x) {
  const BackgroundCase& c = GetParam();
  const Mapping m(c.ratio);
  const RgbImage scaled = Scaled();
  const DiagramBitmap reference = Reference();
  struct Region {
    int left, top, right, bottom, gap;
  };
  // Below the longest ticks (a blank row under them) and right of the y
  // axis; left of the y axis' title, clear of the axis and its arrowhead.
  int ticksEnd = kBaselineRow;
  for (int x = kOriginColumn + 2; x < 700; ++x)
    if (Dark(reference, x, kBaselineRow + 1))
      ticksEnd = std::max(ticksEnd, RunBelowTheAxis(reference, x, kBaselineRow).second);
  for (const Region& r : {Region{12, ticksEnd + 2, 719, 519, 5}, Region{12, 20, 40, 110, 100}}) {
    const std::vector<Box> expected = InkGroups(reference, r.left, r.top, r.right, r.bottom, r.gap);
    const auto gap = static_cast<int>(r.gap * m.sx);
    const std::vector<Box> found =
        InkGroups(scaled, static_cast<int>(std::ceil(r.left * m.sx)), static_cast<int>(std::ceil(r.top * m.sy)),
                  static_cast<int>((r.right + 1) * m.sx) - 1, static_cast<int>((r.bottom + 1) * m.sy) - 1, gap);
    ASSERT_EQ(found.size(), expected.size()) << "groups of ink in rows " << r.top << " to " << r.bottom;
    ASSERT_FALSE(expected.empty());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Box& e = expected[i];
      const Box& f = found[i];
      SCOPED_TRACE("the group of ink at columns " + std::to_string(e.left) + " to " + std::to_string(e.right));
      // Device edges against the 1x edges mapped: a layout pixel either
      // way (the 1x letters are hinted to whole pixels).
      EXPECT_LE(std::fabs(f.left - e.left * m.sx), m.sx);
      EXPECT_LE(std::fabs((f.right + 1) - (e.right + 1) * m.sx), m.sx);
      EXPECT_LE(std::fabs(f.top - e.top * m.sy), m.sy);
      EXPECT_LE(std::fabs((f.bottom + 1) - (e.bottom + 1) * m.sy), m.sy);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Axes, ScaledBackground,
                         testing::Values(BackgroundCase{AxisMode::Angle, 1, Language::German, 2},
                                         BackgroundCase{AxisMode::Angle, 1, Language::English, 1.5},
                                         BackgroundCase{AxisMode::Wavelength, 1, Language::German, 1.5},
                                         BackgroundCase{AxisMode::Wavelength, 1, Language::English, 2},
                                         BackgroundCase{AxisMode::Energy, 1, Language::German, 1.5},
                                         BackgroundCase{AxisMode::Energy, 2, Language::English, 2},
                                         BackgroundCase{AxisMode::Energy, 2, Language::German, 2.5},
                                         BackgroundCase{AxisMode::Angle, 1, Language::German, 3}),
                         [](const auto& info) { return Name(info.param); });

// The tick labels under their ticks: on the angle axis every 5 degrees
// from 5 to 25, on the energy axis at scale 1 every tick but the last two.
// (The wavelength labels stand off their ticks at 1x too, and so do the
// energy labels of one digit at scale 2, whose cells start 8 columns left
// of the tick; the test above holds them to their 1x places.)
TEST(ScaledTickLabels, StandUnderTheirTicks) {
  for (const BackgroundCase& c : {BackgroundCase{AxisMode::Angle, 1, Language::German, 2},
                                  BackgroundCase{AxisMode::Angle, 1, Language::English, 1.5},
                                  BackgroundCase{AxisMode::Energy, 1, Language::German, 1.5},
                                  BackgroundCase{AxisMode::Energy, 1, Language::English, 3}}) {
    SCOPED_TRACE(Name(c));
    const Mapping m(c.ratio);
    RgbImage scaled(m.width, m.height);
    DrawAxisBackground(scaled, DiagramGrid(c.ratio), c.axis, c.energyScale, c.language);
    std::vector<int> columns;
    if (c.axis == AxisMode::Angle) {
      for (int theta = 5; theta <= 25; theta += 5) columns.push_back(kOriginColumn + kPixelsPerDegree * theta);
    } else {
      for (int k = 1; k <= 9; ++k) columns.push_back(kOriginColumn + 10 * kPixelsPerKeV * k);
    }
    // Below the ticks (the angle's end on row 499, the energy's on 495) and
    // left of the title (the angle's starts at column 526 or later, the
    // energy's at 565 or later).
    const int top = c.axis == AxisMode::Angle ? 501 : 497;
    const int right = c.axis == AxisMode::Angle ? 522 : 562;
    const std::vector<Box> labels =
        InkGroups(scaled, static_cast<int>(12 * m.sx), static_cast<int>(std::ceil(top * m.sy)),
                  static_cast<int>(right * m.sx), m.height - 1, static_cast<int>(4 * m.sx));
    ASSERT_EQ(labels.size(), columns.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // Centred on the tick within a layout pixel (at 1x a label of two
      // digits is centred a half pixel off).
      EXPECT_LE(std::fabs((labels[i].left + labels[i].right) / 2.0 - m.X(columns[i])), m.sx + 0.5) << columns[i];
    }
  }
}

// --- The marks ---

// Each mark's ink within its 7 x 7 layout pixels mapped (a device pixel of
// anti-aliasing either way), and in its colour wherever the 1x shape inks
// a pixel and all four beside it.
TEST(ScaledMarks, FillTheirCellsAsTheir1xShapes) {
  for (const double ratio : {1.5, 2.0, 3.0}) {
    const Mapping m(ratio);
    for (int slot = 0; slot < kMarkSlots; ++slot) {
      SCOPED_TRACE("slot " + std::to_string(slot) + " at " + std::to_string(ratio));
      RgbImage picture(m.width, m.height);
      const ScanMark mark{100, 80, slot};
      DrawScanMarks(picture.Surface(), DiagramGrid(ratio), std::span(&mark, 1));
      const Rgb colour = RgbFromColour(kMarkColours[static_cast<std::size_t>(slot)]);
      for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
          if (picture.Pixel(x, y) == kWhiteRgb) continue;
          EXPECT_GE(x + 1, (100 - 3) * m.sx - 1);
          EXPECT_LE(x, (100 + 4) * m.sx + 1);
          EXPECT_GE(y + 1, (80 - 3) * m.sy - 1);
          EXPECT_LE(y, (80 + 4) * m.sy + 1);
        }
      }
      for (int cy = 1; cy < kScanMarkSize - 1; ++cy) {
        for (int cx = 1; cx < kScanMarkSize - 1; ++cx) {
          const bool inner = MarkInks(slot, cx, cy) && MarkInks(slot, cx - 1, cy) && MarkInks(slot, cx + 1, cy) &&
                             MarkInks(slot, cx, cy - 1) && MarkInks(slot, cx, cy + 1);
          if (!inner) continue;
          const double lx = 100 - kScanMarkSize / 2 + cx, ly = 80 - kScanMarkSize / 2 + cy;
          EXPECT_EQ(picture.Pixel(static_cast<int>(std::lround(m.X(lx))), static_cast<int>(std::lround(m.Y(ly)))),
                    colour)
              << "cell pixel (" << cx << ", " << cy << ")";
        }
      }
    }
  }
}

TEST(ScaledMarks, SwatchesAreTheRatiosSize) {
  for (int slot = 0; slot < kMarkSlots; ++slot) {
    EXPECT_TRUE(MarkSwatch(slot, 1) == MarkSwatch(slot));
    const RgbImage swatch = MarkSwatch(slot, 2);
    EXPECT_EQ(swatch.Width(), 26);
    EXPECT_EQ(swatch.Height(), 26);
    EXPECT_EQ(swatch.Pixel(13, 13), RgbFromColour(kMarkColours[static_cast<std::size_t>(slot)]));
  }
}

// A measured scan's mark is its place's outline: where the filled shape
// has pixels inside (all but the cross), the hollow one leaves them white
// and keeps every pixel beside the outside, at ratio 1 and, by its
// swatch's middle and edge, at ratio 2.
TEST(ScaledMarks, AHollowMarkIsTheFilledOnesOutline) {
  const Rgb white = RgbFromColour(0xFFFFFF);
  for (int slot = 0; slot < kMarkSlots; ++slot) {
    const bool cross = slot == kMarkSlots - 1;
    int inner = 0;
    for (int y = 0; y < kScanMarkSize; ++y) {
      for (int x = 0; x < kScanMarkSize; ++x) {
        const auto filled = [&](int cx, int cy) {
          return cx >= 0 && cy >= 0 && cx < kScanMarkSize && cy < kScanMarkSize && MarkInks(slot, cx, cy);
        };
        const bool inside =
            filled(x, y) && filled(x - 1, y) && filled(x + 1, y) && filled(x, y - 1) && filled(x, y + 1);
        inner += inside ? 1 : 0;
        EXPECT_EQ(MarkInks(slot, x, y, true), filled(x, y) && (cross || !inside))
            << "slot " << slot << " (" << x << ", " << y << ")";
      }
    }
    if (cross) continue;
    EXPECT_GT(inner, 0) << slot;
    const Rgb colour = RgbFromColour(kMarkColours[static_cast<std::size_t>(slot)]);
    const RgbImage hollow = MarkSwatch(SwatchOf(slot, true), 2);
    EXPECT_EQ(hollow.Pixel(13, 13), white) << slot;
    EXPECT_EQ(MarkSwatch(SwatchOf(slot, false), 2).Pixel(13, 13), colour) << slot;
    // Along the middle row from the left, the first coloured pixel comes
    // before the middle and white follows it again.
    int firstInk = -1;
    for (int x = 0; x < 13 && firstInk < 0; ++x) {
      if (hollow.Pixel(x, 13) != white) firstInk = x;
    }
    EXPECT_GE(firstInk, 0) << slot;
  }
}

// --- The whole diagram ---

std::vector<ScanMark> SomeMarks() { return {{110, 400, 0}, {210, 300, 1}, {310, 250, 5}, {715, 5, 2}, {2, 488, 3}}; }

TEST(ScaledDiagram, AtRatio1IsTodaysDiagramByteForByte) {
  const std::vector<ScanMark> marks = SomeMarks();
  for (const char* name : {"start", "compare_spectra", "energy_scale2_gadolinium", "tungsten_120kv_full_current"}) {
    for (const Language language : {Language::German, Language::English}) {
      const ControlState& state = test::StateNamed(name);
      const SweepResult result = ComputeSpectrum(state);
      DiagramBitmap today;
      ComposeDiagram(state, result, today, language);
      DrawScanMarks(today, marks);
      for (const double ratio : {1.0, 0.75, 1.0004}) {
        const RgbImage drawn = DrawDiagram(state, result, ratio, language, marks);
        ASSERT_EQ(drawn.Width(), DiagramBitmap::kWidth);
        ASSERT_EQ(drawn.Height(), DiagramBitmap::kHeight);
        EXPECT_TRUE(std::equal(drawn.Bytes().begin(), drawn.Bytes().end(), today.Bytes().begin()))
            << name << " at " << ratio;
      }
    }
  }
}

TEST(ScaledDiagram, LeavesNothingOfTheDiagramBefore) {
  // Each background is drawn once and kept; a picture reused for another
  // state, axis or language is the one drawn fresh.
  const PixelGrid grid = DiagramGrid(2);
  RgbImage reused(grid.Width(), grid.Height());
  const std::vector<ScanMark> marks = SomeMarks();
  for (const char* name : {"start", "energy_scale2_gadolinium", "start", "kbr_gadolinium_0_2mm", "energy_scale2"}) {
    for (const Language language : {Language::German, Language::English}) {
      const ControlState& state = test::StateNamed(name);
      const SweepResult result = ComputeSpectrum(state);
      ComposeDiagram(state, result, grid, reused, language, marks);
      EXPECT_TRUE(reused == DrawDiagram(state, result, 2, language, marks)) << name;
    }
  }
}

// What the page hands its canvas: the same pixels, four bytes each, the
// fourth opaque, every byte written over whatever the buffer held.
TEST(ScaledDiagram, DrawnAsRgbaIsTheRgbPictureOpaque) {
  const std::vector<ScanMark> marks = SomeMarks();
  for (const char* name : {"start", "compare_spectra", "energy_scale2_gadolinium"}) {
    const ControlState& state = test::StateNamed(name);
    const SweepResult result = ComputeSpectrum(state);
    for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
      const PixelGrid grid = DiagramGrid(ratio);
      const RgbImage rgb = DrawDiagram(state, result, ratio, Language::English, marks);
      std::vector<std::uint8_t> bytes(static_cast<std::size_t>(grid.Width()) * grid.Height() * 4, 0x5A);
      ComposeDiagram(state, result, grid, RgbaPicture{bytes, grid.Width(), grid.Height()}, Language::English, marks);
      std::size_t differing = 0;
      for (std::size_t i = 0, j = 0; i < rgb.Bytes().size(); i += 3, j += 4) {
        if (!std::equal(&bytes[j], &bytes[j] + 3, &rgb.Bytes()[i]) || bytes[j + 3] != 255) ++differing;
      }
      EXPECT_EQ(differing, 0u) << name << " at " << ratio;
    }
  }
}

// The frame a page keeps for its canvas, drawn again along a lesson's
// changes (a voltage dragged step by step and in leaps, the current, the
// filter and its curves, marks come and gone, another axis, scale,
// language and ratio): after each drawing its bytes are a fresh drawing's,
// and every byte that differs from the drawing before lies in a rectangle
// it tells as changed.
TEST(ScaledDiagram, AKeptFrameIsAFreshDrawingAndTellsWhatChanged) {
  struct Step {
    const char* name;
    int voltage;  // slider position, 0 for the named state's own
    int current;
    bool marks;
    Language language;
    double ratio;
  };
  const Step steps[] = {
      {"start", 0, 0, false, Language::German, 2},
      {"start", 351, 0, false, Language::German, 2},
      {"start", 352, 0, false, Language::German, 2},
      {"start", 353, 0, true, Language::German, 2},
      {"start", 600, 0, true, Language::German, 2},
      {"start", 600, 500, true, Language::German, 2},
      {"start", 200, 20, false, Language::German, 2},
      {"compare_spectra", 0, 0, false, Language::German, 2},
      {"kbr_gadolinium_0_2mm", 0, 0, true, Language::German, 2},
      {"energy_scale2_gadolinium", 0, 0, false, Language::German, 2},
      {"energy_scale2", 0, 0, false, Language::German, 2},
      {"energy_scale2", 0, 0, false, Language::English, 2},
      {"start", 0, 0, true, Language::English, 1.5},
      {"start", 400, 0, true, Language::English, 1.5},
      {"tungsten_120kv_full_current", 0, 0, false, Language::English, 3},
  };
  const std::vector<ScanMark> marks = SomeMarks();
  DiagramFrame frame;
  std::vector<std::uint8_t> before;
  double ratioBefore = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.name) + " " + std::to_string(step.voltage) + " at " + std::to_string(step.ratio));
    ControlState state = test::StateNamed(step.name);
    if (step.voltage > 0) state.voltagePosition = step.voltage;
    if (step.current > 0) state.currentPosition = step.current;
    const SweepResult result = ComputeSpectrum(state);
    const PixelGrid grid = DiagramGrid(step.ratio);
    const std::span<const ScanMark> shown = step.marks ? std::span<const ScanMark>(marks) : std::span<const ScanMark>();
    frame.Compose(state, result, grid, step.language, shown);
    std::vector<std::uint8_t> fresh(static_cast<std::size_t>(grid.Width()) * grid.Height() * 4);
    ComposeDiagram(state, result, grid, RgbaPicture{fresh, grid.Width(), grid.Height()}, step.language, shown);
    ASSERT_EQ(frame.Width(), grid.Width());
    ASSERT_EQ(frame.Height(), grid.Height());
    EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), frame.Bytes().begin(), frame.Bytes().end()));
    if (step.ratio == ratioBefore) {
      long outside = 0;
      long changed = 0;
      for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
          const std::size_t at = (static_cast<std::size_t>(y) * grid.Width() + x) * 4;
          if (std::equal(&before[at], &before[at] + 4, &fresh[at])) continue;
          ++changed;
          const bool told = std::any_of(frame.Changed().begin(), frame.Changed().end(), [&](const auto& r) {
            return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
          });
          if (!told) ++outside;
        }
      }
      EXPECT_EQ(outside, 0) << "of " << changed << " changed pixels";
    } else {
      ASSERT_EQ(frame.Changed().size(), 1u) << "the whole picture at another ratio";
      EXPECT_EQ(frame.Changed()[0].width * frame.Changed()[0].height, grid.Width() * grid.Height());
    }
    before = fresh;
    ratioBefore = step.ratio;
  }
  // Forgotten, it tells all of the picture again.
  frame.Forget();
  const ControlState& state = test::StateNamed("start");
  frame.Compose(state, ComputeSpectrum(state), DiagramGrid(2), Language::German, {});
  ASSERT_EQ(frame.Changed().size(), 1u);
  EXPECT_EQ(frame.Changed()[0].width, 1440);
  EXPECT_EQ(frame.Changed()[0].height, 1040);
}

TEST(ScaledDiagram, MarksLieOverTheCurves) {
  const ControlState& state = test::StateNamed("start");
  const SweepResult result = ComputeSpectrum(state);
  // The mark at the curve's point at 10 degrees.
  int k = 1;
  while (result.steps[k].axisValue > 10.0001) ++k;
  const ScanMark mark{result.spectrumCurve[k].x, result.spectrumCurve[k].y, 1};
  const RgbImage picture = DrawDiagram(state, result, 2, Language::German, std::span(&mark, 1));
  const Mapping m(2);
  EXPECT_EQ(picture.Pixel(static_cast<int>(std::lround(m.X(mark.x))), static_cast<int>(std::lround(m.Y(mark.y)))),
            RgbFromColour(kMarkColours[1]));
}

// --- The faces ---

TEST(EmbeddedFaces, HoldEveryLetterThePicturesSet) {
  const Font& sans = Font::Of(FontFace::Sans);
  for (const ChartFont* font : {&kChartFontSmall, &kChartFontLarge}) {
    for (const ChartGlyph& glyph : font->glyphs) {
      const int index = sans.GlyphOf(glyph.code);
      EXPECT_NE(index, 0) << "U+" << std::hex << static_cast<unsigned>(glyph.code);
      EXPECT_EQ(sans.Ink(index, 11).empty, glyph.inkWidth == 0)
          << "U+" << std::hex << static_cast<unsigned>(glyph.code);
    }
  }
  for (const Language language : {Language::German, Language::English}) {
    for (const std::string_view msgid : {kIntensityTitle, kAngleTitle, kWavelengthTitle, kEnergyTitle}) {
      const std::string_view text = Text(language, msgid);
      for (std::size_t i = 0; i < text.size();) EXPECT_NE(sans.GlyphOf(NextUtf8Character(text, i)), 0) << text;
    }
  }
  EXPECT_NE(Font::Of(FontFace::SerifBoldItalic).GlyphOf(U'\u03d1'), 0) << "the script theta";
  // A face's metrics: Liberation Sans' digits advance 1139 of its 2048
  // units per em, 8.9 pixels at 16.
  EXPECT_NEAR(sans.Advance(sans.GlyphOf(U'0'), 16), 16 * 1139 / 2048.0, 1e-9);
}

}  // namespace
}  // namespace velmora
