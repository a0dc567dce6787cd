#pragma once
// Writing the diagram to a PNG file.

#include <cstdio>
#include <filesystem>

#include "base/result.h"
#include "render/diagram_bitmap.h"
#include "render/rgb_image.h"

namespace velmora {

// Writes `bitmap` as an 8-bit RGB PNG to `path`. The image is first written
// to a temporary file in the same folder and then renamed over `path`, so
// `path` either keeps what it held or receives the complete image; on
// failure the temporary file is removed. Never throws.
Result<void> WritePng(const DiagramBitmap& bitmap, const std::filesystem::path& path);
// The same for a picture of any size (the station's chart).
Result<void> WritePng(const RgbImage& image, const std::filesystem::path& path);

// Encodes `bitmap` as an 8-bit RGB PNG into an open stream (standard output,
// or a file that the caller writes whole, see output_file.h).
Result<void> WritePngToStream(const DiagramBitmap& bitmap, std::FILE* stream);
// The same for a picture of any size (a diagram drawn for a device pixel
// ratio).
Result<void> WritePngToStream(const RgbImage& image, std::FILE* stream);

}  // namespace velmora
