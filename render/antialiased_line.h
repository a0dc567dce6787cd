#pragma once
// Anti-aliased straight segments after Xiaolin Wu: the segment is walked one
// pixel at a time along its major axis, and at each step the two pixels that
// straddle the ideal line share the coverage in proportion to their nearness
// to it; the end points get partial coverage by how far the segment reaches
// into their pixel. Every pixel is blended toward the line colour rather than
// set to an intensity, so whatever lies beneath (axes, labels, an earlier
// curve) shows through at partial coverage.

#include <cstdint>

#include "render/diagram_bitmap.h"
#include "render/drawing_surface.h"

namespace velmora {

// 1 - (v - floor(v)): the coverage left for the pixel on the floor side;
// always in (0, 1].
double OneMinusFrac(double v);

// Blends one pixel of `target` toward `colour` (0x00BBGGRR) with the
// coverage `weight` in [0, 1]: each channel becomes
//   round((1 - weight) x old + weight x line)
// formed in extended precision, ties to even. Pixels outside the bitmap are
// neither read nor written.
void BlendPixel(DiagramBitmap& target, int column, int row, Rgb line, double weight);
// The same on any drawing surface: pixels outside its clip rectangle are
// neither read nor written.
void BlendPixel(const DrawingSurface& target, int column, int row, Rgb line, double weight);

// Draws the segment from (x0, y0) to (x1, y1), coordinates in pixels
// (integral values denote pixel centres), in `colour` (0x00BBGGRR). The end
// points may be given in either order with the same result. Pixels outside
// the bitmap are skipped; parts of the segment far outside it cost next to
// nothing.
void DrawAntialiasedLine(DiagramBitmap& target, std::uint32_t colour, double x0, double y0, double x1, double y1);

// The same into any drawing surface; pixels outside its clip rectangle are
// skipped. Drawing into DrawingSurface::Of(bitmap) is drawing into the bitmap.
void DrawAntialiasedLine(const DrawingSurface& target, std::uint32_t colour, double x0, double y0, double x1,
                         double y1);

// The same line for real end points that stand for vertices of a polyline
// (the curves and the charts' lines drawn for a device pixel ratio, whose
// mapped points seldom fall on pixel centres). Where an end point's pixel
// has its centre beyond the end point, the segment covers less than half
// of that column (or row) and the line at the centre is the extension past
// the end: that coverage goes to the one pixel nearest the end point rather
// than to the two that straddle the extension, so that every pixel inked
// lies within a pixel of the segment; the next segment from that point
// gives the column the rest. Elsewhere, and for end points on pixel
// centres, it draws exactly what DrawAntialiasedLine draws; the charts and
// the diagram at ratio 1 keep that one, bit for bit.
void DrawAntialiasedSegment(const DrawingSurface& target, std::uint32_t colour, double x0, double y0, double x1,
                            double y1);

}  // namespace velmora
