#pragma once
// Composing the diagram after a sweep.

#include "engine/control_state.h"
#include "engine/sweep_result.h"
#include "render/diagram_bitmap.h"
#include "text/language.h"

namespace velmora {

// Replaces `target` with the background of the result's axis mode (and
// energy scale), its axis titles in `language` (German, the program's own,
// unless told), and traces the curves that the state's filter switch and
// curve choice call for.
void ComposeDiagram(const ControlState& state, const SweepResult& result, DiagramBitmap& target,
                    Language language = Language::German);

}  // namespace velmora
