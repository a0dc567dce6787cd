// The promises the drawing relies on and checks in debug builds only (they
// sit in its innermost loops): a single pixel or row lies inside the
// bitmap, and a curve is traced over no more points than it holds.
#include <gtest/gtest.h>

#include "engine/sweep_result.h"
#include "render/curve_tracing.h"
#include "render/diagram_bitmap.h"

namespace velmora {
namespace {

#ifndef NDEBUG
constexpr bool kAssertsOn = true;
#else
constexpr bool kAssertsOn = false;
#endif

struct Place {
  int x;
  int y;
};

// One pixel beyond each edge, and each corner inside.
constexpr Place kOutside[] = {{-1, 0}, {0, -1}, {DiagramBitmap::kWidth, 0}, {0, DiagramBitmap::kHeight}};
constexpr Place kCorners[] = {{0, 0},
                              {DiagramBitmap::kWidth - 1, 0},
                              {0, DiagramBitmap::kHeight - 1},
                              {DiagramBitmap::kWidth - 1, DiagramBitmap::kHeight - 1}};

TEST(BitmapBoundsDeathTest, PixelOutsideTheBitmapStops) {
  if (!kAssertsOn) GTEST_SKIP() << "asserts are off in this build (NDEBUG)";
  DiagramBitmap bitmap;
  for (const Place& p : kCorners) {
    bitmap.SetPixel(p.x, p.y, kBlackRgb);
    EXPECT_EQ(bitmap.Pixel(p.x, p.y), kBlackRgb);
  }
  for (const Place& p : kOutside) {
    EXPECT_DEATH(bitmap.SetPixel(p.x, p.y, kBlackRgb), "pixel within the bitmap") << p.x << ", " << p.y;
    EXPECT_DEATH((void)bitmap.Pixel(p.x, p.y), "pixel within the bitmap") << p.x << ", " << p.y;
  }
  EXPECT_DEATH((void)bitmap.Row(DiagramBitmap::kHeight), "row within the bitmap");
  EXPECT_DEATH((void)bitmap.Row(-1), "row within the bitmap");
}

TEST(BitmapBoundsDeathTest, CurveTracedBeyondItsCapacityStops) {
  if (!kAssertsOn) GTEST_SKIP() << "asserts are off in this build (NDEBUG)";
  DiagramBitmap bitmap;
  const CurvePoints curve{};
  TraceCurve(bitmap, curve, kCurveCapacity + 1, 0);  // every point: fine
  EXPECT_DEATH(TraceCurve(bitmap, curve, kCurveCapacity + 2, 0), "point count within the curve capacity");
  EXPECT_DEATH(TraceCurve(bitmap, curve, 0, 0), "point count within the curve capacity");
}

}  // namespace
}  // namespace velmora
