#pragma once
// The three diagram backgrounds: axes with arrowheads, the ticks of the x
// axis at the positions the sweeps map their values to, tick labels and axis
// titles.

#include "engine/control_state.h"
#include "render/diagram_bitmap.h"

namespace velmora::pictures {

// Draws the background of `axis`. Exits with a message if a text does not
// come out with the ink extents the layout asks for.
DiagramBitmap DrawBackground(AxisMode axis);

}  // namespace velmora::pictures
