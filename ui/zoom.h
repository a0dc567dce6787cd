#pragma once
// The desktop window's zoom, for a projector: 100, 125, 150 or 200 % of the
// layout size. Qt reads its scale factor once, when the application starts
// (QT_SCALE_FACTOR), and then lays out and draws every control, caption and
// font at that size itself, from the fonts' outlines; the diagram and the
// charts are drawn by the core for the device pixel ratio that results
// (the screen's times the zoom). So a zoom chosen in the diagram's menu is
// remembered and takes effect as the program starts again, its windows
// reopened in the state they show.

#include <optional>

namespace velmora {

// The zoom remembered from the last choice, 100 where none was made.
int RememberedZoom();
void RememberZoom(int zoom);

// Before the application is made: the zoom of this run (the one given, else
// the one remembered), handed to Qt, remembered for the next start.
void StartWithZoom(std::optional<int> given);

// The zoom this run started with.
int StartedZoom();

}  // namespace velmora
