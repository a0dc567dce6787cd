#pragma once
// The three diagram backgrounds: axes with arrowheads, the ticks of the x
// axis at the positions the sweeps map their values to, tick labels and axis
// titles.

#include "engine/control_state.h"
#include "render/diagram_bitmap.h"
#include "text/language.h"

namespace velmora::pictures {

// Draws the background of `axis` with its titles in `language`. Exits with a
// message if a text does not come out with the ink extents the layout asks
// for, or if a title does not fit its room.
DiagramBitmap DrawBackground(AxisMode axis, Language language);

}  // namespace velmora::pictures
