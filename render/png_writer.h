#pragma once
// Writing the diagram to a PNG file.

#include <cstdio>
#include <filesystem>
#include <string>

#include "render/diagram_bitmap.h"

namespace velmora {

struct PngWriteResult {
  bool ok = false;
  std::string error;  // what went wrong, empty on success
  explicit operator bool() const { return ok; }
};

// Writes `bitmap` as an 8-bit RGB PNG to `path`. The image is first written
// to a temporary file in the same folder and then renamed over `path`, so
// `path` either keeps what it held or receives the complete image; on
// failure the temporary file is removed. Never throws.
PngWriteResult WritePng(const DiagramBitmap& bitmap, const std::filesystem::path& path);

// Encodes `bitmap` as an 8-bit RGB PNG into an open stream (standard output,
// or a file that the caller writes whole, see output_file.h).
PngWriteResult WritePngToStream(const DiagramBitmap& bitmap, std::FILE* stream);

}  // namespace velmora
