#include "render/diagram_bitmap.h"

#include <algorithm>
#include <cstring>

namespace velmora {

DiagramBitmap::DiagramBitmap() : bytes_(kBytesPerRow * kHeight, 255) {}

void DiagramBitmap::Fill(Rgb colour) { FillRect(0, 0, kWidth - 1, kHeight - 1, colour); }

void DiagramBitmap::FillRect(int left, int top, int right, int bottom, Rgb colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, kWidth - 1);
  bottom = std::min(bottom, kHeight - 1);
  if (left > right || top > bottom) return;
  // Fill the first row, then copy it to the others.
  for (int x = left; x <= right; ++x) SetPixel(x, top, colour);
  const std::size_t length = static_cast<std::size_t>(right - left + 1) * kBytesPerPixel;
  for (int y = top + 1; y <= bottom; ++y) std::memcpy(&bytes_[Offset(left, y)], &bytes_[Offset(left, top)], length);
}

}  // namespace velmora
