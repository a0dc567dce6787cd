#include "render/png_reader.h"

#include <png.h>

#include <cstring>
#include <utility>

namespace velmora {

Result<DiagramBitmap> DecodePng(std::span<const std::uint8_t> data) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  const auto fail = [&](const char* reason) {
    Result<DiagramBitmap> failure = Result<DiagramBitmap>::Failure(reason);
    png_image_free(&image);
    return failure;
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
  return Result<DiagramBitmap>::Success(std::move(bitmap));
}

}  // namespace velmora
