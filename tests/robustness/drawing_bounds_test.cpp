// Segments across every edge and corner of the bitmap: drawn into the bitmap
// they leave the same diagram pixels as drawn into a surface that reaches
// beyond the edges, and nothing beyond the bitmap's memory is touched.
#include <gtest/gtest.h>

#include <random>

#include "render/antialiased_line.h"
#include "render/colours.h"
#include "tests/robustness/bordered_diagram.h"

namespace velmora {
namespace {

using test::BorderedDiagram;

// A background where every blend shows.
DiagramBitmap NoisyBitmap() {
  DiagramBitmap bitmap;
  std::mt19937 random(11);
  for (auto& byte : bitmap.Bytes()) byte = static_cast<std::uint8_t>(random());
  return bitmap;
}

struct EdgeCase {
  const char* name;
  double x0, y0, x1, y1;
  bool reachesBeyond;  // whether the segment has pixels outside the bitmap
};

// clang-format off
const EdgeCase kEdgeCases[] = {
    {"across the right edge", 700, 100, 740, 103, true},
    {"ending on the last column", 700, 100, 719, 103, false},
    {"ending one column past the right edge", 690, 50, 720, 60, true},
    {"steep, across the right edge", 715, 100, 725, 200, true},
    {"across the left edge", -30, 50, 15, 58, true},
    {"steep, across the left edge", 5, 300, -5, 400, true},
    {"shallow, across the bottom", 100, 515, 300, 525, true},
    {"shallow, across the top", 400, 4, 600, -6, true},
    {"starting on column 0", 0, 50, 15, 58, false},
    {"across the top, steep", 100, -5000, 101, 10, true},
    {"across the bottom, steep", 300, 500, 305, 540, true},
    {"bottom-right corner", 710, 510, 730, 530, true},
    {"top-left corner", -10, -10, 10, 10, true},
    {"top-right corner, steep", 715, -40, 725, 20, true},
    {"bottom-left corner, shallow", -25, 515, 20, 521, true},
    {"along the last row", 10, 519, 700, 519.5, true},
    {"along the first column", 0, 10, 0.4, 500, false},
    {"along the first column, a hair left of it", -0.01, 10, 0.4, 500, true},
    {"wholly in the margin above", 100, -6, 200, -4, true},
    {"wholly beyond the margin", 800, 100, 900, 200, false},
    {"inside", 100, 100, 600, 400, false},
};
// clang-format on

TEST(DrawingBounds, SegmentsAcrossEdgesLeaveTheSamePixelsAsAnUnboundedDrawing) {
  const DiagramBitmap background = NoisyBitmap();
  BorderedDiagram bordered;
  for (const EdgeCase& c : kEdgeCases) {
    for (std::uint32_t colour : {kBlack, kBlue, kLightGrey}) {
      SCOPED_TRACE(c.name);
      DiagramBitmap bitmap = background;
      DrawAntialiasedLine(bitmap, colour, c.x0, c.y0, c.x1, c.y1);
      bordered.Reset(background);
      DrawAntialiasedLine(bordered.Surface(), colour, c.x0, c.y0, c.x1, c.y1);
      int x = 0, y = 0;
      EXPECT_TRUE(bordered.DiagramEquals(bitmap, x, y)) << "first differing pixel (" << x << ", " << y << ")";
      EXPECT_EQ(bordered.FrameTouched(), c.reachesBeyond);
      // The same segment reversed draws the same pixels.
      DiagramBitmap reversed = background;
      DrawAntialiasedLine(reversed, colour, c.x1, c.y1, c.x0, c.y0);
      EXPECT_TRUE(reversed == bitmap);
    }
  }
}

}  // namespace
}  // namespace velmora
