#pragma once
// Drives the main window the way a user's pointer does: every press,
// release and move goes to the window as the window system would deliver
// it, at a position of the window, and Qt decides which control is under
// the pointer (a cover lying over a control gets the click, not the
// control). Holding the button after a press sends the moves to the control
// that was pressed, as dragging does.
//
// Also the checks that the window's visible state agrees with its controls.

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/main_window.h"

namespace velmora::test {

class WindowDriver {
 public:
  explicit WindowDriver(TForm1& form) : form_(form) {}

  // A point of `control` (in its own coordinates) as a position of the window.
  QPoint InWindow(const QWidget* control, QPoint local) const;
  QPoint CentreInWindow(const QWidget* control) const;

  // The control that a pointer at this window position is over: the
  // topmost visible widget there.
  QWidget* WidgetAt(QPoint windowPos) const;

  void MoveTo(QPoint windowPos);
  void Press(QPoint windowPos);
  void Release(QPoint windowPos);
  // The pointer moves to the position, then the left button goes down and
  // up again.
  void Click(QPoint windowPos);

  // The same events queued instead of delivered: each goes to the control
  // under the position at the moment it is queued, as a window system
  // addresses input to the window under the pointer when the input is
  // made, and is handled when the application next processes its events.
  void QueueClick(QPoint windowPos);
  void QueuePress(QPoint windowPos);
  void QueueMove(QPoint windowPos, Qt::MouseButtons held);
  void QueueRelease(QPoint windowPos);

 private:
  void Queue(QEvent::Type type, QPoint windowPos, Qt::MouseButton button, Qt::MouseButtons buttons);
  // The control pressed last, which receives the moves and the release
  // while the button is held.
  QWidget* grabber_ = nullptr;

  TForm1& form_;
};

using test::ScrollBarPart;

// Everything in which the window's visible state disagrees with its
// controls: a radio group with not exactly one button checked, covers that
// do not match the filter switch and the axis mode, the energy-scale
// control shown outside the energy axis or not at scale 1 there, the wrong
// background picture, a curve choice other than "Spektrum" with the filter
// off. Empty when all agree.
std::vector<std::string> InconsistentControls(const TForm1& form);

// Everything in which the window's outputs differ from a fresh recompute of
// its present state: the diagram bitmap, the voltage and thickness boxes.
std::vector<std::string> OutputsDifferingFromAFreshRecompute(const TForm1& form);

}  // namespace velmora::test
