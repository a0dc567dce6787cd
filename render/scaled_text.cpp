#include "render/scaled_text.h"

#include <cmath>

#include "render/antialiased_line.h"

namespace velmora {
namespace {

struct Split {
  int whole;
  double fraction;  // in [0, 1)
};
Split SplitOf(double v) {
  const double whole = std::floor(v);
  return {static_cast<int>(whole), v - whole};
}

}  // namespace

char32_t NextUtf8Character(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at++);
  if (first < 0x80) return first;
  int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
  if (more < 0) return 0xFFFD;
  char32_t code = first & (0x3F >> more);
  for (; more > 0; --more) {
    if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (byte(at++) & 0x3F);
  }
  return code;
}

void DrawGlyph(const DrawingSurface& target, const PlacedGlyph& glyph, TextDirection direction, Rgb colour) {
  const Font& font = Font::Of(glyph.face);
  const bool upwards = direction == TextDirection::Upwards;
  // The glyph is rasterised in its own frame (along to the right, across
  // downwards) on a grid that is the device's: upwards, the along
  // coordinate of the device edge y is -y.
  const Split along = SplitOf(upwards ? -glyph.along : glyph.along);
  const Split across = SplitOf(glyph.across);
  const GlyphCoverage g = font.Render(glyph.glyph, glyph.emAlong, glyph.emAcross, along.fraction, across.fraction);
  for (int j = 0; j < g.height; ++j) {
    for (int i = 0; i < g.width; ++i) {
      const std::uint8_t c = g.coverage[static_cast<std::size_t>(j) * g.width + i];
      if (c == 0) continue;
      const int a = along.whole + g.left + i;  // the pixel [a, a + 1) along
      const int b = across.whole + g.top + j;  // the pixel [b, b + 1) across
      // Upwards, along [a, a + 1) is the device's y in (-a - 1, -a].
      const int column = upwards ? b : a;
      const int row = upwards ? -a - 1 : b;
      BlendPixel(target, column, row, colour, c / 255.0);
    }
  }
}

}  // namespace velmora
