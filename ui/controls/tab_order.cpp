#include "ui/controls/tab_order.h"

#include <QVariant>

namespace velmora {
namespace {
constexpr const char* kTabProperty = "velmoraTabIndex";
}  // namespace

void SetTabIndex(QWidget* control, int index) { control->setProperty(kTabProperty, index); }

int TabIndexOf(const QWidget* control) {
  const QVariant index = control->property(kTabProperty);
  return index.isValid() ? index.toInt() : -1;
}

}  // namespace velmora
