#include "render/background_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <span>

#include "render/embedded_backgrounds.h"
#include "render/png_reader.h"

namespace velmora {
namespace {

DiagramBitmap Decode(std::span<const std::uint8_t> png, const char* name) {
  std::optional<DiagramBitmap> bitmap = DecodePng(png);
  if (!bitmap) {
    // The data is part of the binary; this only happens with a broken build.
    std::fprintf(stderr, "velmora: the embedded %s background is not a 720 x 520 PNG\n", name);
    std::abort();
  }
  return *std::move(bitmap);
}

}  // namespace

const DiagramBitmap& BackgroundPicture(AxisMode axis) {
  switch (axis) {
    case AxisMode::Angle: {
      static const DiagramBitmap picture = Decode(embedded::kAngleBackgroundPng, "angle");
      return picture;
    }
    case AxisMode::Wavelength: {
      static const DiagramBitmap picture = Decode(embedded::kWavelengthBackgroundPng, "wavelength");
      return picture;
    }
    case AxisMode::Energy:
      break;
  }
  static const DiagramBitmap picture = Decode(embedded::kEnergyBackgroundPng, "energy");
  return picture;
}

}  // namespace velmora
