#pragma once
// Decoding a PNG image into a diagram bitmap.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "render/diagram_bitmap.h"

namespace velmora {

// Decodes PNG data of exactly 720 x 520 pixels into a bitmap. Returns
// nothing when the data is not such a PNG, and then puts the reason into
// `*why` if given.
//
// With libpng (png_reader.cpp) any PNG colour type is read and transparency
// is composed over white. Without it (png_reader_builtin.cpp, the
// WebAssembly build) only what the background pictures use is read, see
// rgb_png_decoder.h.
std::optional<DiagramBitmap> DecodePng(std::span<const std::uint8_t> data, std::string* why = nullptr);

}  // namespace velmora
