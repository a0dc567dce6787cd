#pragma once
// Stacking of the controls within one parent. The window's controls come in
// two kinds: picture-type controls (labels, rectangle outlines, pictures, the
// paint box) are drawn straight onto their parent's surface, window-type
// controls (panels, buttons, radio buttons, check boxes, scroll bars, edit
// boxes, the up-down control) are windows of their own. So all picture-type
// controls of a parent lie beneath all its window-type controls, and among
// controls of one kind the one created later lies above.

#include <QWidget>

namespace velmora {

enum class ControlKind { Picture, Window };

// Records the kind of a freshly created control and puts it at its place in
// the stack of its parent: a window-type control on top of all siblings, a
// picture-type control above every earlier picture-type sibling but beneath
// every window-type sibling.
void PlaceInStack(QWidget* control, ControlKind kind);

// Names a freshly created control, sets its bounds in its parent and puts
// it at its place in the stack.
void PlaceControl(QWidget* control, const QString& name, const QRect& bounds, ControlKind kind);

// The kind recorded for a control (window-type for any other widget).
ControlKind KindOf(const QWidget* control);

}  // namespace velmora
