#include "form/focus_order.h"

#include <algorithm>
#include <cassert>

#include "form/layout.h"

namespace velmora::form {
namespace {

// The children of a parent that have a place in the keyboard order, in it.
std::vector<Control> TabbedChildren(Control parent) {
  std::vector<Control> children;
  for (const LayoutRow& row : kLayout) {
    if (row.parent == parent && row.tab >= 0) children.push_back(row.id);
  }
  std::stable_sort(children.begin(), children.end(), [](Control a, Control b) { return RowOf(a).tab < RowOf(b).tab; });
  return children;
}

void Collect(Control parent, std::vector<Control>& out) {
  for (Control child : TabbedChildren(parent)) {
    if (TakesFocus(RowOf(child).kind)) out.push_back(child);
    Collect(child, out);
  }
}

}  // namespace

std::vector<Control> FocusOrder(FormWindow window) {
  std::vector<Control> order;
  Collect(window == FormWindow::Main ? kWindow : Control::Form2, order);
  return order;
}

std::vector<Control> RadioGroupOf(Control radio) {
  assert(RowOf(radio).kind == Kind::RadioButton && "a radio button");
  std::vector<Control> group;
  for (Control c : TabbedChildren(RowOf(radio).parent)) {
    if (RowOf(c).kind == Kind::RadioButton) group.push_back(c);
  }
  return group;
}

Control RadioNeighbour(Control radio, int step) {
  const std::vector<Control> group = RadioGroupOf(radio);
  const auto at = std::find(group.begin(), group.end(), radio);
  assert(at != group.end() && "every radio button has a place in the keyboard order");
  const int size = static_cast<int>(group.size());
  const int index = static_cast<int>(at - group.begin());
  return group[static_cast<std::size_t>(((index + step) % size + size) % size)];
}

}  // namespace velmora::form
