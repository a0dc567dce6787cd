#pragma once
// The letters of the station's chart (axis titles, tick labels, the legend)
// as a C++ source of the renderer: Liberation Sans, anti-aliased, at the
// window's two text sizes, so that the chart comes out the same in the
// desktop program and the page without a font.

#include <string>

namespace velmora::pictures {

std::string ChartGlyphSource();

}  // namespace velmora::pictures
