#include "render/background_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "render/embedded_backgrounds.h"
#include "render/png_reader.h"

namespace velmora {
namespace {

// A stretch of consecutive non-white bytes of a picture, as a byte offset
// into the pixel data and a length.
struct InkRun {
  std::size_t offset;
  std::size_t length;
};

struct Background {
  DiagramBitmap picture;
  std::vector<InkRun> runs;
};

Background Decode(std::span<const std::uint8_t> png, const char* name) {
  Result<DiagramBitmap> decoded = DecodePng(png);
  if (!decoded) {
    // The data is part of the binary; this only happens with a broken build.
    std::fprintf(stderr, "velmora: the embedded %s background cannot be decoded: %s\n", name, decoded.Error().c_str());
    std::abort();
  }
  Background background{std::move(decoded).Value(), {}};
  const std::span<const std::uint8_t> bytes = background.picture.Bytes();
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == 255) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < bytes.size() && bytes[i] != 255) ++i;
    background.runs.push_back({start, i - start});
  }
  return background;
}

const Background& EnglishBackgroundOf(AxisMode axis) {
  switch (axis) {
    case AxisMode::Angle: {
      static const Background background = Decode(embedded::AngleBackgroundEnglishPng(), "English angle");
      return background;
    }
    case AxisMode::Wavelength: {
      static const Background background = Decode(embedded::WavelengthBackgroundEnglishPng(), "English wavelength");
      return background;
    }
    case AxisMode::Energy: break;
  }
  static const Background background = Decode(embedded::EnergyBackgroundEnglishPng(), "English energy");
  return background;
}

const Background& BackgroundOf(AxisMode axis, Language language) {
  if (language == Language::English) return EnglishBackgroundOf(axis);
  switch (axis) {
    case AxisMode::Angle: {
      static const Background background = Decode(embedded::AngleBackgroundPng(), "angle");
      return background;
    }
    case AxisMode::Wavelength: {
      static const Background background = Decode(embedded::WavelengthBackgroundPng(), "wavelength");
      return background;
    }
    case AxisMode::Energy: break;
  }
  static const Background background = Decode(embedded::EnergyBackgroundPng(), "energy");
  return background;
}

}  // namespace

const DiagramBitmap& BackgroundPicture(AxisMode axis, Language language) {
  return BackgroundOf(axis, language).picture;
}

void CopyBackground(AxisMode axis, Language language, DiagramBitmap& target) {
  const Background& background = BackgroundOf(axis, language);
  const std::span<std::uint8_t> to = target.Bytes();
  const std::span<const std::uint8_t> from = background.picture.Bytes();
  std::memset(to.data(), 255, to.size());
  for (const InkRun& run : background.runs) std::memcpy(to.data() + run.offset, from.data() + run.offset, run.length);
}

}  // namespace velmora
