#pragma once
// The keyboard focus order of the window: the focus moves through a parent's
// controls by their places in the layout's tab order, and enters a panel's
// own controls where the panel stands in its parent's order. Covered
// controls keep their place (only the mouse cannot reach them); whether a
// control can take the focus at a given moment (hidden controls cannot) is
// the view's to check.

#include <vector>

#include "form/controls.h"
#include "form/layout.h"

namespace velmora::form {

// Every control of the window that can take the focus, in the order the
// focus visits them.
std::vector<Control> FocusOrder(FormWindow window = FormWindow::Main);

// Whether a control of this kind takes the keyboard focus. The paint box
// takes it from the keyboard only, for its context menu (the Menu key,
// Shift+F10); a click on it leaves the focus where it is.
constexpr bool TakesFocus(Kind kind) {
  return kind == Kind::RadioButton || kind == Kind::CheckBox || kind == Kind::ScrollBar || kind == Kind::EditBox ||
         kind == Kind::UpDown || kind == Kind::PushButton || kind == Kind::PaintBox || kind == Kind::ListBox;
}

}  // namespace velmora::form
