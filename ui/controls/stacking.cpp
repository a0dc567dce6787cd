#include "ui/controls/stacking.h"

#include <QVariant>

namespace velmora {
namespace {
constexpr const char* kKindProperty = "velmoraControlKind";
}

ControlKind KindOf(const QWidget* control) {
  const QVariant kind = control->property(kKindProperty);
  return kind.isValid() && kind.toInt() == static_cast<int>(ControlKind::Picture) ? ControlKind::Picture
                                                                                  : ControlKind::Window;
}

void PlaceInStack(QWidget* control, ControlKind kind) {
  control->setProperty(kKindProperty, static_cast<int>(kind));
  QWidget* parent = control->parentWidget();
  if (parent == nullptr) return;
  if (kind == ControlKind::Window) {
    control->raise();
    return;
  }
  // The parent's child list runs from the bottom of the stack to the top.
  for (QObject* child : parent->children()) {
    auto* sibling = qobject_cast<QWidget*>(child);
    if (sibling == nullptr || sibling == control || sibling->isWindow()) continue;
    if (KindOf(sibling) == ControlKind::Window) {
      control->stackUnder(sibling);
      return;
    }
  }
  control->raise();
}

void PlaceControl(QWidget* control, const QString& name, const QRect& bounds, ControlKind kind) {
  control->setObjectName(name);
  control->setGeometry(bounds);
  // A mouse event belongs to the control under the pointer alone; it never
  // passes on to the control's parent.
  control->setAttribute(Qt::WA_NoMousePropagation);
  PlaceInStack(control, kind);
}

}  // namespace velmora
