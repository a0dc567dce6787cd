#include "render/font_faces.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "render/embedded_fonts.h"
#include "stb_truetype.h"

namespace velmora {

struct Font::Face {
  std::span<const unsigned char> bytes;
  stbtt_fontinfo info{};
  double unitsPerEm = 2048;
};

namespace {

std::span<const unsigned char> BytesOf(FontFace face) {
  switch (face) {
    case FontFace::Sans: return embedded::SansFont();
    case FontFace::SerifBoldItalic: return embedded::SerifBoldItalicFont();
  }
  return embedded::SansFont();
}

// A scale as stb_truetype takes it: pixels per font unit, in single
// precision.
float ScaleOf(double emPixels, double unitsPerEm) { return static_cast<float>(emPixels / unitsPerEm); }

}  // namespace

Font::Font(FontFace face) : face_(new Face) {
  face_->bytes = BytesOf(face);
  const unsigned char* data = face_->bytes.data();
  if (stbtt_InitFont(&face_->info, data, stbtt_GetFontOffsetForIndex(data, 0)) == 0) {
    // The data is part of the binary; this only happens with a broken build.
    std::fprintf(stderr, "velmora: an embedded font cannot be read\n");
    std::abort();
  }
  // unitsPerEm, the 16-bit number at offset 18 of the 'head' table.
  const unsigned char* head = data + face_->info.head;
  face_->unitsPerEm = (head[18] << 8) | head[19];
}

Font::~Font() { delete face_; }

const Font& Font::Of(FontFace face) {
  if (face == FontFace::SerifBoldItalic) {
    static const Font serif(FontFace::SerifBoldItalic);
    return serif;
  }
  static const Font sans(FontFace::Sans);
  return sans;
}

int Font::GlyphOf(char32_t code) const { return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(code)); }

double Font::Advance(int glyph, double emPixels) const {
  int advance = 0;
  int leftSideBearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &leftSideBearing);
  return advance * emPixels / face_->unitsPerEm;
}

GlyphInk Font::Ink(int glyph, double emPixels) const {
  if (stbtt_IsGlyphEmpty(&face_->info, glyph)) return {};
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (stbtt_GetGlyphBox(&face_->info, glyph, &x0, &y0, &x1, &y1) == 0) return {};
  const double scale = emPixels / face_->unitsPerEm;
  return {x0 * scale, -y1 * scale, x1 * scale, -y0 * scale, false};
}

GlyphCoverage Font::Render(int glyph, double emX, double emY, double shiftX, double shiftY) const {
  const float scaleX = ScaleOf(emX, face_->unitsPerEm);
  const float scaleY = ScaleOf(emY, face_->unitsPerEm);
  const auto fx = static_cast<float>(shiftX);
  const auto fy = static_cast<float>(shiftY);
  GlyphCoverage g;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBoxSubpixel(&face_->info, glyph, scaleX, scaleY, fx, fy, &x0, &y0, &x1, &y1);
  g.left = x0;
  g.top = y0;
  g.width = x1 - x0;
  g.height = y1 - y0;
  if (g.width <= 0 || g.height <= 0) return {};
  g.coverage.assign(static_cast<std::size_t>(g.width) * g.height, 0);
  stbtt_MakeGlyphBitmapSubpixel(&face_->info, g.coverage.data(), g.width, g.height, g.width, scaleX, scaleY, fx, fy,
                                glyph);
  return g;
}

}  // namespace velmora
