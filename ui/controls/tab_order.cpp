#include "ui/controls/tab_order.h"

#include <QVariant>
#include <algorithm>

namespace velmora {
namespace {

constexpr const char* kTabProperty = "velmoraTabIndex";

void Collect(QWidget* parent, std::vector<QWidget*>& out) {
  std::vector<QWidget*> ordered;
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && !widget->isWindow() && TabIndexOf(widget) >= 0) ordered.push_back(widget);
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const QWidget* a, const QWidget* b) { return TabIndexOf(a) < TabIndexOf(b); });
  for (QWidget* widget : ordered) {
    if ((widget->focusPolicy() & Qt::TabFocus) != 0) out.push_back(widget);
    Collect(widget, out);
  }
}

}  // namespace

void SetTabIndex(QWidget* control, int index) { control->setProperty(kTabProperty, index); }

int TabIndexOf(const QWidget* control) {
  const QVariant index = control->property(kTabProperty);
  return index.isValid() ? index.toInt() : -1;
}

std::vector<QWidget*> FocusSequence(QWidget* root) {
  std::vector<QWidget*> sequence;
  Collect(root, sequence);
  return sequence;
}

void ApplyTabOrder(QWidget* root) {
  const std::vector<QWidget*> sequence = FocusSequence(root);
  for (std::size_t i = 1; i < sequence.size(); ++i) QWidget::setTabOrder(sequence[i - 1], sequence[i]);
}

}  // namespace velmora
