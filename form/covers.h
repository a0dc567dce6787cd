#pragma once
// What lies under a panel laid over it: the filter's controls under their
// cover while the filter is off, the main window under the info or data
// overlay, the station under its evaluation. A covered control keeps its
// value, but while it is covered no one can reach it: the views take it out
// of the keyboard order and the accessibility tree, and give it back with
// its value when the cover goes.
//
// Derived from the layout alone: a panel covers every control whose
// rectangle meets its own and that stands beneath it, that is, the control
// or one of its ancestors is a sibling of the panel that the panel lies
// above (a picture-type sibling, or a window-type one created before it).
// The info page's and the data table's text, read as a whole, is covered
// only by a panel over all of it.

#include <span>

#include "form/controls.h"
#include "form/layout.h"

namespace velmora::form {

// The panels that cover the control while they are shown, nearest first.
std::span<const Control> CoversOver(Control c);

// Whether one of the panels over the control is shown now. `visible` tells
// whether a control is visible itself (the behaviour's Visible()); a cover
// inside a hidden panel covers nothing. The windows themselves count as
// shown: a closed window's controls are no one's to reach anyway.
template <class Visible>
bool Covered(Control c, Visible visible) {
  for (Control cover : CoversOver(c)) {
    bool shown = true;
    for (Control at = cover; at != kWindow && RowOf(at).kind != Kind::Window && shown; at = RowOf(at).parent) {
      shown = visible(at);
    }
    if (shown) return true;
  }
  return false;
}

}  // namespace velmora::form
