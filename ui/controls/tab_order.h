#pragma once
// A control's place in the keyboard order among its siblings (0 first),
// kept on the widget. The order the focus follows is the window behaviour's
// (form/focus_order.h); the window chains its widgets by it.

#include <QWidget>

namespace velmora {

void SetTabIndex(QWidget* control, int index);

// The place given to a control, or -1 for none.
int TabIndexOf(const QWidget* control);

}  // namespace velmora
