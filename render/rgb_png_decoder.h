#pragma once
// A PNG decoder of our own for the diagram backgrounds, used where libpng is
// not available (the WebAssembly build). It reads what the background
// generator writes and nothing more: 720 x 520 pixels, 8-bit RGB, not
// interlaced, any of the five row filters. Everything else is refused with
// the reason, never guessed at.

#include <cstdint>
#include <span>

#include "base/result.h"
#include "render/diagram_bitmap.h"

namespace velmora {

// Decodes a complete PNG file. Every chunk's CRC is checked. Chunks that
// would change the colours libpng gives (tRNS, and gAMA other than the sRGB
// value) are refused, so that a picture decodes here exactly as it does
// with libpng; other ancillary chunks are skipped. A failure says why the
// data was refused.
Result<DiagramBitmap> DecodeRgbPng(std::span<const std::uint8_t> data);

}  // namespace velmora
