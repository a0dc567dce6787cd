#pragma once
// The three diagram backgrounds, built into the program: axes, arrowheads,
// ticks, tick labels and axis titles of each axis mode, with the titles in
// German and in English (render/axis_titles.h). The pictures are
// drawn by tools/background_pictures, kept as PNG files under
// assets/backgrounds and embedded by the build; each is decoded once, on
// first use.

#include "engine/control_state.h"
#include "render/diagram_bitmap.h"
#include "text/language.h"

namespace velmora {

// The background picture of `axis` (720 x 520) with its titles in
// `language`. Safe to call from any thread; the first call per picture
// decodes it.
const DiagramBitmap& BackgroundPicture(AxisMode axis, Language language = Language::German);

// Makes every pixel of `target` equal to BackgroundPicture(axis, language). The
// pictures are white but for a few thousand marked pixels, so this fills
// white and copies only the marks: about half the memory traffic of a full
// copy, which matters because it runs on every recompute.
void CopyBackground(AxisMode axis, Language language, DiagramBitmap& target);

}  // namespace velmora
