#include "render/chart_text.h"

#include <algorithm>

#include "render/antialiased_line.h"
#include "render/scaled_text.h"

namespace velmora {
namespace {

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
    const ChartGlyph& glyph = GlyphOf(font, NextUtf8Character(utf8, i));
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

// Sets each letter of the text for a device pixel ratio, its pen at the
// layout column `left` plus the 1x advances before it; `place(pen)` gives
// the glyph's device origin as (along, across) for a pen at that layout
// column offset.
template <class Place>
void DrawScaled(const DrawingSurface& target, const ChartFont& font, std::string_view utf8, std::uint32_t colour,
                TextDirection direction, double emAlong, double emAcross, Place place) {
  const Font& face = Font::Of(FontFace::Sans);
  const Rgb ink = RgbFromColour(colour);
  int pen = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const ChartGlyph& glyph = GlyphOf(font, NextUtf8Character(utf8, i));
    if (glyph.inkWidth > 0) {
      const auto [along, across] = place(pen);
      DrawGlyph(target, {FontFace::Sans, face.GlyphOf(glyph.code), emAlong, emAcross, along, across}, direction, ink);
    }
    pen += glyph.advance;
  }
}

struct Origin {
  double along;
  double across;
};

}  // namespace

int TextWidth(const ChartFont& font, std::string_view utf8) {
  int width = 0;
  for (std::size_t i = 0; i < utf8.size();) width += GlyphOf(font, NextUtf8Character(utf8, i)).advance;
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

void DrawText(const DrawingSurface& target, const PixelGrid& grid, const ChartFont& font, int left, int baseline,
              std::string_view utf8, std::uint32_t colour) {
  // The pen at the left edge of its layout column, the baseline at the
  // top edge of the row `baseline` (the letters stand on the rows above).
  DrawScaled(target, font, utf8, colour, TextDirection::Rightwards, font.pixelSize * grid.ScaleX(),
             font.pixelSize * grid.ScaleY(), [&](int pen) {
               return Origin{grid.EdgeX(left + pen), grid.EdgeY(baseline)};
             });
}

void DrawTextUpwards(const DrawingSurface& target, const PixelGrid& grid, const ChartFont& font, int baseline,
                     int bottom, std::string_view utf8, std::uint32_t colour) {
  // The pen starts at the lower edge of the row `bottom` and moves up; the
  // baseline is the left edge of the column `baseline`.
  DrawScaled(target, font, utf8, colour, TextDirection::Upwards, font.pixelSize * grid.ScaleY(),
             font.pixelSize * grid.ScaleX(), [&](int pen) {
               return Origin{grid.EdgeY(bottom + 1 - pen), grid.EdgeX(baseline)};
             });
}

}  // namespace velmora
