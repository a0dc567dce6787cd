#pragma once
// Keyboard focus order. Each control has a place among its siblings (0
// first); the focus moves through a parent's controls in that order and
// enters a panel's own controls where the panel stands in its parent's order.

#include <QWidget>
#include <vector>

namespace velmora {

void SetTabIndex(QWidget* control, int index);

// The place given to a control, or -1 for none.
int TabIndexOf(const QWidget* control);

// The controls below root that can take the focus by the keyboard, in the
// order the focus visits them.
std::vector<QWidget*> FocusSequence(QWidget* root);

// Chains the focus of the controls below root in that order.
void ApplyTabOrder(QWidget* root);

}  // namespace velmora
