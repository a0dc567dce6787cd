#pragma once
// The fonts of the window. The layout was drawn for "MS Sans Serif" at 96
// pixels per inch; Linux has no such font, and fontconfig's stand-in (DejaVu
// Sans) is too wide for several captions. Liberation Sans has nearly the same
// advance widths, so every caption fits its control. Sizes are fixed in
// pixels, as the layout is, whatever the screen's resolution.

#include <QColor>
#include <QFont>

#include "form/layout.h"

namespace velmora {

inline constexpr const char* kWindowFontFamily = "Liberation Sans";

struct FontSpec {
  int points = 8;  // 8, 10 or 14
  bool bold = false;
  bool underline = false;
  QColor colour{0, 0, 0};
};

// Character height in pixels of a point size at 96 pixels per inch.
using form::PixelSizeOfPoints;

QFont MakeFont(const FontSpec& wanted);

// The fonts the window's tables use.
FontSpec White8();
FontSpec White10();
FontSpec White10Bold();
FontSpec Black8();
FontSpec Black10();
FontSpec Black10Bold();
FontSpec Black14Bold();

}  // namespace velmora
