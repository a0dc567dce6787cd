#pragma once
// Where curves are drawn: RGB888 pixels in memory, addressed in the
// diagram's own pixel coordinates (origin top left, y downwards). Pixel
// (column, row) lies at
//   origin + row x bytesPerRow + column x bytesPerPixel
// and only pixels inside the clip rectangle [left, right) x [top, bottom)
// are ever read or written; the address of any other pixel is not even
// formed. A pixel's first three bytes are its R, G and B; a surface of four
// bytes a pixel (the RGBA a canvas takes) leaves the fourth alone.
//
// A diagram bitmap is the surface of its own 720 x 520 pixels. A larger
// buffer that holds the diagram's pixels with a frame of spare pixels around
// them is a surface reaching beyond the diagram's edges. Drawing the same
// curves into both must leave the same diagram pixels: that shows that
// drawing into the bitmap writes nothing outside it (a stray write past a
// row's end would land in the next row) and that leaving out what lies
// outside changes nothing inside.

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "render/diagram_bitmap.h"

namespace velmora {

struct DrawingSurface {
  std::uint8_t* origin = nullptr;  // where pixel (0, 0) is, or would be
  std::ptrdiff_t bytesPerRow = 0;
  int left = 0;  // clip rectangle, right and bottom exclusive
  int top = 0;
  int right = 0;
  int bottom = 0;
  std::ptrdiff_t bytesPerPixel = DiagramBitmap::kBytesPerPixel;

  static DrawingSurface Of(DiagramBitmap& bitmap) {
    return {
        bitmap.Row(0),         static_cast<std::ptrdiff_t>(DiagramBitmap::kBytesPerRow), 0, 0, DiagramBitmap::kWidth,
        DiagramBitmap::kHeight};
  }

  bool Contains(std::int64_t column, std::int64_t row) const {
    return column >= left && column < right && row >= top && row < bottom;
  }

  // Only for a pixel the surface contains.
  std::uint8_t* PixelAt(std::int64_t column, std::int64_t row) const {
    assert(Contains(column, row) && "pixel within the surface's clip rectangle");
    return origin + row * bytesPerRow + column * bytesPerPixel;
  }
};

}  // namespace velmora
