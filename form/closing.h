#pragma once
// The panels a window lays over its controls that the user closes again:
// the info and data overlays over the main window, the evaluation over the
// station, and the station itself. Each has its button that closes it, and
// the Escape key presses that button of the innermost panel shown in the
// window that has the focus (the evaluation before the station), so that
// Escape does what the button does, events and all. A view moves the focus
// into such a panel as it opens and back to the control that opened it as
// it closes: where the eyes go.

#include <array>
#include <optional>

#include "form/controls.h"
#include "form/layout.h"

namespace velmora::form {

struct ClosingPanel {
  Control panel;
  Control closer;  // its button that closes it
};

// Innermost first: of two shown in one window, the one that lies above.
inline constexpr std::array kClosingPanels = {
    ClosingPanel{Control::Panel11, Control::Button4},  // the info overlay, above the data overlay
    ClosingPanel{Control::Panel14, Control::Button6},
    ClosingPanel{Control::EvaluationPanel, Control::CloseEvaluationButton},
    ClosingPanel{Control::Form2, Control::CloseStationButton},
};

// The button that Escape presses in the window: the closer of its
// innermost closing panel that shows now (it and the panels it lies in
// visible, as `visible` tells of each), or none where none shows.
template <class Visible>
std::optional<Control> EscapeCloser(FormWindow window, Visible visible) {
  for (const ClosingPanel& closing : kClosingPanels) {
    if (WindowOf(closing.panel) != window) continue;
    bool shown = true;
    for (Control at = closing.panel; at != kWindow && shown; at = RowOf(at).parent) shown = visible(at);
    if (shown) return closing.closer;
  }
  return std::nullopt;
}

}  // namespace velmora::form
