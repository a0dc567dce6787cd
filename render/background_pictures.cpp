#include "render/background_pictures.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <optional>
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

// The embedded picture of each axis in each language, in the order of
// AxisMode; each is decoded when first drawn.
struct EmbeddedBackground {
  std::span<const unsigned char> (*png)();
  const char* name;
};
constexpr EmbeddedBackground kGerman[] = {{embedded::AngleBackgroundPng, "angle"},
                                          {embedded::WavelengthBackgroundPng, "wavelength"},
                                          {embedded::EnergyBackgroundPng, "energy"}};
constexpr EmbeddedBackground kEnglish[] = {{embedded::AngleBackgroundEnglishPng, "English angle"},
                                           {embedded::WavelengthBackgroundEnglishPng, "English wavelength"},
                                           {embedded::EnergyBackgroundEnglishPng, "English energy"}};
constexpr std::size_t kAxes = std::size(kGerman);

const Background& BackgroundOf(AxisMode axis, Language language) {
  const auto index = static_cast<std::size_t>(axis);
  assert(index < kAxes && "one picture per axis");
  const bool english = language == Language::English;
  static std::once_flag decodedOnce[2][kAxes];
  static std::optional<Background> decoded[2][kAxes];
  std::call_once(decodedOnce[english][index], [&] {
    const EmbeddedBackground& embedded = (english ? kEnglish : kGerman)[index];
    decoded[english][index] = Decode(embedded.png(), embedded.name);
  });
  return *decoded[english][index];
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
