#pragma once
// Decoding a PNG image into a diagram bitmap.

#include <cstdint>
#include <optional>
#include <span>

#include "render/diagram_bitmap.h"

namespace velmora {

// Decodes PNG data of exactly 720 x 520 pixels into a bitmap (any PNG colour
// type; transparency is composed over white). Returns nothing when the data
// is not such a PNG.
std::optional<DiagramBitmap> DecodePng(std::span<const std::uint8_t> data);

}  // namespace velmora
