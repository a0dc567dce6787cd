#include "render/rgb_image.h"

#include <algorithm>

namespace velmora {

RgbImage::RgbImage(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * kBytesPerPixel, 255) {
  assert(width > 0 && height > 0 && "an image with pixels");
}

void RgbImage::FillRect(int left, int top, int right, int bottom, Rgb colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_ - 1);
  bottom = std::min(bottom, height_ - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) SetPixel(x, y, colour);
}

}  // namespace velmora
