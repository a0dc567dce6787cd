#include "render/png_reader.h"

#include <png.h>

#include <cstring>

namespace velmora {

std::optional<DiagramBitmap> DecodePng(std::span<const std::uint8_t> data, std::string* why) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  const auto fail = [&](const char* reason) -> std::optional<DiagramBitmap> {
    if (why) *why = reason;
    png_image_free(&image);
    return std::nullopt;
  };
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return fail(image.message);
  if (image.width != static_cast<png_uint_32>(DiagramBitmap::kWidth) ||
      image.height != static_cast<png_uint_32>(DiagramBitmap::kHeight)) {
    return fail("the picture is not 720 x 520 pixels");
  }
  image.format = PNG_FORMAT_RGB;
  DiagramBitmap bitmap;
  const png_color white{255, 255, 255};
  if (!png_image_finish_read(&image, &white, bitmap.Bytes().data(),
                             static_cast<png_int_32>(DiagramBitmap::kBytesPerRow), nullptr)) {
    return fail(image.message);
  }
  return bitmap;
}

}  // namespace velmora
