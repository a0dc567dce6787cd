#pragma once
// Digit glyphs for the tick labels that are written into the diagram at run
// time (the energy axis serves two scales with one picture). The table is
// generated from a 12-point sans-serif face by tools/background_pictures, so
// the labels look the same on every machine.

#include <array>

namespace velmora {

struct LabelGlyph {
  char character;
  int advance;  // columns the pen moves on
  int inkLeft;  // first ink column, relative to the pen position
  int inkTop;   // first ink row, relative to the top of the text cell
  int inkWidth;
  int inkHeight;
  const char* rows;  // inkHeight rows of inkWidth characters, '#' for ink
};

struct LabelFont {
  int cellHeight;                     // rows of an opaque text cell
  std::array<LabelGlyph, 10> digits;  // '0' to '9'
};

extern const LabelFont kLabelFont;

}  // namespace velmora
