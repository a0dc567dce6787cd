#include "render/png_writer.h"

#include <png.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace velmora {
namespace {

PngWriteResult Failure(std::string error) { return PngWriteResult{false, std::move(error)}; }

// A name next to the target that no other writer in this or another process
// picks at the same time.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = path;
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temp;
}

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

PngWriteResult WritePng(const DiagramBitmap& bitmap, const std::filesystem::path& path) {
  try {
    const std::filesystem::path temp = TemporaryPathFor(path);
    std::FILE* file = std::fopen(temp.c_str(), "wbx");
    if (file == nullptr) return Failure("cannot create " + temp.string() + ": " + std::strerror(errno));

    PngWriteResult result = Encode(bitmap, file);
    // The data only counts as written once the stream is flushed and closed
    // without error.
    if (std::fflush(file) != 0 && result) result = Failure("cannot write " + temp.string() + ": " + std::strerror(errno));
    if (std::fclose(file) != 0 && result) result = Failure("cannot close " + temp.string() + ": " + std::strerror(errno));

    std::error_code ec;
    if (result) {
      std::filesystem::rename(temp, path, ec);
      if (ec) result = Failure("cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message());
    }
    if (!result) std::filesystem::remove(temp, ec);
    return result;
  } catch (const std::exception& e) {  // path conversions and string building may allocate
    return Failure(e.what());
  }
}

}  // namespace velmora
