#include "ui/controls/key_name.h"

#include <QAbstractButton>

namespace velmora {

std::string_view KeyName(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left: return "ArrowLeft";
    case Qt::Key_Right: return "ArrowRight";
    case Qt::Key_Up: return "ArrowUp";
    case Qt::Key_Down: return "ArrowDown";
    case Qt::Key_PageUp: return "PageUp";
    case Qt::Key_PageDown: return "PageDown";
    case Qt::Key_Home: return "Home";
    case Qt::Key_End: return "End";
    case Qt::Key_Return:
    case Qt::Key_Enter: return "Enter";
    case Qt::Key_Space: return " ";
    case Qt::Key_Menu: return "ContextMenu";
    case Qt::Key_F10: return "F10";
    default: return {};
  }
}

std::optional<form::KeyAction> KeyActionOf(form::Kind kind, const QKeyEvent& event) {
  const std::string_view name = KeyName(event);
  if (name.empty()) return std::nullopt;
  // The keypad's keys count as the same keys.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return std::nullopt;
  return form::ActionOfKey(kind, name, modifiers == Qt::ShiftModifier);
}

bool PressOnEnter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // The space bar is Qt's own press, on its release.
  if (key.key() == Qt::Key_Space || KeyActionOf(kind_, key) != form::KeyAction::Press) return false;
  static_cast<QAbstractButton*>(watched)->click();
  return true;
}

}  // namespace velmora
