#pragma once
// How far the keyboard and assistive technology reach a control now. A
// control under a shown cover (form/covers.h: the filter's covers, an
// overlay, the evaluation over the station) is out of reach: it takes no
// focus, and its panel leaves it out of the accessibility tree, until the
// cover goes and it comes back as it was. A radio button that is not its
// group's checked member takes the focus from a click or an arrow key, but
// the Tab key passes it by (form/focus_order.h IsTabStop).
//
// The panels' accessible interface (ui/controls/panel.cpp) lists only the
// children that are in the tree: shown and in reach.

#include <QDialog>
#include <QWidget>

namespace velmora {

enum class Reach { TabStop, ClickOnly, None };

// Sets how far the control is reached; the focus policy its class gave it
// is what TabStop restores. Assistive technology is told when the control
// leaves the tree or comes back.
void SetReach(QWidget* control, Reach reach);
Reach ReachOf(const QWidget* control);

// Whether the control belongs in the accessibility tree now.
bool InAccessibilityTree(const QWidget* control);

// When the dialog (a save or an open dialog, which has the focus while it
// shows) is done, the focus goes back to the control that opened it, in its
// window.
void ReturnFocusAfter(QDialog* dialog, QWidget* opener);

}  // namespace velmora
