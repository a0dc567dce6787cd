#include "render/antialiased_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "render/colours.h"
#include "render/diagram_bitmap.h"
#include "render/rgb_image.h"
#include "tests/render/bitmap_printing.h"

namespace velmora {
namespace {

using Pixels = std::map<std::pair<int, int>, Rgb>;  // (column, row) -> colour

Pixels ChangedPixels(const DiagramBitmap& before, const DiagramBitmap& after) {
  Pixels changed;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x)
      if (after.Pixel(x, y) != before.Pixel(x, y)) changed[{x, y}] = after.Pixel(x, y);
  return changed;
}

constexpr Rgb kHalfBlack{128, 128, 128};  // black at weight 0.5 over white: 127.5 rounds to 128

struct Segment {
  double x0, y0, x1, y1;
};

struct LineCase {
  const char* name;
  Segment segment;
  std::uint32_t colour;
  Pixels expected;  // every pixel that changes; all others keep their colour
};

Pixels Run(int from, int to, auto pixelAt) {
  Pixels p;
  for (int i = from; i <= to; ++i) {
    for (auto [key, value] : pixelAt(i)) p[key] = value;
  }
  return p;
}

std::vector<LineCase> LineCases() {
  std::vector<LineCase> cases;
  {
    Pixels p = Run(11, 19, [](int x) { return Pixels{{{x, 100}, kBlackRgb}}; });
    p[{10, 100}] = kHalfBlack;
    p[{20, 100}] = kHalfBlack;
    cases.push_back({"horizontal", {10, 100, 20, 100}, kBlack, p});
    cases.push_back({"horizontal_reversed", {20, 100, 10, 100}, kBlack, p});
  }
  {
    // Gradient 0.5: the ideal line is at 100 + (x - 10) / 2; on whole rows
    // one pixel is black, between rows two share the coverage.
    Pixels p = Run(11, 19, [](int x) {
      const int twice = 200 + (x - 10);
      if (twice % 2 == 0) return Pixels{{{x, twice / 2}, kBlackRgb}};
      return Pixels{{{x, twice / 2}, kHalfBlack}, {{x, twice / 2 + 1}, kHalfBlack}};
    });
    p[{10, 100}] = kHalfBlack;
    p[{20, 105}] = kHalfBlack;
    cases.push_back({"gradient_half", {10, 100, 20, 105}, kBlack, p});
  }
  {
    Pixels p = Run(11, 19, [](int x) { return Pixels{{{x, x}, kBlackRgb}}; });
    p[{10, 10}] = kHalfBlack;
    p[{20, 20}] = kHalfBlack;
    cases.push_back({"diagonal_is_not_steep", {10, 10, 20, 20}, kBlack, p});
  }
  {
    Pixels p = Run(11, 19, [](int y) { return Pixels{{{100, y}, kBlackRgb}}; });
    p[{100, 10}] = kHalfBlack;
    p[{100, 20}] = kHalfBlack;
    cases.push_back({"vertical", {100, 10, 100, 20}, kBlack, p});
  }
  // A single point: two blends of 0.5, 255 -> 128 -> 64.
  cases.push_back({"single_point", {50, 50, 50, 50}, kBlack, {{{50, 50}, Rgb{64, 64, 64}}}});
  {
    Pixels p = Run(11, 19, [](int x) { return Pixels{{{x, 30}, Rgb{0, 0, 255}}}; });
    p[{10, 30}] = Rgb{128, 128, 255};
    p[{20, 30}] = Rgb{128, 128, 255};
    cases.push_back({"blue_over_white", {10, 30, 20, 30}, kBlue, p});
  }
  {
    Pixels p = Run(0, 4, [](int x) { return Pixels{{{x, 100}, kBlackRgb}}; });
    p[{5, 100}] = kHalfBlack;
    cases.push_back({"left_part_outside", {-5, 100, 5, 100}, kBlack, p});
  }
  {
    Pixels p = Run(701, 719, [](int x) { return Pixels{{{x, 7}, kBlackRgb}}; });
    p[{700, 7}] = kHalfBlack;
    cases.push_back({"right_part_outside", {700, 7, 760, 7}, kBlack, p});
  }
  {
    Pixels p = Run(0, 519, [](int y) { return Pixels{{{300, y}, kBlackRgb}}; });
    cases.push_back({"crosses_the_whole_height", {300, -100000, 300, 100000}, kBlack, p});
  }
  cases.push_back({"wholly_above", {10, -50, 20, -10}, kBlack, {}});
  cases.push_back({"wholly_left", {-40, 10, -2, 400}, kBlack, {}});
  cases.push_back({"wholly_right_and_below", {800, 600, 1450, 530}, kBlack, {}});
  return cases;
}

class LineExamples : public testing::TestWithParam<LineCase> {};

TEST_P(LineExamples, ChangesExactlyTheExpectedPixels) {
  const LineCase& c = GetParam();
  const DiagramBitmap white;
  DiagramBitmap bitmap;
  DrawAntialiasedLine(bitmap, c.colour, c.segment.x0, c.segment.y0, c.segment.x1, c.segment.y1);
  EXPECT_EQ(ChangedPixels(white, bitmap), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, LineExamples, testing::ValuesIn(LineCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlendPixel, MixesEachChannelAndRoundsTiesToEven) {
  struct Case {
    Rgb old;
    std::uint32_t colour;
    double weight;
    Rgb expected;
  };
  const Case cases[] = {
      {kWhiteRgb, kBlack, 0.5, {128, 128, 128}},  // 127.5 -> 128
      {{1, 3, 5}, kBlack, 0.5, {0, 2, 2}},        // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2
      {kWhiteRgb, kBlue, 0.5, {128, 128, 255}},
      {{10, 20, 30}, kLightGrey, 0.0, {10, 20, 30}},
      {{10, 20, 30}, kLightGrey, 1.0, {150, 150, 150}},
      {{200, 100, 0}, kGrey, 0.25, {182, 107, 32}},  // 150 + 32, 75 + 32, 0 + 32
  };
  for (const Case& c : cases) {
    DiagramBitmap bitmap;
    bitmap.SetPixel(3, 4, c.old);
    BlendPixel(bitmap, 3, 4, RgbFromColour(c.colour), c.weight);
    EXPECT_EQ(bitmap.Pixel(3, 4), c.expected) << "weight " << c.weight;
  }
  DiagramBitmap bitmap;
  BlendPixel(bitmap, -1, 4, kBlackRgb, 1.0);
  BlendPixel(bitmap, 720, 4, kBlackRgb, 1.0);
  BlendPixel(bitmap, 3, 520, kBlackRgb, 1.0);
  EXPECT_EQ(bitmap, DiagramBitmap());
}

TEST(OneMinusFrac, IsTheCoverageOfTheFloorSide) {
  const std::pair<double, double> cases[] = {{0.0, 1.0}, {2.25, 0.75}, {-0.25, 0.25}, {-3.0, 1.0}, {10.5, 0.5}};
  for (auto [v, expected] : cases) EXPECT_EQ(OneMinusFrac(v), expected) << v;
}

// --- Clipped drawing against a straightforward walk ---------------------
//
// The reference walks every step of the major axis, however far outside the
// bitmap, exactly as the drawing is defined. The drawing under test must give
// the same pixels.

void ReferenceBlend(DiagramBitmap& target, std::int64_t column, std::int64_t row, Rgb line, double weight) {
  if (column < 0 || column >= target.Width() || row < 0 || row >= target.Height()) return;
  const Rgb old = target.Pixel(static_cast<int>(column), static_cast<int>(row));
  auto mix = [weight](std::uint8_t o, std::uint8_t l) {
    const long double w = weight;
    return static_cast<std::uint8_t>(std::lrint((1.0L - w) * o + w * l));
  };
  target.SetPixel(static_cast<int>(column), static_cast<int>(row),
                  Rgb{mix(old.r, line.r), mix(old.g, line.g), mix(old.b, line.b)});
}

void ReferenceLine(DiagramBitmap& target, std::uint32_t colour, double x0, double y0, double x1, double y1) {
  using L = long double;
  const Rgb line = RgbFromColour(colour);
  auto fpart = [](double v) { return static_cast<double>(static_cast<L>(v) - std::floor(v)); };
  auto oneMinusFrac = [&](double v) { return static_cast<double>(1.0L - fpart(v)); };
  double dx = static_cast<double>(static_cast<L>(x1) - x0);
  double dy = static_cast<double>(static_cast<L>(y1) - y0);
  const bool steep = std::fabs(dx) < std::fabs(dy);
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
    std::swap(dx, dy);
  }
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  if (dx == 0) dx = 0.00001;
  const double gradient = static_cast<double>(static_cast<L>(dy) / dx);
  auto plot = [&](std::int64_t major, std::int64_t minor, double w) {
    if (steep)
      ReferenceBlend(target, minor, major, line, w);
    else
      ReferenceBlend(target, major, minor, line, w);
  };
  auto endPoint = [&](double x, double y, bool first) {
    const double xend = std::nearbyint(x);
    const double yend = static_cast<double>(y + static_cast<L>(gradient) * (static_cast<L>(xend) - x));
    const double half = static_cast<double>(static_cast<L>(x) + 0.5L);
    const double xgap = first ? oneMinusFrac(half) : fpart(half);
    const auto ypxl = static_cast<std::int64_t>(std::floor(yend));
    plot(static_cast<std::int64_t>(xend), ypxl, static_cast<double>(static_cast<L>(oneMinusFrac(yend)) * xgap));
    plot(static_cast<std::int64_t>(xend), ypxl + 1, static_cast<double>(static_cast<L>(fpart(yend)) * xgap));
    return std::pair{static_cast<std::int64_t>(xend), yend};
  };
  const auto [xpxl1, yend1] = endPoint(x0, y0, true);
  double m = static_cast<double>(static_cast<L>(yend1) + gradient);
  const auto [xpxl2, yend2] = endPoint(x1, y1, false);
  for (std::int64_t x = xpxl1 + 1; x <= xpxl2 - 1; ++x) {
    const auto f = static_cast<std::int64_t>(std::floor(m));
    plot(x, f, oneMinusFrac(m));
    plot(x, f + 1, fpart(m));
    m = static_cast<double>(static_cast<L>(m) + gradient);
  }
}

// A background where every blend shows: all channels vary from pixel to pixel.
DiagramBitmap NoisyBitmap() {
  DiagramBitmap bitmap;
  std::mt19937 random(7);
  for (auto& byte : bitmap.Bytes()) byte = static_cast<std::uint8_t>(random());
  return bitmap;
}

void ExpectSameAsReference(const DiagramBitmap& background, std::uint32_t colour, const Segment& s) {
  DiagramBitmap clipped = background;
  DiagramBitmap reference = background;
  DrawAntialiasedLine(clipped, colour, s.x0, s.y0, s.x1, s.y1);
  ReferenceLine(reference, colour, s.x0, s.y0, s.x1, s.y1);
  EXPECT_TRUE(clipped == reference) << "segment (" << s.x0 << ", " << s.y0 << ") - (" << s.x1 << ", " << s.y1 << ")";
}

TEST(ClippedLine, MatchesTheFullWalkOnExtremeSegments) {
  const DiagramBitmap background = NoisyBitmap();
  const Segment extremes[] = {
      // Curve peaks far above the top, as high voltage and current give them.
      {213, 490, 212, -150000},
      {212, -150000, 211, 490},
      {100, 400, 103, -99999},
      {600, -123457, 250, 480},
      {719, 300, 0, -700001},
      {0, -3, 719, -2},
      // Running far below, left and right.
      {5, 10, 7, 900000},
      {-250000, 200, 720, 201},
      {10, 300, 400000, 299},
      {1450, 490, 700, 300},
      // Fractional end points and gradients whose sums round unevenly.
      {0.3, -54321.7, 719.9, 519.2},
      {333.333, -1e5 / 3, 334.667, 1e5 / 7},
      {-1.5, -2.5, 1.5, 2.5},
      {360.5, 260.5, 360.5, 260.5},
      // Just outside an edge: end pixels reach back in by rounding.
      {10.3, -1.2, 40.7, -1.9},
      {-1.4, 100.2, -1.9, 130.6},
      {720.4, 5.5, 760.0, 9.0},
      {300.0, 520.45, 340.6, 521.9},
      {5.5, -1.5, 6.5, -40.0},
      {5.6, -6.0, 10.6, -1.1},  // the rounded end pixel reaches row 0
      {-6.0, 5.6, -1.1, 10.6},  // ... and column 0
      {713.4, 524.9, 718.4, 520.0},
      // Flanks entering from above where the last bits of the running
      // coordinate decide a pixel (a floor or a tie of the blend).
      {47, -4313, 22, 487},
      {331, -1005, 349, 354},
      {517, -12920, 541, 280},
      {373, -27376, 401, 512},
      {527, -10056, 500, 474},
  };
  for (const Segment& s : extremes) {
    ExpectSameAsReference(background, kBlack, s);
    ExpectSameAsReference(background, kBlue, {s.x1, s.y1, s.x0, s.y0});
  }
}

TEST(ClippedLine, MatchesTheFullWalkOnRandomSegments) {
  const DiagramBitmap background = NoisyBitmap();
  std::mt19937_64 random(2024);
  std::uniform_int_distribution<int> column(-100, 1500);
  std::uniform_int_distribution<int> row(-20000, 600);
  std::uniform_real_distribution<double> real(-3000.0, 3000.0);
  std::uniform_int_distribution<int> kind(0, 2);
  for (int i = 0; i < 300; ++i) {
    Segment s{};
    switch (kind(random)) {
      case 0:  // integral points, as curves are traced
        s = {double(column(random)), double(row(random)), double(column(random)), double(row(random))};
        break;
      case 1:  // near-vertical: a pixel or two across, thousands of rows up
        s.x0 = column(random) % 720;
        s.x1 = s.x0 + (kind(random) - 1);
        s.y0 = 490;
        s.y1 = row(random) * 5;
        break;
      default:  // any real coordinates
        s = {real(random), real(random), real(random), real(random)};
        break;
    }
    ExpectSameAsReference(background, kGrey, s);
  }
}

TEST(ReversedEndPoints, GiveTheSameBlendsInTheSameOrder) {
  // On a noisy background two blends of one pixel done in the other order
  // would round differently, so equal bitmaps mean the same writes.
  const DiagramBitmap background = NoisyBitmap();
  std::mt19937_64 random(99);
  std::uniform_real_distribution<double> coordinate(-100.0, 800.0);
  std::uniform_int_distribution<int> whole(-100, 800);
  for (int i = 0; i < 200; ++i) {
    const bool integral = i % 2 == 0;
    auto pick = [&] { return integral ? double(whole(random)) : coordinate(random); };
    const Segment s{pick(), pick(), pick(), pick()};
    DiagramBitmap forward = background;
    DiagramBitmap backward = background;
    DrawAntialiasedLine(forward, kLightGrey, s.x0, s.y0, s.x1, s.y1);
    DrawAntialiasedLine(backward, kLightGrey, s.x1, s.y1, s.x0, s.y0);
    EXPECT_TRUE(forward == backward) << s.x0 << ", " << s.y0 << ", " << s.x1 << ", " << s.y1;
  }
}

// The distance from (px, py) to the segment.
double DistanceToSegment(const Segment& s, double px, double py) {
  const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / length2, 0.0, 1.0);
  return std::hypot(px - (s.x0 + t * dx), py - (s.y0 + t * dy));
}

TEST(AntialiasedSegment, WithEndPointsOnPixelCentresIsTheLine) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> column(-20, 220);
  std::uniform_int_distribution<int> row(-20, 170);
  for (int i = 0; i < 300; ++i) {
    const Segment s{double(column(random)), double(row(random)), double(column(random)), double(row(random))};
    RgbImage line(200, 150);
    RgbImage segment(200, 150);
    DrawAntialiasedLine(line.Surface(), kBlack, s.x0, s.y0, s.x1, s.y1);
    DrawAntialiasedSegment(segment.Surface(), kBlack, s.x0, s.y0, s.x1, s.y1);
    EXPECT_TRUE(line == segment) << s.x0 << ", " << s.y0 << ", " << s.x1 << ", " << s.y1;
  }
}

TEST(AntialiasedSegment, InksOnlyPixelsWithinAPixelOfTheSegment) {
  // Real end points anywhere within a pixel, at every slope, short and
  // long: no pixel is inked whose centre lies more than a pixel from the
  // segment itself (the line's extension past an end point does not count).
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> coordinate(5.0, 145.0);
  std::uniform_real_distribution<double> offset(-6.0, 6.0);
  for (int i = 0; i < 2000; ++i) {
    Segment s{coordinate(random), coordinate(random), 0, 0};
    if (i % 2 == 0) {  // short, as the steps of a curve drawn at a ratio
      s.x1 = s.x0 + offset(random);
      s.y1 = s.y0 + offset(random);
    } else {
      s.x1 = coordinate(random);
      s.y1 = coordinate(random);
    }
    RgbImage image(150, 150);
    DrawAntialiasedSegment(image.Surface(), kBlack, s.x0, s.y0, s.x1, s.y1);
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        if (image.Pixel(x, y) == kWhiteRgb) continue;
        EXPECT_LE(DistanceToSegment(s, x, y), 1.0) << "pixel (" << x << ", " << y << ") of the segment " << s.x0 << ", "
                                                   << s.y0 << " to " << s.x1 << ", " << s.y1;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
