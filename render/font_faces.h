#pragma once
// The faces the core sets its texts in above a device pixel ratio of 1:
// Liberation Sans Regular and Liberation Serif Bold Italic (Debian's
// fonts-liberation2, the faces of the committed 1x pictures and glyph
// tables), cut down by the build to the letters the pictures use and
// compiled in (cmake/FontSubset.cmake), so that the desktop program and the
// page have the same fonts without reading a file. Their outlines are
// rasterised by stb_truetype (Debian's libstb-dev, header-only), the one
// rasteriser that both builds compile: its arithmetic is single-precision
// floating point without contracted multiply-adds (-ffp-contract=off holds
// for every file) and without library calls beyond floor, ceil, fabs and
// sqrt, which IEEE arithmetic rounds alike on x86-64 and in WebAssembly, so
// both builds give the same coverage for the same glyph, size and offset
// (tests/web compares them).

#include <cstdint>
#include <vector>

namespace velmora {

enum class FontFace { Sans, SerifBoldItalic };

// A glyph's ink at some size: its outline's bounding box in pixels, from
// the pen position on the baseline, y downwards. Empty for a blank.
struct GlyphInk {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool empty = true;
};

// A glyph's coverage, 0 (paper) to 255 (ink), on a grid of whole pixels:
// `width` x `height` values row by row, the first at (left, top) pixels
// from the whole-pixel origin the glyph was placed by.
struct GlyphCoverage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

class Font {
 public:
  // The embedded face, read on first use; safe from any thread.
  static const Font& Of(FontFace face);

  // The glyph of a character, 0 where the face (or its cut) lacks it.
  int GlyphOf(char32_t code) const;
  // The pen's advance in pixels at an em of `emPixels`.
  double Advance(int glyph, double emPixels) const;
  GlyphInk Ink(int glyph, double emPixels) const;

  // The glyph rasterised with an em of emX pixels across and emY pixels
  // up, its origin (pen position on the baseline) at (shiftX, shiftY)
  // pixels right of and below a whole-pixel origin, each shift in [0, 1).
  GlyphCoverage Render(int glyph, double emX, double emY, double shiftX, double shiftY) const;

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

 private:
  struct Face;
  explicit Font(FontFace face);
  Face* face_;
};

}  // namespace velmora
