#pragma once
// Setting letters for a device pixel ratio above 1: each glyph rasterised
// from the embedded faces (font_faces.h) at the device's size and at its
// exact, fractional place, and blended into the picture by its coverage,
// so that the text lies anti-aliased on whatever is beneath.

#include <string_view>

#include "render/diagram_bitmap.h"
#include "render/drawing_surface.h"
#include "render/font_faces.h"

namespace velmora {

// The next character of a UTF-8 text, advancing `at` (< text.size());
// U+FFFD for a broken sequence.
char32_t NextUtf8Character(std::string_view text, std::size_t& at);

// Which way a line of text runs: to the right, or turned a quarter to the
// left, reading upwards.
enum class TextDirection { Rightwards, Upwards };

// One glyph in device pixels: its em along the line and across it, and
// where its origin (the pen on the baseline) lies, as device edge
// coordinates (edge e lies half a pixel before the centre of pixel e).
// Rightwards, `along` is the origin's x and `across` its y; upwards,
// `along` is its y (the pen moves towards smaller y) and `across` its x
// (the letters stand left of it).
struct PlacedGlyph {
  FontFace face = FontFace::Sans;
  int glyph = 0;
  double emAlong = 16;
  double emAcross = 16;
  double along = 0;
  double across = 0;
};

// Blends the glyph into the surface in `colour`; pixels outside its clip
// rectangle are left alone.
void DrawGlyph(const DrawingSurface& target, const PlacedGlyph& glyph, TextDirection direction, Rgb colour);

}  // namespace velmora
