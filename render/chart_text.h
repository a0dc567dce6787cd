#pragma once
// Writing a line of text into an RGB image with the chart's letters
// (chart_glyphs.h): each pixel blended toward the text's colour by its
// coverage, so that the text lies anti-aliased on whatever is beneath.

#include <cstdint>
#include <string_view>

#include "render/chart_glyphs.h"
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

}  // namespace velmora
