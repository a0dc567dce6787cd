#include "render/chart_text.h"

#include <algorithm>

#include "render/antialiased_line.h"

namespace velmora {
namespace {

// The next character of a UTF-8 text, advancing `at`; U+FFFD for a broken
// sequence.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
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

const ChartGlyph& GlyphOf(const ChartFont& font, char32_t code) {
  const auto found = std::lower_bound(font.glyphs.begin(), font.glyphs.end(), code,
                                      [](const ChartGlyph& g, char32_t c) { return g.code < c; });
  if (found != font.glyphs.end() && found->code == code) return *found;
  assert(code != U'?' && "the font has a question mark");
  return GlyphOf(font, U'?');
}

int CoverageAt(const ChartGlyph& glyph, int x, int y) {
  const char digit = glyph.coverage[y * glyph.inkWidth + x];
  return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}

// Blends every inked pixel of the text, placed by `at(pen, x, y)` (pen
// position along the line, ink column and row relative to the baseline).
template <class Place>
void Draw(RgbImage& target, const ChartFont& font, std::string_view utf8, std::uint32_t colour, Place at) {
  const DrawingSurface surface = target.Surface();
  const Rgb ink = RgbFromColour(colour);
  int pen = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const ChartGlyph& glyph = GlyphOf(font, NextCharacter(utf8, i));
    for (int y = 0; y < glyph.inkHeight; ++y) {
      for (int x = 0; x < glyph.inkWidth; ++x) {
        const int coverage = CoverageAt(glyph, x, y);
        if (coverage == 0) continue;
        const auto [column, row] = at(pen + glyph.inkLeft + x, glyph.inkTop + y);
        BlendPixel(surface, column, row, ink, coverage / 15.0);
      }
    }
    pen += glyph.advance;
  }
}

struct Pixel {
  int column;
  int row;
};

}  // namespace

int TextWidth(const ChartFont& font, std::string_view utf8) {
  int width = 0;
  for (std::size_t i = 0; i < utf8.size();) width += GlyphOf(font, NextCharacter(utf8, i)).advance;
  return width;
}

void DrawText(RgbImage& target, const ChartFont& font, int left, int baseline, std::string_view utf8,
              std::uint32_t colour) {
  Draw(target, font, utf8, colour, [&](int along, int across) { return Pixel{left + along, baseline + across}; });
}

void DrawTextUpwards(RgbImage& target, const ChartFont& font, int baseline, int bottom, std::string_view utf8,
                     std::uint32_t colour) {
  Draw(target, font, utf8, colour, [&](int along, int across) { return Pixel{baseline + across, bottom - along}; });
}

}  // namespace velmora
