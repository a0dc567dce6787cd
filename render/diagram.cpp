#include "render/diagram.h"

#include "render/axis_background.h"
#include "render/curve_tracing.h"

namespace velmora {

void ComposeDiagram(const ControlState& state, const SweepResult& result, DiagramBitmap& target) {
  DrawAxisBackground(target, result.axis, result.energyScale);
  TraceSelectedCurves(target, result, state.filterOn, state.curves);
}

}  // namespace velmora
