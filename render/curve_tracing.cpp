#include "render/curve_tracing.h"

#include "render/antialiased_line.h"
#include "render/colours.h"

namespace velmora {

void TraceCurve(DiagramBitmap& target, const CurvePoints& curve, int count, std::uint32_t colour) {
  PlotPoint anchor = curve[1];
  for (int i = 3; i <= count - 1; ++i) {
    const PlotPoint& point = curve[i];
    if (point.y == anchor.y) continue;
    DrawAntialiasedLine(target, colour, anchor.x, anchor.y, point.x, point.y);
    anchor = point;
  }
}

void TraceSelectedCurves(DiagramBitmap& target, const SweepResult& result, bool filterOn, CurveChoice choice) {
  const int count = result.pointCount;
  if (!filterOn) {
    TraceCurve(target, result.spectrumCurve, count, kBlack);
    return;
  }
  switch (choice) {
    case CurveChoice::Spectrum:
      TraceCurve(target, result.filteredCurve, count, kBlack);
      break;
    case CurveChoice::FilterCurve:
      TraceCurve(target, result.filterCurve, count, kBlue);
      break;
    case CurveChoice::FilterAndSpectrum:
      TraceCurve(target, result.spectrumCurve, count, kGrey);
      TraceCurve(target, result.filterCurve, count, kBlue);
      break;
    case CurveChoice::CompareSpectra:
      TraceCurve(target, result.spectrumCurve, count, kLightGrey);
      TraceCurve(target, result.filteredCurve, count, kBlack);
      break;
  }
}

}  // namespace velmora
