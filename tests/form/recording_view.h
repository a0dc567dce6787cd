#pragma once
// A view of the window's behaviour that shows nothing and records what it
// is asked to do, for testing the behaviour without a window toolkit.

#include <string>
#include <vector>

#include "engine/control_state.h"
#include "form/form.h"

namespace velmora::test {

class RecordingView : public form::FormView, public FormObserver {
 public:
  void ControlChanged(form::Control control) override { changed.push_back(control); }
  void ProcessPendingEvents() override {
    ++pendingEventRuns;
    events.push_back("process pending events");
    if (duringSweep) duringSweep();
  }
  void PresentDiagram() override {
    ++presentations;
    events.push_back("present");
  }
  void CopyDiagramToClipboard() override { events.push_back("clipboard"); }
  void CloseWindow() override { events.push_back("close"); }
  char DecimalSeparator() const override { return separator; }

  void HandlerStarted(std::string_view handler) override {
    handlers.emplace_back(handler);
    events.push_back("handler " + std::string(handler));
  }
  void SweepStarted(const ControlState& state) override {
    sweeps.push_back(state);
    events.push_back("sweep");
  }

  void Clear() {
    changed.clear();
    handlers.clear();
    sweeps.clear();
    events.clear();
    pendingEventRuns = 0;
    presentations = 0;
  }

  char separator = ',';
  // Runs where a desktop would handle the events that came in during a sweep.
  std::function<void()> duringSweep;

  std::vector<form::Control> changed;
  std::vector<std::string> handlers;
  std::vector<ControlState> sweeps;
  std::vector<std::string> events;
  int pendingEventRuns = 0;
  int presentations = 0;
};

}  // namespace velmora::test
