#include "render/antialiased_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/repeated_addition.h"

namespace velmora {
namespace {

// All intermediate arithmetic is done in extended precision and every value
// that the algorithm keeps is stored as a double, so the pixels come out the
// same to the last rounding as on an x87 FPU in extended mode.
using Extended = long double;

double Fpart(double v) { return static_cast<double>(static_cast<Extended>(v) - std::floor(v)); }

std::int64_t Floor(double v) { return static_cast<std::int64_t>(std::floor(v)); }

// Round to nearest with ties to even (the default rounding mode).
double RoundHalfEven(double v) { return std::nearbyint(v); }

std::uint8_t BlendChannel(std::uint8_t old, std::uint8_t line, double weight) {
  const Extended w = weight;
  const Extended mixed = (1.0L - w) * old + w * line;
  return static_cast<std::uint8_t>(std::lrint(mixed));
}

// One drawing call's view of the target: pixel coordinates along the major
// and minor axes, turned into column and row by the steep flag.
class SegmentCanvas {
 public:
  SegmentCanvas(DiagramBitmap& target, std::uint32_t colour, bool steep)
      : target_(target), line_(RgbFromColour(colour)), steep_(steep) {}

  void Blend(std::int64_t major, std::int64_t minor, double weight) {
    const std::int64_t column = steep_ ? minor : major;
    const std::int64_t row = steep_ ? major : minor;
    if (column < 0 || column >= target_.Width() || row < 0 || row >= target_.Height()) return;
    BlendPixel(target_, static_cast<int>(column), static_cast<int>(row), line_, weight);
  }

  // Number of pixels along the major axis.
  std::int64_t MajorExtent() const { return steep_ ? target_.Height() : target_.Width(); }

 private:
  DiagramBitmap& target_;
  Rgb line_;
  bool steep_;
};

}  // namespace

double OneMinusFrac(double v) { return static_cast<double>(1.0L - static_cast<Extended>(Fpart(v))); }

void BlendPixel(DiagramBitmap& target, int column, int row, Rgb line, double weight) {
  if (!target.Contains(column, row)) return;
  const Rgb old = target.Pixel(column, row);
  // A weight of 0 leaves the pixel as it is, and a pixel that already has the
  // line colour keeps it whatever the weight: skip the write for both.
  if (weight == 0.0 || old == line) return;
  target.SetPixel(column, row,
                  Rgb{BlendChannel(old.r, line.r, weight), BlendChannel(old.g, line.g, weight),
                      BlendChannel(old.b, line.b, weight)});
}

void DrawAntialiasedLine(DiagramBitmap& target, std::uint32_t colour, double x0, double y0, double x1, double y1) {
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

  SegmentCanvas canvas(target, colour, steep);

  // First end point: coverage by how far the segment reaches into its pixel.
  double xend = RoundHalfEven(x0);
  double yend = static_cast<double>(y0 + static_cast<Extended>(gradient) * (static_cast<Extended>(xend) - x0));
  double xgap = OneMinusFrac(static_cast<double>(static_cast<Extended>(x0) + 0.5L));
  const std::int64_t xpxl1 = static_cast<std::int64_t>(xend);
  std::int64_t ypxl = Floor(yend);
  canvas.Blend(xpxl1, ypxl, static_cast<double>(static_cast<Extended>(OneMinusFrac(yend)) * xgap));
  canvas.Blend(xpxl1, ypxl + 1, static_cast<double>(static_cast<Extended>(Fpart(yend)) * xgap));
  double m = static_cast<double>(static_cast<Extended>(yend) + gradient);

  // Second end point.
  xend = RoundHalfEven(x1);
  yend = static_cast<double>(y1 + static_cast<Extended>(gradient) * (static_cast<Extended>(xend) - x1));
  xgap = Fpart(static_cast<double>(static_cast<Extended>(x1) + 0.5L));
  const std::int64_t xpxl2 = static_cast<std::int64_t>(xend);
  ypxl = Floor(yend);
  canvas.Blend(xpxl2, ypxl, static_cast<double>(static_cast<Extended>(OneMinusFrac(yend)) * xgap));
  canvas.Blend(xpxl2, ypxl + 1, static_cast<double>(static_cast<Extended>(Fpart(yend)) * xgap));

  // The pixels in between, from the lower major coordinate up. A step whose
  // major coordinate lies outside the bitmap touches nothing, so only the
  // steps that can reach the bitmap are walked. The running minor coordinate
  // is a sum of repeated additions whose roundings matter; it is brought to
  // the first visible step with exactly the value those additions give.
  const std::int64_t first = xpxl1 + 1;
  const std::int64_t last = xpxl2 - 1;
  const std::int64_t visibleFirst = std::max<std::int64_t>(first, 0);
  const std::int64_t visibleLast = std::min<std::int64_t>(last, canvas.MajorExtent() - 1);
  if (visibleFirst > visibleLast) return;
  m = AdvanceByRepeatedAddition(m, gradient, visibleFirst - first);
  for (std::int64_t x = visibleFirst; x <= visibleLast; ++x) {
    const std::int64_t minor = Floor(m);
    canvas.Blend(x, minor, OneMinusFrac(m));
    canvas.Blend(x, minor + 1, Fpart(m));
    m = AddOnce(m, gradient);
  }
}

}  // namespace velmora
