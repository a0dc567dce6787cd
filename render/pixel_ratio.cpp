#include "render/pixel_ratio.h"

#include <algorithm>
#include <cassert>

namespace velmora {
namespace {

// Nearest integer, halves up: floor(v + 1/2).
int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

PixelGrid PixelGrid::For(int layoutWidth, int layoutHeight, double ratio) {
  assert(layoutWidth > 0 && layoutHeight > 0 && "a picture with pixels");
  if (!(ratio >= kLeastPixelRatio)) ratio = kLeastPixelRatio;  // also a ratio that is not a number
  ratio = std::min(ratio, kGreatestPixelRatio);
  return PixelGrid(layoutWidth, layoutHeight, std::max(layoutWidth, RoundHalfUp(layoutWidth * ratio)),
                   std::max(layoutHeight, RoundHalfUp(layoutHeight * ratio)));
}

DeviceRect PixelGrid::Snap(int left, int top, int right, int bottom) const {
  if (left > right || top > bottom) return {0, 0, 0, 0};
  const int deviceLeft = RoundHalfUp(left * sx_);
  const int deviceTop = RoundHalfUp(top * sy_);
  const int width = std::max(1, RoundHalfUp((right - left + 1) * sx_));
  const int height = std::max(1, RoundHalfUp((bottom - top + 1) * sy_));
  return {deviceLeft, deviceTop, deviceLeft + width, deviceTop + height};
}

}  // namespace velmora
