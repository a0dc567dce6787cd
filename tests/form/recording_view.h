#pragma once
// A view of the window's behaviour that shows nothing and records what it
// is asked to do, besides what the behaviour's observer sees (handlers,
// sweeps, presentations), for testing the behaviour without a window
// toolkit.

#include <functional>
#include <vector>

#include "form/form.h"
#include "tests/ui/form_recorder.h"

namespace velmora::test {

class RecordingView : public form::FormView, public FormRecorder {
 public:
  void ControlChanged(form::Control control) override { changed.push_back(control); }
  void ProcessPendingEvents() override {
    events.push_back("process pending events");
    if (duringSweep) duringSweep();
  }
  void PresentDiagram() override {}
  void CopyDiagramToClipboard() override { events.push_back("clipboard"); }
  void CloseWindow() override { events.push_back("close"); }
  char DecimalSeparator() const override { return separator; }
  Language ViewLanguage() const override { return language; }

  void Clear() {
    FormRecorder::Clear();
    changed.clear();
  }

  char separator = ',';
  Language language = Language::German;
  // Runs where a desktop would handle the events that came in during a sweep.
  std::function<void()> duringSweep;

  std::vector<form::Control> changed;
};

}  // namespace velmora::test
