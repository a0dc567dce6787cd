#pragma once
// The off-screen diagram: 720 x 520 pixels, 8 bits per channel, stored as
// contiguous row-major RGB bytes (R, G, B per pixel, no padding between
// rows). That is the memory layout of an RGB888 image, so a window can show
// it and a PNG encoder can write its rows without converting anything.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace velmora {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhiteRgb{255, 255, 255};
inline constexpr Rgb kBlackRgb{0, 0, 0};

// A colour in the window system's 0x00BBGGRR order as separate channels.
constexpr Rgb RgbFromColour(std::uint32_t colour) {
  return Rgb{static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
             static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

class DiagramBitmap {
 public:
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 520;
  static constexpr std::size_t kBytesPerPixel = 3;
  static constexpr std::size_t kBytesPerRow = kWidth * kBytesPerPixel;

  // A white bitmap.
  DiagramBitmap();

  // The bitmap of `bytes`, kBytesPerRow * kHeight of them row after row, taken
  // over without a copy (a decoder's buffer becomes the picture).
  static DiagramBitmap FromBytes(std::vector<std::uint8_t> bytes) {
    assert(bytes.size() == kBytesPerRow * kHeight && "a whole bitmap of bytes");
    return DiagramBitmap(std::move(bytes));
  }

  int Width() const { return kWidth; }
  int Height() const { return kHeight; }

  bool Contains(int x, int y) const { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

  // Single pixels; the caller keeps (x, y) inside the bitmap (checked in
  // debug builds only: these are the innermost loops of the drawing).
  Rgb Pixel(int x, int y) const {
    assert(Contains(x, y) && "pixel within the bitmap");
    const std::uint8_t* p = &bytes_[Offset(x, y)];
    return Rgb{p[0], p[1], p[2]};
  }
  void SetPixel(int x, int y, Rgb colour) {
    assert(Contains(x, y) && "pixel within the bitmap");
    std::uint8_t* p = &bytes_[Offset(x, y)];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
  }

  void Fill(Rgb colour);
  // Every pixel of the rectangle [left, right] x [top, bottom], clipped to
  // the bitmap.
  void FillRect(int left, int top, int right, int bottom, Rgb colour);

  // All pixels, row after row, kBytesPerRow bytes per row.
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  std::span<std::uint8_t> Bytes() { return bytes_; }
  // Row y, 0 <= y < kHeight.
  const std::uint8_t* Row(int y) const {
    assert(y >= 0 && y < kHeight && "row within the bitmap");
    return &bytes_[Offset(0, y)];
  }
  std::uint8_t* Row(int y) {
    assert(y >= 0 && y < kHeight && "row within the bitmap");
    return &bytes_[Offset(0, y)];
  }

  friend bool operator==(const DiagramBitmap&, const DiagramBitmap&) = default;

 private:
  explicit DiagramBitmap(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  static std::size_t Offset(int x, int y) {
    return static_cast<std::size_t>(y) * kBytesPerRow + static_cast<std::size_t>(x) * kBytesPerPixel;
  }

  std::vector<std::uint8_t> bytes_;
};

}  // namespace velmora
