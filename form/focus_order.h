#pragma once
// The keyboard focus order of the windows: the focus moves through a
// parent's controls by their places in the layout's tab order (the panels
// as they stand on screen), and enters a panel's own controls where the
// panel stands in its parent's order. The radio buttons of one parent are
// one group and one stop of the Tab key: the focus enters the group at its
// checked button, and the arrow keys move the choice within the group in
// the group's order, round at the ends, as desktops and the ARIA radio
// group do. Whether a control can take the focus at a given moment (hidden
// or covered controls cannot: form/covers.h) is the view's to ask.

#include <span>
#include <vector>

#include "form/controls.h"
#include "form/layout.h"

namespace velmora::form {

// Every control of the window that can take the focus, in the order the
// focus visits them; every member of a radio group in the group's order.
std::vector<Control> FocusOrder(FormWindow window = FormWindow::Main);

// Whether a control of this kind takes the keyboard focus. The paint box
// takes it from the keyboard only, for its context menu (the Menu key,
// Shift+F10); a click on it leaves the focus where it is.
constexpr bool TakesFocus(Kind kind) {
  return kind == Kind::RadioButton || kind == Kind::CheckBox || kind == Kind::ScrollBar || kind == Kind::EditBox ||
         kind == Kind::UpDown || kind == Kind::PushButton || kind == Kind::PaintBox || kind == Kind::ListBox;
}

// The radio group of a radio button: the radio buttons of its parent, in
// their keyboard order.
std::vector<Control> RadioGroupOf(Control radio);

// The member an arrow key moves the choice to: `step` places on in the
// group's order (+1 the next, -1 the one before), round at the ends.
Control RadioNeighbour(Control radio, int step);

// Whether the Tab key stops at the control: every control that takes the
// focus, but of a radio group only its checked member. `checked` tells
// whether a radio button is checked now.
template <class Checked>
bool IsTabStop(Control c, Checked checked) {
  const Kind kind = RowOf(c).kind;
  return TakesFocus(kind) && (kind != Kind::RadioButton || checked(c));
}

}  // namespace velmora::form
