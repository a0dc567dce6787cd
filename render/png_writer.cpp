#include "render/png_writer.h"

#include <png.h>

#include <cstring>
#include <functional>

#include "render/output_file.h"

namespace velmora {
namespace {

Result<void> Failure(std::string error) { return Result<void>::Failure(std::move(error)); }

// Encodes the bitmap into an open file; libpng's simplified interface keeps
// its error handling (longjmp) to itself and reports through the image's
// message.
Result<void> Encode(const std::uint8_t* rows, int width, int height, std::size_t bytesPerRow, std::FILE* file) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const int ok = png_image_write_to_stdio(&image, file, 0, rows, static_cast<png_int_32>(bytesPerRow), nullptr);
  if (!ok) {
    std::string message = image.message;
    png_image_free(&image);
    return Failure("PNG encoding failed: " + message);
  }
  return Result<void>::Success();
}

Result<void> Encode(const DiagramBitmap& bitmap, std::FILE* file) {
  return Encode(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(), DiagramBitmap::kBytesPerRow, file);
}

Result<void> WriteEncoded(const std::filesystem::path& path, const std::function<Result<void>(std::FILE*)>& encode) {
  std::string encodeError;
  const Result<void> written = WriteFileAtomically(path.string(), [&](std::FILE* file) {
    const Result<void> encoded = encode(file);
    encodeError = encoded.Error();
    return encoded.Ok();
  });
  if (written) return Result<void>::Success();
  return Failure(encodeError.empty() ? written.Error() : encodeError);
}

}  // namespace

Result<void> WritePngToStream(const DiagramBitmap& bitmap, std::FILE* stream) { return Encode(bitmap, stream); }

Result<void> WritePngToStream(const RgbImage& image, std::FILE* stream) {
  return Encode(image.Bytes().data(), image.Width(), image.Height(), image.BytesPerRow(), stream);
}

Result<void> WritePng(const DiagramBitmap& bitmap, const std::filesystem::path& path) {
  return WriteEncoded(path, [&](std::FILE* file) { return Encode(bitmap, file); });
}

Result<void> WritePng(const RgbImage& image, const std::filesystem::path& path) {
  return WriteEncoded(path, [&](std::FILE* file) {
    return Encode(image.Bytes().data(), image.Width(), image.Height(), image.BytesPerRow(), file);
  });
}

}  // namespace velmora
