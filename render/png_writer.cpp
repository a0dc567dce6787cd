#include "render/png_writer.h"

#include <png.h>

#include <cstring>

#include "render/output_file.h"

namespace velmora {
namespace {

PngWriteResult Failure(std::string error) { return PngWriteResult{false, std::move(error)}; }

// Encodes the bitmap into an open file; libpng's simplified interface keeps
// its error handling (longjmp) to itself and reports through the image's
// message.
PngWriteResult Encode(const DiagramBitmap& bitmap, std::FILE* file) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_RGB;
  const int ok = png_image_write_to_stdio(&image, file, 0, bitmap.Bytes().data(),
                                          static_cast<png_int_32>(DiagramBitmap::kBytesPerRow), nullptr);
  if (!ok) {
    std::string message = image.message;
    png_image_free(&image);
    return Failure("PNG encoding failed: " + message);
  }
  return PngWriteResult{true, {}};
}

}  // namespace

PngWriteResult WritePngToStream(const DiagramBitmap& bitmap, std::FILE* stream) { return Encode(bitmap, stream); }

PngWriteResult WritePng(const DiagramBitmap& bitmap, const std::filesystem::path& path) {
  std::string encodeError;
  const std::string failure = WriteFileAtomically(path.string(), [&](std::FILE* file) {
    PngWriteResult encoded = Encode(bitmap, file);
    encodeError = encoded.error;
    return encoded.ok;
  });
  if (failure.empty()) return PngWriteResult{true, {}};
  return Failure(encodeError.empty() ? failure : encodeError);
}

}  // namespace velmora
