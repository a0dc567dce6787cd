#pragma once
// What the window's behaviour asks of a view that shows it: the desktop
// window or the web page. A view draws the controls as the behaviour's state
// says and forwards the user's input to it; it holds no rule of its own.

#include "form/controls.h"
#include "text/language.h"

namespace velmora::form {

class FormView {
 public:
  virtual ~FormView() = default;
  // The checked state, position, visibility or text of a control changed;
  // the view shows it anew. Forwarding input back from here is not needed:
  // the behaviour has already taken the change.
  virtual void ControlChanged(Control control) = 0;
  // Runs the input events that came in while a sweep ran, once. A handler
  // that runs here may start a whole nested recompute. A view without a
  // nested event loop (the page) does nothing: it takes the next event after
  // the sweep anyway.
  virtual void ProcessPendingEvents() = 0;
  // Shows the diagram bitmap as it stands now.
  virtual void PresentDiagram() = 0;
  // Puts a copy of the diagram bitmap on the clipboard.
  virtual void CopyDiagramToClipboard() = 0;
  // Closes the window, which ends the program.
  virtual void CloseWindow() = 0;
  // The decimal separator of the user's language, for the number boxes.
  virtual char DecimalSeparator() const = 0;
  // The user's language, for the diagram's axis titles.
  virtual Language ViewLanguage() const = 0;
};

}  // namespace velmora::form
