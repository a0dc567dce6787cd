#include "ui/controls/reach.h"

#include <QAccessible>
#include <QPointer>
#include <QVariant>

namespace velmora {
namespace {

constexpr const char* kReachProperty = "velmoraReach";
constexpr const char* kOwnPolicyProperty = "velmoraOwnFocusPolicy";

Qt::FocusPolicy OwnPolicy(QWidget* control) {
  const QVariant own = control->property(kOwnPolicyProperty);
  if (own.isValid()) return static_cast<Qt::FocusPolicy>(own.toInt());
  control->setProperty(kOwnPolicyProperty, static_cast<int>(control->focusPolicy()));
  return control->focusPolicy();
}

void Tell(QWidget* control, QAccessible::Event type) {
  QAccessibleEvent event(control, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

Reach ReachOf(const QWidget* control) {
  const QVariant reach = control->property(kReachProperty);
  return reach.isValid() ? static_cast<Reach>(reach.toInt()) : Reach::TabStop;
}

void SetReach(QWidget* control, Reach reach) {
  const Qt::FocusPolicy own = OwnPolicy(control);
  const Reach before = ReachOf(control);
  Qt::FocusPolicy policy = own;
  if (reach == Reach::ClickOnly) policy = static_cast<Qt::FocusPolicy>(own & ~Qt::TabFocus);
  if (reach == Reach::None) policy = Qt::NoFocus;
  if (control->focusPolicy() != policy) control->setFocusPolicy(policy);
  if (reach == before) return;
  control->setProperty(kReachProperty, static_cast<int>(reach));
  if (!QAccessible::isActive() || control->isHidden()) return;
  // Leaving the tree: no longer shown, and gone from its parent's children;
  // coming back the other way round. The bridge to AT-SPI passes these on
  // as the changes of a showing state and of the parent's children.
  if (reach == Reach::None) {
    Tell(control, QAccessible::ObjectHide);
    Tell(control, QAccessible::ObjectDestroyed);
  } else if (before == Reach::None) {
    Tell(control, QAccessible::ObjectCreated);
    Tell(control, QAccessible::ObjectShow);
  }
}

bool InAccessibilityTree(const QWidget* control) { return !control->isHidden() && ReachOf(control) != Reach::None; }

void ReturnFocusAfter(QDialog* dialog, QWidget* opener) {
  QObject::connect(dialog, &QDialog::finished, dialog, [back = QPointer<QWidget>(opener)] {
    if (back == nullptr || !back->isVisible()) return;
    back->window()->activateWindow();
    back->setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace velmora
