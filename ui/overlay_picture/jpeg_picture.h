// Reading JPEG pictures held in memory, with libjpeg: the size from the
// header alone, or the whole picture decoded to 8-bit RGB.
//
// A damaged or foreign file gives an error text, never a crash or an exit:
// libjpeg's own handler would print to stderr and end the process. Warnings
// count as errors too, because libjpeg "repairs" a truncated or corrupt
// stream with invented grey pixels and carries on.
#pragma once

#include <span>
#include <vector>

#include "base/result.h"

namespace velmora {

// Size in pixels, as the frame header states it.
struct JpegSize {
  int width = 0;
  int height = 0;
};

// A decoded picture: rows top to bottom, each `width` pixels of three bytes
// (red, green, blue), no padding between rows.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

// Reads the markers up to the start of the image data and reports the size;
// decodes nothing.
Result<JpegSize> ReadJpegSize(std::span<const unsigned char> jpeg);

// Decodes the whole picture to RGB.
Result<RgbPicture> DecodeJpeg(std::span<const unsigned char> jpeg);

}  // namespace velmora
