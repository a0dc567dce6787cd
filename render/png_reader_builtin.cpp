#include "render/png_reader.h"

#include "render/rgb_png_decoder.h"

namespace velmora {

std::optional<DiagramBitmap> DecodePng(std::span<const std::uint8_t> data, std::string* why) {
  RgbPngDecodeResult result = DecodeRgbPng(data);
  if (!result.bitmap && why) *why = std::move(result.error);
  return std::move(result.bitmap);
}

}  // namespace velmora
