#include "form/focus_order.h"

#include <algorithm>

#include "form/layout.h"

namespace velmora::form {
namespace {

void Collect(Control parent, std::vector<Control>& out) {
  std::vector<Control> children;
  for (const ControlSpec& spec : kLayout) {
    if (spec.parent == parent && spec.tab >= 0) children.push_back(spec.id);
  }
  std::stable_sort(children.begin(), children.end(), [](Control a, Control b) { return SpecOf(a).tab < SpecOf(b).tab; });
  for (Control child : children) {
    if (TakesFocus(SpecOf(child).kind)) out.push_back(child);
    Collect(child, out);
  }
}

}  // namespace

std::vector<Control> FocusOrder() {
  std::vector<Control> order;
  Collect(kWindow, order);
  return order;
}

}  // namespace velmora::form
