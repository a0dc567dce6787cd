#pragma once
// The letters of the station's chart: a table per text size, generated from
// Liberation Sans by tools/background_pictures (render/chart_glyphs.cpp), so
// that the chart's texts come out the same on every machine without a font.

#include <span>

namespace velmora {

struct ChartGlyph {
  char32_t code;  // the Unicode character
  int advance;    // columns the pen moves on
  int inkLeft;    // first ink column, relative to the pen position
  int inkTop;     // first ink row, relative to the baseline (negative: above it)
  int inkWidth;
  int inkHeight;
  // inkHeight rows of inkWidth hexadecimal digits: the coverage of each
  // pixel from 0 (paper) to f (ink).
  const char* coverage;
};

struct ChartFont {
  int pixelSize;
  int ascent;                          // rows from the top of a line to its baseline
  int height;                          // rows of a line
  std::span<const ChartGlyph> glyphs;  // sorted by code
};

// 11 pixels (8 points): tick labels and the legend.
extern const ChartFont kChartFontSmall;
// 13 pixels (10 points): axis titles.
extern const ChartFont kChartFontLarge;

}  // namespace velmora
