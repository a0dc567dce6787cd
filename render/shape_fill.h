#pragma once
// Filled shapes drawn for a device pixel ratio: the arrowheads of the
// diagram's axes and the marks of measured points, as outlines in layout
// pixels, rasterised anti-aliased by stb_truetype's rasteriser (the one
// that sets the letters, see font_faces.h) and blended into the picture by
// their coverage.

#include <span>

#include "render/diagram_bitmap.h"
#include "render/drawing_surface.h"
#include "render/pixel_ratio.h"

namespace velmora {

// One step of an outline, in units of 1/64 of a layout pixel from the
// shape's anchor (x to the right, y downwards): a move starts a closed
// contour, a line runs straight to (x, y), a curve runs to (x, y) as a
// quadratic Bezier curve through the control point (cx, cy).
struct OutlineStep {
  enum Kind { Move, Line, Curve };
  Kind kind = Line;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};
inline constexpr int kOutlineUnitsPerPixel = 64;

// Fills the contours of `outline` (overlapping contours of the same turn
// fill once) with its anchor at the layout edge point (anchorX, anchorY),
// where layout pixel x spans the edges x to x + 1, blending `colour` into
// each device pixel by its coverage. Pixels outside the surface's clip
// rectangle are left alone.
void FillOutline(const DrawingSurface& target, const PixelGrid& grid, double anchorX, double anchorY,
                 std::span<const OutlineStep> outline, Rgb colour);

}  // namespace velmora
