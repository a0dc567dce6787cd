#pragma once
// The three diagram backgrounds, built into the program: axes, arrowheads,
// ticks, tick labels and axis titles of each axis mode. The pictures are
// drawn by tools/background_pictures, kept as PNG files under
// assets/backgrounds and embedded by the build; each is decoded once, on
// first use.

#include "engine/control_state.h"
#include "render/diagram_bitmap.h"

namespace velmora {

// The background picture of `axis` (720 x 520). Safe to call from any
// thread; the first call per axis decodes the picture.
const DiagramBitmap& BackgroundPicture(AxisMode axis);

// Makes every pixel of `target` equal to BackgroundPicture(axis). The
// pictures are white but for a few thousand marked pixels, so this fills
// white and copies only the marks: about half the memory traffic of a full
// copy, which matters because it runs on every recompute.
void CopyBackground(AxisMode axis, DiagramBitmap& target);

}  // namespace velmora
