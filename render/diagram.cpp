#include "render/diagram.h"

#include "render/axis_background.h"
#include "render/curve_tracing.h"

namespace velmora {

void ComposeDiagram(const ControlState& state, const SweepResult& result, DiagramBitmap& target, Language language) {
  DrawAxisBackground(target, result.axis, result.energyScale, language);
  TraceSelectedCurves(target, result, state.filterOn, state.curves);
}

}  // namespace velmora
