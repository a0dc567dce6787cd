#pragma once
// Where the mouse pointer stands on the diagram, in the units of the axes:
// the position along the x axis in the unit of the axis mode and the height
// above the x axis in intensity units. Plain C++, no Qt: it depends only on
// the pointer position, the axis mode, the energy scale and the decimal
// separator, and reads no curve data.

#include <string>

#include "engine/control_state.h"

namespace velmora {

// The two texts of the readout boxes: `x` for Edit4 (beside the end of the x
// axis), `height` for Edit5 (beside the intensity axis).
struct CursorReadoutTexts {
  std::string x;
  std::string height;

  friend bool operator==(const CursorReadoutTexts&, const CursorReadoutTexts&) = default;
};

// pointerX, pointerY: the pointer in pixels of the diagram bitmap, origin
// top left, y downwards; any value, also beyond the diagram's edges (a
// button held over the diagram keeps the moves coming from outside it).
// energyScale: 1 or 2, the stretch of the energy axis (read on the energy
// axis only).
CursorReadoutTexts CursorReadout(AxisMode axis, int energyScale, int pointerX, int pointerY, char decimalSeparator);

}  // namespace velmora
