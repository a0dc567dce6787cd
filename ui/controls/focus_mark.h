#pragma once
// The mark of the keyboard's focus: a ring of two tones around the focused
// control, 2 pixels dark next to the control and 2 pixels light outside
// them, so that one of them stands out at 3:1 or more on any ground (the
// white diagram panel, the grey window, the black of high contrast). It
// shows while the focus came by the keyboard (the program's last input was
// a key, as a browser's :focus-visible has it) and goes at a press of
// the mouse. It is drawn outside the control; where that would lie on a
// protected picture (the diagram's 720 x 520 pixels, which stay as the
// renderer drew them), inside the control instead, light outside and dark
// inside.
//
// One mark per window, beside the window's surface (the widget that holds
// all its controls) in the surface's parent, above it, and moving with it
// where the window scrolls; it takes no input, and, a focus frame as Qt
// knows them, no place in the accessibility tree.

#include <QFocusFrame>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "form/palette.h"

namespace velmora {

class FocusMark : public QFocusFrame {
  Q_OBJECT

 public:
  // The mark of the focus on the controls of `surface`, a widget with a
  // parent, in `window`.
  FocusMark(QWidget* window, QWidget* surface);

  // A control whose pixels the ring never covers (the diagram).
  void SetProtected(QWidget* control) { protected_ = control; }
  // The control marked now, or nullptr while no mark shows.
  QWidget* Marked() const { return shown_ ? target_.data() : nullptr; }
  // Where the ring lies in the surface's parent: its outer and its inner
  // edge.
  QRect Outer() const { return outer_; }
  QRect Inner() const { return outer_.adjusted(kWidth, kWidth, -kWidth, -kWidth); }

  // Each tone's width in pixels, and the ring's (form/palette.h).
  static constexpr int kBand = form::kFocusBandPx;
  static constexpr int kWidth = 2 * kBand;

  // Follows the focus anew (the marked control moved or changed its size).
  void Follow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* window_;
  QWidget* surface_;
  QPointer<QWidget> target_;
  QPointer<QWidget> protected_;
  QRect outer_;
  bool keyboard_ = false;  // the program's last input was a key
  bool shown_ = false;
  bool inside_ = false;  // drawn within the control
};

}  // namespace velmora
