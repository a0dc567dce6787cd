#include "render/antialiased_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numerics.h"
#include "render/repeated_addition.h"

namespace velmora {
namespace {

// All intermediate arithmetic is done in extended precision (Extended,
// base/numerics.h) and every value that the algorithm keeps is stored as a
// double, so the pixels come out the same to the last rounding as on an x87
// FPU in extended mode, in the desktop program and the web page alike: the
// golden images and the web build's check compare them byte for byte (see
// base/numerics.h).

// floor for the coordinates of a drawing (well inside the 64-bit range),
// without a library call.
std::int64_t Floor(double v) {
  const auto truncated = static_cast<std::int64_t>(v);
  return v < static_cast<double>(truncated) ? truncated - 1 : truncated;
}

double Fpart(double v) { return static_cast<double>(static_cast<Extended>(v) - static_cast<double>(Floor(v))); }

// Round to nearest with ties to even (the default rounding mode).
double RoundHalfEven(double v) { return std::nearbyint(v); }

// Each channel becomes round((1 - weight) x old + weight x line), the mix
// formed in extended precision. The same mix in double precision is within
// 1e-12 of the exact value, and so is the extended one; unless the mix lies
// that close to a half, both round to the same integer. Only near a half is
// the extended mix formed (ties such as 127.5 must round to even exactly as
// there).
std::uint8_t ExtendedMix(std::uint8_t old, std::uint8_t line, double weight) {
  const Extended w = weight;
  return static_cast<std::uint8_t>(velmora::RoundHalfEven((1.0L - w) * old + w * line));
}

// Adding and removing 2^52 rounds a value in [0, 2^51) to the nearest
// integer, ties to even, without a library call.
inline double NearestInteger(double v) { return (v + 0x1p52) - 0x1p52; }

// Blends the line colour into the pixel at p (3 bytes, R G B).
inline void BlendInto(std::uint8_t* p, Rgb line, double weight) {
  // A weight of 0 leaves the pixel as it is, and a pixel that already has the
  // line colour keeps it whatever the weight: skip the write for both.
  if (weight == 0.0 || (p[0] == line.r && p[1] == line.g && p[2] == line.b)) return;
  const double keep = 1.0 - weight;
  const double r = keep * p[0] + weight * line.r;
  const double g = keep * p[1] + weight * line.g;
  const double b = keep * p[2] + weight * line.b;
  const double nr = NearestInteger(r), ng = NearestInteger(g), nb = NearestInteger(b);
  constexpr double kClearOfHalf = 0.5 - 1e-9;
  const bool clear =
      (std::fabs(r - nr) < kClearOfHalf) & (std::fabs(g - ng) < kClearOfHalf) & (std::fabs(b - nb) < kClearOfHalf);
  if (clear) {
    p[0] = static_cast<std::uint8_t>(nr);
    p[1] = static_cast<std::uint8_t>(ng);
    p[2] = static_cast<std::uint8_t>(nb);
  } else {
    p[0] = ExtendedMix(p[0], line.r, weight);
    p[1] = ExtendedMix(p[1], line.g, weight);
    p[2] = ExtendedMix(p[2], line.b, weight);
  }
}

// The two coverages of the running minor coordinate m: 1 - fpart(m) for the
// pixel on the floor side, fpart(m) for the one after it. For |m| >= 1 both
// are whole multiples of 2^-52 within [0, 1], so double arithmetic forms them
// exactly and no rounding can differ from the extended form.
struct Coverage {
  double floorSide;
  double after;
};
inline Coverage CoverageOf(double m, std::int64_t floorOfM) {
  if (std::fabs(m) >= 1.0) {
    const double f = m - static_cast<double>(floorOfM);
    return {1.0 - f, f};
  }
  return {OneMinusFrac(m), Fpart(m)};
}

// The diagram bitmap as a drawing surface whose clip rectangle is known at
// compile time, so that drawing into the bitmap itself pays nothing for the
// generality of DrawingSurface.
struct BitmapSurface {
  static constexpr std::ptrdiff_t bytesPerRow = DiagramBitmap::kBytesPerRow;
  static constexpr int left = 0;
  static constexpr int top = 0;
  static constexpr int right = DiagramBitmap::kWidth;
  static constexpr int bottom = DiagramBitmap::kHeight;
  static constexpr std::ptrdiff_t bytesPerPixel = DiagramBitmap::kBytesPerPixel;
  std::uint8_t* origin;
};

// One drawing call's view of the target: pixel coordinates along the major
// and minor axes, turned into column and row by the steep flag. It holds a
// copy of the surface: the pixel writes go through byte pointers, which
// could alias a surface held by reference and would make the compiler load
// its numbers again after every pixel.
template <class Surface>
class SegmentCanvas {
 public:
  SegmentCanvas(const Surface& target, std::uint32_t colour, bool steep)
      : target_(target), line_(RgbFromColour(colour)), steep_(steep) {}

  void Blend(std::int64_t major, std::int64_t minor, double weight) {
    const std::int64_t column = steep_ ? minor : major;
    const std::int64_t row = steep_ ? major : minor;
    if (column < target_.left || column >= target_.right || row < target_.top || row >= target_.bottom) return;
    BlendInto(target_.origin + row * target_.bytesPerRow + column * target_.bytesPerPixel, line_, weight);
  }

  // The range of major coordinates that the clip rectangle spans, the end
  // exclusive.
  std::int64_t MajorBegin() const { return steep_ ? target_.top : target_.left; }
  std::int64_t MajorEnd() const { return steep_ ? target_.bottom : target_.right; }

 private:
  Surface target_;
  Rgb line_;
  bool steep_;
};

}  // namespace

double OneMinusFrac(double v) { return static_cast<double>(1.0L - static_cast<Extended>(Fpart(v))); }

void BlendPixel(DiagramBitmap& target, int column, int row, Rgb line, double weight) {
  if (!target.Contains(column, row)) return;
  BlendInto(target.Row(row) + static_cast<std::size_t>(column) * DiagramBitmap::kBytesPerPixel, line, weight);
}

void BlendPixel(const DrawingSurface& target, int column, int row, Rgb line, double weight) {
  if (!target.Contains(column, row)) return;
  BlendInto(target.PixelAt(column, row), line, weight);
}

namespace {

// The column of an end point: its coverage `xgap` shared by the two pixels
// that straddle the line at the column's centre (the line's minor
// coordinate there is `atCentre`), as Wu's algorithm does. Where the
// column's centre lies outside the segment (`beyond`: only for a segment
// of a polyline, DrawAntialiasedSegment) the segment covers less than half
// the column, and the line at the centre is its extension past the end:
// the coverage goes to the one pixel nearest the end point (its minor
// coordinate `atEnd`), whose column the next segment from there shares.
template <class Canvas>
void EndPixel(Canvas& canvas, bool beyond, std::int64_t major, double atCentre, double atEnd, double xgap) {
  if (beyond) {
    canvas.Blend(major, Floor(static_cast<double>(static_cast<Extended>(atEnd) + 0.5L)), xgap);
    return;
  }
  const std::int64_t minor = Floor(atCentre);
  canvas.Blend(major, minor, static_cast<double>(static_cast<Extended>(OneMinusFrac(atCentre)) * xgap));
  canvas.Blend(major, minor + 1, static_cast<double>(static_cast<Extended>(Fpart(atCentre)) * xgap));
}

template <bool endsOnSegment, class Surface>
void DrawSegment(const Surface& target, std::uint32_t colour, double x0, double y0, double x1, double y1) {
  // Every pixel a segment touches lies less than two pixels from its end
  // points' bounding box (end pixels are rounded along the major axis, which
  // moves the minor coordinate by up to half a pixel, and the pixel after
  // the floor is blended too). The flanks of tall peaks give many segments
  // wholly above the diagram; they are done here.
  if (std::max(x0, x1) < target.left - 2.0 || std::max(y0, y1) < target.top - 2.0 ||
      std::min(x0, x1) >= target.right + 2.0 || std::min(y0, y1) >= target.bottom + 2.0) {
    return;
  }

  double dx = static_cast<double>(static_cast<Extended>(x1) - x0);
  double dy = static_cast<double>(static_cast<Extended>(y1) - y0);

  // Steep segments (nearer to vertical; exactly 45 degrees is not steep) are
  // walked along the rows: from here on x is the major coordinate.
  const bool steep = std::fabs(dx) < std::fabs(dy);
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
    std::swap(dx, dy);
  }
  // Walk from the lower major coordinate; the quotient dy / dx is unchanged.
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  // Only a segment whose end points coincide has no major extent; it gets
  // gradient 0.
  if (dx == 0.0) dx = 0.00001;
  const double gradient = static_cast<double>(static_cast<Extended>(dy) / dx);

  SegmentCanvas<Surface> canvas(target, colour, steep);

  // First end point: coverage by how far the segment reaches into its pixel,
  // shared by the two pixels that straddle the line at the pixel's centre.
  double xend = RoundHalfEven(x0);
  double yend = static_cast<double>(y0 + static_cast<Extended>(gradient) * (static_cast<Extended>(xend) - x0));
  // For a segment of a polyline the coverage is formed as what it is, the
  // part of the pixel's span [xend - 1/2, xend + 1/2] from the end point on:
  // 1 - fpart(x0 + 1/2) is that too, but for an end point halfway between
  // two pixel centres, which rounds to the even one and takes the wrong
  // share (0 rather than 1 at the second end). On a pixel centre both are
  // 1/2 exactly.
  double xgap = endsOnSegment ? static_cast<double>(static_cast<Extended>(xend) + 0.5L - x0)
                              : OneMinusFrac(static_cast<double>(static_cast<Extended>(x0) + 0.5L));
  const std::int64_t xpxl1 = static_cast<std::int64_t>(xend);
  EndPixel(canvas, endsOnSegment && (xend < x0 || xend > x1), xpxl1, yend, y0, xgap);
  double m = static_cast<double>(static_cast<Extended>(yend) + gradient);

  // Second end point, likewise.
  xend = RoundHalfEven(x1);
  yend = static_cast<double>(y1 + static_cast<Extended>(gradient) * (static_cast<Extended>(xend) - x1));
  xgap = endsOnSegment ? static_cast<double>(static_cast<Extended>(x1) + 0.5L - xend)
                       : Fpart(static_cast<double>(static_cast<Extended>(x1) + 0.5L));
  const std::int64_t xpxl2 = static_cast<std::int64_t>(xend);
  EndPixel(canvas, endsOnSegment && (xend > x1 || xend < x0), xpxl2, yend, y1, xgap);

  // The pixels in between, from the lower major coordinate up. A step whose
  // major coordinate lies outside the clip rectangle touches nothing, so
  // only the steps that can reach it are walked. The running minor coordinate
  // is a sum of repeated additions whose roundings matter; it is brought to
  // the first visible step with exactly the value those additions give.
  const std::int64_t first = xpxl1 + 1;
  const std::int64_t last = xpxl2 - 1;
  const std::int64_t visibleFirst = std::max<std::int64_t>(first, canvas.MajorBegin());
  const std::int64_t visibleLast = std::min<std::int64_t>(last, canvas.MajorEnd() - 1);
  if (visibleFirst > visibleLast) return;
  m = AdvanceByRepeatedAddition(m, gradient, visibleFirst - first);
  for (std::int64_t x = visibleFirst; x <= visibleLast; ++x) {
    const std::int64_t minor = Floor(m);
    const Coverage coverage = CoverageOf(m, minor);
    canvas.Blend(x, minor, coverage.floorSide);
    canvas.Blend(x, minor + 1, coverage.after);
    m = AddOnce(m, gradient);
  }
}

}  // namespace

void DrawAntialiasedLine(DiagramBitmap& target, std::uint32_t colour, double x0, double y0, double x1, double y1) {
  DrawSegment<false>(BitmapSurface{target.Row(0)}, colour, x0, y0, x1, y1);
}

void DrawAntialiasedLine(const DrawingSurface& target, std::uint32_t colour, double x0, double y0, double x1,
                         double y1) {
  DrawSegment<false>(target, colour, x0, y0, x1, y1);
}

void DrawAntialiasedSegment(const DrawingSurface& target, std::uint32_t colour, double x0, double y0, double x1,
                            double y1) {
  DrawSegment<true>(target, colour, x0, y0, x1, y1);
}

}  // namespace velmora
