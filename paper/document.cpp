/*
 * Converts rendered pictures to opaque RGBA and stores them in a document, where the position in
 * the list is the key.
 */
#include "paper/document.h"

#include <cstddef>
#include <utility>

namespace velmora::paper {

Bitmap BitmapFromRgb(const RgbImage& image) {
  Bitmap bitmap{image.Width(), image.Height(), {}};
  const auto rgb = image.Bytes();
  const std::size_t pixels = rgb.size() / RgbImage::kBytesPerPixel;
  bitmap.rgba.resize(pixels * 4);
  for (std::size_t i = 0; i < pixels; ++i) {
    bitmap.rgba[4 * i] = rgb[3 * i];
    bitmap.rgba[4 * i + 1] = rgb[3 * i + 1];
    bitmap.rgba[4 * i + 2] = rgb[3 * i + 2];
    bitmap.rgba[4 * i + 3] = 255;
  }
  return bitmap;
}

// The key is the index after appending, 0 for the first picture; removing or reordering pictures
// would break keys already given out.
int AddPicture(Document& document, Bitmap bitmap) {
  document.pictures.push_back(std::move(bitmap));
  return static_cast<int>(document.pictures.size()) - 1;
}

}  // namespace velmora::paper
