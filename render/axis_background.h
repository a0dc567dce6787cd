#pragma once
// Laying the background of an axis mode into the diagram.

#include "base/diagram_geometry.h"
#include "engine/control_state.h"
#include "render/diagram_bitmap.h"
#include "text/language.h"

namespace velmora {

// Text cell of energy label k (0..8): 8 columns left of its tick, the tick
// of 10 (k + 1) keV at scale 1, and 3 rows below the tick's end.
inline constexpr int kEnergyLabelCellTop = 498;
constexpr int EnergyLabelCellLeft(int k) { return kOriginColumn + 10 * kPixelsPerKeV * (k + 1) - 8; }

// Replaces every pixel of `target` with the background picture of `axis`,
// its titles in `language` (German, the program's own, unless told).
// On the energy axis the tick labels of `energyScale` are written as well,
// because one picture serves both scales: the ticks every 60 pixels mean
// 10, 20, ... 90 keV at scale 1 and 5, 10, ... 45 keV at scale 2 (the last
// two ticks stay unlabelled). Other scales get no labels.
void DrawAxisBackground(DiagramBitmap& target, AxisMode axis, int energyScale, Language language = Language::German);

}  // namespace velmora
