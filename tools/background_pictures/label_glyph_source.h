#pragma once
// The digits of the energy-axis labels as a C++ source of the renderer, so
// that the labels come out the same on every machine without a font.

#include <string>

namespace velmora::pictures {

std::string LabelGlyphSource();

}  // namespace velmora::pictures
