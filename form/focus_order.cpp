#include "form/focus_order.h"

#include <algorithm>

#include "form/layout.h"

namespace velmora::form {
namespace {

void Collect(Control parent, std::vector<Control>& out) {
  std::vector<Control> children;
  for (const LayoutRow& row : kLayout) {
    if (row.parent == parent && row.tab >= 0) children.push_back(row.id);
  }
  std::stable_sort(children.begin(), children.end(), [](Control a, Control b) { return RowOf(a).tab < RowOf(b).tab; });
  for (Control child : children) {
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

}  // namespace velmora::form
