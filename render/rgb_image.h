#pragma once
// An RGB picture of any size: 8 bits per channel, contiguous row-major
// R, G, B bytes without padding (the layout of the diagram bitmap and of an
// RGB888 image), white when made. The station's chart is drawn into one.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "render/diagram_bitmap.h"
#include "render/drawing_surface.h"

namespace velmora {

class RgbImage {
 public:
  static constexpr std::size_t kBytesPerPixel = 3;

  RgbImage(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  Rgb Pixel(int x, int y) const {
    assert(Contains(x, y) && "pixel within the image");
    const std::uint8_t* p = &bytes_[Offset(x, y)];
    return Rgb{p[0], p[1], p[2]};
  }
  void SetPixel(int x, int y, Rgb colour) {
    assert(Contains(x, y) && "pixel within the image");
    std::uint8_t* p = &bytes_[Offset(x, y)];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
  }
  // Sets the pixel if it lies within the image.
  void SetClipped(int x, int y, Rgb colour) {
    if (Contains(x, y)) SetPixel(x, y, colour);
  }

  // Every pixel of [left, right] x [top, bottom], clipped to the image.
  void FillRect(int left, int top, int right, int bottom, Rgb colour);

  std::size_t BytesPerRow() const { return static_cast<std::size_t>(width_) * kBytesPerPixel; }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  std::span<std::uint8_t> Bytes() { return bytes_; }

  // The whole image as a surface for the anti-aliased lines.
  DrawingSurface Surface() {
    return {bytes_.data(), static_cast<std::ptrdiff_t>(BytesPerRow()), 0, 0, width_, height_};
  }

  friend bool operator==(const RgbImage&, const RgbImage&) = default;

 private:
  std::size_t Offset(int x, int y) const {
    return static_cast<std::size_t>(y) * BytesPerRow() + static_cast<std::size_t>(x) * kBytesPerPixel;
  }

  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
};

// Opaque RGBA bytes, four a pixel, row after row without padding, as a
// canvas takes them: a view of memory that the caller holds, width x height
// pixels.
struct RgbaPicture {
  std::span<std::uint8_t> bytes;
  int width = 0;
  int height = 0;
  DrawingSurface Surface() const {
    return {bytes.data(), static_cast<std::ptrdiff_t>(width) * 4, 0, 0, width, height, 4};
  }
};

}  // namespace velmora
