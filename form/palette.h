#pragma once
// The colours of the window in each contrast (settings/contrast.h): in the
// normal look the layout's own, in the high-contrast look each surface and
// text of the layout moved to black, white or a deep blue, so that every
// text stands at least 4.5:1 against its ground (WCAG 2's contrast ratio)
// and dark greys that a projector washes out become black. Both views take
// their colours through ColourIn: the desktop directly, the page through
// the layout's JSON. The diagram is drawn the same in both.

#include <array>

#include "form/layout.h"
#include "settings/contrast.h"

namespace velmora::form {

// The heading boxes' ground in high contrast: white on it stands 16:1.
inline constexpr Colour kHeadingBlue = 0x800000;  // RGB(0, 0, 128)

struct PaletteShift {
  Colour normal;
  Colour high;
};

// Every layout colour that changes; the others (white, black, the
// transparent labels) are the same in both.
inline constexpr std::array<PaletteShift, 8> kHighContrastShifts = {{
    {kWindowGrey, kBlack},
    {kPanelGrey, kBlack},
    {kHeadingGrey, kHeadingBlue},
    {kFrameGrey, kWhite},  // the anode group's frame, a line on black
    {kOverlayGrey, kBlack},
    {kReadoutGrey, kWhite},
    {kButtonFace, kWhite},
    {kHighlight, kHeadingBlue},
}};

// The colour that stands for the layout's `colour` in the contrast.
constexpr Colour ColourIn(Contrast contrast, Colour colour) {
  if (contrast == Contrast::Normal) return colour;
  for (const PaletteShift& shift : kHighContrastShifts) {
    if (shift.normal == colour) return shift.high;
  }
  return colour;
}

// The mark of the keyboard's focus, in both looks and both views: a ring of
// two tones around the focused control, the dark next to it and the light
// outside, each this many pixels wide, so that one of them stands out at
// least 3:1 against any ground of the window (white and black 21:1, white
// on the window's grey some 10:1, black on the white diagram panel 21:1).
inline constexpr Colour kFocusDark = kBlack;
inline constexpr Colour kFocusLight = kWhite;
inline constexpr int kFocusBandPx = 2;

}  // namespace velmora::form
