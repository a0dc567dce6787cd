#pragma once
// Tracing the sweep's curves into the diagram as chains of anti-aliased
// segments.

#include <cstdint>

#include "engine/control_state.h"
#include "engine/sweep_result.h"
#include "render/diagram_bitmap.h"
#include "render/drawing_surface.h"

namespace velmora {

// Draws points 1..count-1 of `curve` (count is the sweep's point count, one
// more than the number of stored steps, so at most kCurveCapacity + 1) in
// `colour` (0x00BBGGRR).
//
// Only changes of y are drawn: a segment runs from the current anchor (at
// first point 1) to the next point whose y differs from the anchor's, and
// that point becomes the anchor. A run of points on the same row is thus
// bridged by one sloping segment instead of a flat stair, which keeps slowly
// changing parts of a curve smooth. Point 2 is never looked at (the first
// candidate is point 3), points after the last change of y draw nothing, and
// a curve that never leaves its first row draws nothing at all.
void TraceCurve(DiagramBitmap& target, const CurvePoints& curve, int count, std::uint32_t colour);
void TraceCurve(const DrawingSurface& target, const CurvePoints& curve, int count, std::uint32_t colour);

// Traces the curves that the filter switch and the curve choice call for,
// in this order:
//   filter off                        spectrum black (whatever the choice)
//   filter on, "Spektrum"             filtered spectrum black
//   filter on, "Filterkurve "         filter curve blue
//   filter on, "Filterkurve und Spektrum"   spectrum grey, then filter curve blue
//   filter on, "Spektren (Vergleich) "      spectrum light grey, then filtered spectrum black
// A curve traced later is blended over an earlier one.
void TraceSelectedCurves(DiagramBitmap& target, const SweepResult& result, bool filterOn, CurveChoice choice);

// The same into any drawing surface (see drawing_surface.h); the bitmap's
// own surface gives the same pixels as the overloads above.
void TraceSelectedCurves(const DrawingSurface& target, const SweepResult& result, bool filterOn, CurveChoice choice);

}  // namespace velmora
