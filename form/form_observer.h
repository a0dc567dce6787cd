#pragma once
// Watches what the main window does: which handler runs, when a sweep starts
// and with which inputs, and when a finished diagram reaches the screen.
// The window works the same with or without one; tools such as the tests and
// the benchmark attach one to see inside.

#include <string_view>

#include "engine/control_state.h"

namespace velmora {

class FormObserver {
 public:
  virtual ~FormObserver() = default;
  // A handler of the window starts, named after its control and event.
  virtual void HandlerStarted(std::string_view /*handler*/) {}
  // Recompute has taken its snapshot of the controls and starts the sweep.
  virtual void SweepStarted(const ControlState& /*state*/) {}
  // The diagram has been drawn onto the screen.
  virtual void DiagramPresented() {}
};

}  // namespace velmora
