#pragma once
// Writing a line of text into an RGB image with the chart's letters
// (chart_glyphs.h): each pixel blended toward the text's colour by its
// coverage, so that the text lies anti-aliased on whatever is beneath.

#include <cstdint>
#include <string_view>

#include "render/chart_glyphs.h"
#include "render/drawing_surface.h"
#include "render/pixel_ratio.h"
#include "render/rgb_image.h"

namespace velmora {

// The width in pixels of a UTF-8 text: the sum of its letters' advances.
// A character the font lacks counts as "?".
int TextWidth(const ChartFont& font, std::string_view utf8);

// Writes the text with its baseline at row `baseline`, the pen starting at
// column `left`, in `colour` (0x00BBGGRR). Pixels outside the image are
// skipped.
void DrawText(RgbImage& target, const ChartFont& font, int left, int baseline, std::string_view utf8,
              std::uint32_t colour);

// The same turned a quarter to the left, reading upwards: the pen starts at
// row `bottom` and moves up, the baseline on column `baseline` (the letters
// stand to its left).
void DrawTextUpwards(RgbImage& target, const ChartFont& font, int baseline, int bottom, std::string_view utf8,
                     std::uint32_t colour);

// The same two for a picture drawn for a device pixel ratio (pixel_ratio.h),
// `left`, `baseline` and `bottom` in layout pixels as above. Each letter is
// set from Liberation Sans at the font's size times the grid's scale
// (scaled_text.h), its pen where the advances of the 1x letters put it, so
// that a text takes the same room at every ratio and the chart's layout,
// worked out from those advances, holds. A character the font lacks is
// drawn as "?", as above.
void DrawText(const DrawingSurface& target, const PixelGrid& grid, const ChartFont& font, int left, int baseline,
              std::string_view utf8, std::uint32_t colour);
void DrawTextUpwards(const DrawingSurface& target, const PixelGrid& grid, const ChartFont& font, int baseline,
                     int bottom, std::string_view utf8, std::uint32_t colour);

}  // namespace velmora
