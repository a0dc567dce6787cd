#pragma once
// Colours of the window. Stored colours are 24-bit numbers in the window
// system's byte order 0x00BBGGRR; the desktop colours are fixed to the
// standard scheme so that the window looks the same on every desktop.

#include <QColor>
#include <cstdint>

#include "form/layout.h"

namespace velmora {

// A stored colour 0x00BBGGRR as a Qt colour.
inline QColor ColourFromBgr(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

// The standard desktop scheme.
inline QColor WindowTextColour() { return ColourFromBgr(form::kWindowText); }
inline QColor WindowBackgroundColour() { return ColourFromBgr(form::kWindowBackground); }
inline QColor ButtonFaceColour() { return ColourFromBgr(form::kButtonFace); }
// Edges of a raised bevel: light top and left, dark bottom and right.
inline QColor BevelLightColour() { return QColor(255, 255, 255); }
inline QColor BevelShadowColour() { return QColor(160, 160, 160); }

}  // namespace velmora
