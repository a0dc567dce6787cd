#pragma once
// The pictures of the two overlays in their picture controls. Building the
// window reads only the JPEG headers, for the sizes; a picture is decoded
// the first time its overlay is drawn, and then kept. Most sessions never
// open an overlay, and decoding both pictures would cost start-up time and
// some 4 MB of memory for nothing.

#include <span>
#include <string>

#include "text/language.h"
#include "ui/controls/picture.h"

namespace velmora {

// The JPEG bytes of the two overlay pictures. The bytes must stay valid as
// long as the window lives: they are decoded only when first drawn.
struct OverlayJpegs {
  std::span<const unsigned char> infoPage;   // Image2, the explanatory page
  std::span<const unsigned char> dataTable;  // Image5, the table of line energies and edges
};

// The pictures built into the program, in the language.
OverlayJpegs BuiltInOverlayJpegs(Language language);

// Sizes the control to the picture its header describes and leaves the
// decoding to the control's first drawing. A picture that cannot be read,
// at either step, leaves the control empty (its panel's colour shows) and
// writes one line to stderr that names `what`; the control then keeps the
// size it was given.
void ShowJpegWhenDrawn(Picture& picture, std::span<const unsigned char> jpeg, const std::string& what);

}  // namespace velmora
