#pragma once
// Decoding a PNG image into a diagram bitmap.

#include <cstdint>
#include <span>

#include "base/result.h"
#include "render/diagram_bitmap.h"

namespace velmora {

// Decodes PNG data of exactly 720 x 520 pixels into a bitmap. When the data
// is not such a PNG, the failure says why.
//
// With libpng (png_reader.cpp) any PNG colour type is read and transparency
// is composed over white. Without it (png_reader_builtin.cpp, the
// WebAssembly build) only what the background pictures use is read, see
// rgb_png_decoder.h.
Result<DiagramBitmap> DecodePng(std::span<const std::uint8_t> data);

}  // namespace velmora
