#include "render/curve_tracing.h"

#include <cassert>

#include "render/antialiased_line.h"
#include "render/colours.h"

namespace velmora {

namespace {

// The same tracing into the bitmap itself or into any drawing surface.
template <class Target>
void Trace(Target& target, const CurvePoints& curve, int count, std::uint32_t colour) {
  assert(count >= 1 && count <= kCurveCapacity + 1 && "point count within the curve capacity");
  PlotPoint anchor = curve[1];
  for (int i = 3; i <= count - 1; ++i) {
    const PlotPoint& point = curve[i];
    if (point.y == anchor.y) continue;
    DrawAntialiasedLine(target, colour, anchor.x, anchor.y, point.x, point.y);
    anchor = point;
  }
}

template <class Target>
void TraceSelected(Target& target, const SweepResult& result, bool filterOn, CurveChoice choice) {
  const int count = result.pointCount;
  if (!filterOn) {
    Trace(target, result.spectrumCurve, count, kBlack);
    return;
  }
  switch (choice) {
    case CurveChoice::Spectrum: Trace(target, result.filteredCurve, count, kBlack); break;
    case CurveChoice::FilterCurve: Trace(target, result.filterCurve, count, kBlue); break;
    case CurveChoice::FilterAndSpectrum:
      Trace(target, result.spectrumCurve, count, kGrey);
      Trace(target, result.filterCurve, count, kBlue);
      break;
    case CurveChoice::CompareSpectra:
      Trace(target, result.spectrumCurve, count, kLightGrey);
      Trace(target, result.filteredCurve, count, kBlack);
      break;
  }
}

}  // namespace

void TraceCurve(DiagramBitmap& target, const CurvePoints& curve, int count, std::uint32_t colour) {
  Trace(target, curve, count, colour);
}

void TraceCurve(const DrawingSurface& target, const CurvePoints& curve, int count, std::uint32_t colour) {
  Trace(target, curve, count, colour);
}

void TraceSelectedCurves(DiagramBitmap& target, const SweepResult& result, bool filterOn, CurveChoice choice) {
  TraceSelected(target, result, filterOn, choice);
}

void TraceSelectedCurves(const DrawingSurface& target, const SweepResult& result, bool filterOn, CurveChoice choice) {
  TraceSelected(target, result, filterOn, choice);
}

}  // namespace velmora
