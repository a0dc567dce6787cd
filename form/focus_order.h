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

#include <optional>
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

// Whether the control takes the keyboard focus: one of a kind that does,
// and a label with a place in the keyboard order, a text that scrolls where
// it is longer than its box (the evaluation's result), so that the keys
// can scroll it.
constexpr bool TakesFocus(Control c) {
  const LayoutRow& row = RowOf(c);
  return TakesFocus(row.kind) || (row.kind == Kind::Label && row.tab >= 0);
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
  return TakesFocus(c) && (RowOf(c).kind != Kind::RadioButton || checked(c));
}

// Where the focus goes when a panel or a window opens over what had it:
// its first control that `stops` says the Tab key stops at now (a view
// asks IsTabStop, and whether the control shows and is not covered), in
// the keyboard order: the info page's and the data table's close buttons,
// the evaluation's checked kind, the station's checked kind of scan.
// Nothing where no control of it stops.
template <class Stops>
std::optional<Control> FirstStopIn(Control panel, Stops stops) {
  for (Control c : FocusOrder(WindowOf(panel))) {
    bool inside = false;
    for (Control at = c; at != kWindow && !inside; at = RowOf(at).parent) inside = at == panel;
    if (inside && stops(c)) return c;
  }
  return std::nullopt;
}

}  // namespace velmora::form
