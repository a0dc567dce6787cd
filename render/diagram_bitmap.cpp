#include "render/diagram_bitmap.h"

#include <algorithm>

namespace velmora {

DiagramBitmap::DiagramBitmap() : bytes_(kBytesPerRow * kHeight, 255) {}

void DiagramBitmap::Fill(Rgb colour) { FillRect(0, 0, kWidth - 1, kHeight - 1, colour); }

void DiagramBitmap::FillRect(int left, int top, int right, int bottom, Rgb colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, kWidth - 1);
  bottom = std::min(bottom, kHeight - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) SetPixel(x, y, colour);
  }
}

}  // namespace velmora
