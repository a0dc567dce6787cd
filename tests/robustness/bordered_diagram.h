#pragma once
// A diagram inside a frame of spare pixels. Curves traced into it reach
// beyond the diagram's edges into the frame instead of being cut off there,
// so the diagram pixels it ends up with are what the curves give when
// nothing limits the drawing to the bitmap. Traced into the bitmap itself,
// the same curves must leave exactly these pixels: a write past the end of
// a row would show up at the start of the next one, a pixel skipped or
// blended differently because its segment was cut short would show where
// it lies.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "render/diagram_bitmap.h"
#include "render/drawing_surface.h"

namespace velmora::test {

class BorderedDiagram {
 public:
  // Wide enough for every pixel that a stray write next to an edge could
  // reach, and for segments that start or end beyond the edges.
  static constexpr int kMargin = 8;
  static constexpr int kWidth = DiagramBitmap::kWidth + 2 * kMargin;
  static constexpr int kHeight = DiagramBitmap::kHeight + 2 * kMargin;
  static constexpr std::size_t kBytesPerRow = kWidth * DiagramBitmap::kBytesPerPixel;

  BorderedDiagram() : bytes_(kBytesPerRow * kHeight, 0) {}

  // The diagram pixels become those of `diagram`; the frame is painted in a
  // colour no curve has, so that every blend into it shows.
  void Reset(const DiagramBitmap& diagram) {
    std::memset(bytes_.data(), 0x5A, bytes_.size());
    for (int y = 0; y < DiagramBitmap::kHeight; ++y) {
      std::memcpy(DiagramRow(y), diagram.Row(y), DiagramBitmap::kBytesPerRow);
    }
  }

  // Drawing into this surface may reach kMargin pixels beyond every edge of
  // the diagram.
  DrawingSurface Surface() {
    return {DiagramRow(0), static_cast<std::ptrdiff_t>(kBytesPerRow), -kMargin,
            -kMargin,      DiagramBitmap::kWidth + kMargin,           DiagramBitmap::kHeight + kMargin};
  }

  // Whether the diagram pixels equal those of `diagram`; if not, `where`
  // receives the first pixel that differs.
  bool DiagramEquals(const DiagramBitmap& diagram, int& whereX, int& whereY) const {
    for (int y = 0; y < DiagramBitmap::kHeight; ++y) {
      const std::uint8_t* ours = DiagramRow(y);
      const std::uint8_t* theirs = diagram.Row(y);
      if (std::memcmp(ours, theirs, DiagramBitmap::kBytesPerRow) == 0) continue;
      whereY = y;
      whereX = 0;
      while (std::memcmp(ours + whereX * DiagramBitmap::kBytesPerPixel, theirs + whereX * DiagramBitmap::kBytesPerPixel,
                         DiagramBitmap::kBytesPerPixel) == 0) {
        ++whereX;
      }
      return false;
    }
    return true;
  }

  // Whether any pixel of the frame has changed since Reset.
  bool FrameTouched() const {
    for (int y = 0; y < kHeight; ++y) {
      const std::uint8_t* row = &bytes_[static_cast<std::size_t>(y) * kBytesPerRow];
      const bool diagramRow = y >= kMargin && y < kMargin + DiagramBitmap::kHeight;
      for (int x = 0; x < kWidth; ++x) {
        if (diagramRow && x == kMargin) x += DiagramBitmap::kWidth;
        if (x >= kWidth) break;
        const std::uint8_t* p = row + static_cast<std::size_t>(x) * DiagramBitmap::kBytesPerPixel;
        if (p[0] != 0x5A || p[1] != 0x5A || p[2] != 0x5A) return true;
      }
    }
    return false;
  }

 private:
  std::uint8_t* DiagramRow(int y) {
    return &bytes_[static_cast<std::size_t>(y + kMargin) * kBytesPerRow + kMargin * DiagramBitmap::kBytesPerPixel];
  }
  const std::uint8_t* DiagramRow(int y) const {
    return &bytes_[static_cast<std::size_t>(y + kMargin) * kBytesPerRow + kMargin * DiagramBitmap::kBytesPerPixel];
  }

  std::vector<std::uint8_t> bytes_;
};

}  // namespace velmora::test
