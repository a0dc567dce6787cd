// The engine and the renderer as a WebAssembly module for the web page: the
// page passes the controls, the module sweeps, composes the diagram and
// hands back its pixels.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "engine/spectrum.h"
#include "render/diagram.h"

namespace {

velmora::DiagramBitmap diagram;

}  // namespace

extern "C" {

// Recomputes the diagram for the controls (the enums of control_state.h as
// their numbers, switches as 0 or 1) and returns its 720 x 520 RGB bytes,
// row after row, valid until the next call; null when a choice, slider or
// scale is out of its range.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velmora_recompute(int anode, int crystal, int axis, int curves, int filterOn,
                                                          int material, int thicknessPosition, int thicknessTimes10,
                                                          int plusTwoMmAluminium, int voltagePosition,
                                                          int currentPosition, int energyScale) {
  using namespace velmora;
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  if (!within(anode, 1, 6) || !within(crystal, 0, 2) || !within(axis, 0, 2) || !within(curves, 0, 3) ||
      !within(material, 0, 8)) {
    return nullptr;
  }
  ControlState state;
  state.anode = static_cast<Anode>(anode);
  state.crystal = static_cast<Crystal>(crystal);
  state.axis = static_cast<AxisMode>(axis);
  state.curves = static_cast<CurveChoice>(curves);
  state.filterOn = filterOn != 0;
  state.material = static_cast<FilterMaterial>(material);
  state.thicknessPosition = thicknessPosition;
  state.thicknessTimes10 = thicknessTimes10 != 0;
  state.plusTwoMmAluminium = plusTwoMmAluminium != 0;
  state.voltagePosition = voltagePosition;
  state.currentPosition = currentPosition;
  state.energyScale = energyScale;
  if (!IsWithinControlRanges(state)) return nullptr;
  ComposeDiagram(state, ComputeSpectrum(state, ','), diagram);
  return diagram.Bytes().data();
}

}  // extern "C"
