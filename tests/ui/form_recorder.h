#pragma once
// Records what the main window does, for the tests: handlers in the order
// they start, the inputs of each sweep, and each presentation.

#include <string>
#include <vector>

#include "engine/control_state.h"
#include "form/form_observer.h"

namespace velmora::test {

class FormRecorder : public FormObserver {
 public:
  void HandlerStarted(std::string_view handler) override {
    handlers.emplace_back(handler);
    events.push_back("handler " + std::string(handler));
  }
  void SweepStarted(const ControlState& state) override {
    sweeps.push_back(state);
    events.push_back("sweep");
  }
  void DiagramPresented() override {
    ++presentations;
    events.push_back("present");
  }
  void Clear() {
    handlers.clear();
    sweeps.clear();
    events.clear();
    presentations = 0;
  }

  std::vector<std::string> handlers;
  std::vector<ControlState> sweeps;
  std::vector<std::string> events;
  int presentations = 0;
};

}  // namespace velmora::test
