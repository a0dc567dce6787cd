#pragma once
// Writing a number into the diagram the way a text call of a canvas does:
// an opaque white text cell with the digits in black.

#include <string_view>

#include "render/diagram_bitmap.h"

namespace velmora {

// Writes `digits` (characters '0' to '9') with the top-left corner of its
// text cell at (cellLeft, cellTop). The cell is as wide as the digits'
// advances and kLabelFont.cellHeight rows high; pixels outside the bitmap
// are skipped.
void WriteLabel(DiagramBitmap& target, int cellLeft, int cellTop, std::string_view digits);

}  // namespace velmora
