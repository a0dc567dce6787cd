#include "render/png_reader.h"

#include "render/rgb_png_decoder.h"

namespace velmora {

Result<DiagramBitmap> DecodePng(std::span<const std::uint8_t> data) { return DecodeRgbPng(data); }

}  // namespace velmora
