#pragma once
// The keys of the windows' controls, stated once for both views: the
// desktop window looks a key up here by its name, the page through the
// layout JSON ("keyMap"). Keys are named as the browser names them
// (KeyboardEvent.key: "ArrowLeft", "PageUp", "Enter", " " for the space
// bar), with Shift held or not.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "form/controls.h"

namespace velmora::form {

enum class KeyAction : std::uint8_t {
  // A scroll bar (form/form.h ScrollAction): up and page up go towards the
  // minimum, as on a horizontal scroll bar of the desktop.
  ScrollArrowLeft,
  ScrollArrowRight,
  ScrollTroughLeft,
  ScrollTroughRight,
  ScrollHome,
  ScrollEnd,
  // The up-down control's arrows.
  ArrowLeft,
  ArrowRight,
  // A push button, radio button or check box: as a click.
  Press,
  // A radio button: the choice, and the focus with it, moves to the next
  // or the previous member of its group (form/focus_order.h RadioNeighbour).
  RadioNext,
  RadioPrevious,
  // The diagram: the keyboard cursor that drives the readout
  // (Form::MoveDiagramCursor), and the context menu.
  CursorLeft,
  CursorRight,
  CursorUp,
  CursorDown,
  CursorFarLeft,
  CursorFarRight,
  CursorFarUp,
  CursorFarDown,
  CursorAxisStart,
  CursorAxisEnd,
  OpenMenu,
};

struct KeyBinding {
  Kind kind;
  std::string_view key;
  bool shift;
  KeyAction action;
  std::string_view id;  // the action's name for the page
};

// clang-format off
inline constexpr std::array kKeyMap = {
    KeyBinding{Kind::ScrollBar, "ArrowLeft", false, KeyAction::ScrollArrowLeft, "scrollArrowLeft"},
    KeyBinding{Kind::ScrollBar, "ArrowUp", false, KeyAction::ScrollArrowLeft, "scrollArrowLeft"},
    KeyBinding{Kind::ScrollBar, "ArrowRight", false, KeyAction::ScrollArrowRight, "scrollArrowRight"},
    KeyBinding{Kind::ScrollBar, "ArrowDown", false, KeyAction::ScrollArrowRight, "scrollArrowRight"},
    KeyBinding{Kind::ScrollBar, "PageUp", false, KeyAction::ScrollTroughLeft, "scrollTroughLeft"},
    KeyBinding{Kind::ScrollBar, "PageDown", false, KeyAction::ScrollTroughRight, "scrollTroughRight"},
    KeyBinding{Kind::ScrollBar, "Home", false, KeyAction::ScrollHome, "scrollHome"},
    KeyBinding{Kind::ScrollBar, "End", false, KeyAction::ScrollEnd, "scrollEnd"},
    KeyBinding{Kind::UpDown, "ArrowLeft", false, KeyAction::ArrowLeft, "arrowLeft"},
    KeyBinding{Kind::UpDown, "ArrowDown", false, KeyAction::ArrowLeft, "arrowLeft"},
    KeyBinding{Kind::UpDown, "ArrowRight", false, KeyAction::ArrowRight, "arrowRight"},
    KeyBinding{Kind::UpDown, "ArrowUp", false, KeyAction::ArrowRight, "arrowRight"},
    KeyBinding{Kind::PushButton, "Enter", false, KeyAction::Press, "press"},
    KeyBinding{Kind::PushButton, " ", false, KeyAction::Press, "press"},
    KeyBinding{Kind::RadioButton, "Enter", false, KeyAction::Press, "press"},
    KeyBinding{Kind::RadioButton, " ", false, KeyAction::Press, "press"},
    KeyBinding{Kind::RadioButton, "ArrowDown", false, KeyAction::RadioNext, "radioNext"},
    KeyBinding{Kind::RadioButton, "ArrowRight", false, KeyAction::RadioNext, "radioNext"},
    KeyBinding{Kind::RadioButton, "ArrowUp", false, KeyAction::RadioPrevious, "radioPrevious"},
    KeyBinding{Kind::RadioButton, "ArrowLeft", false, KeyAction::RadioPrevious, "radioPrevious"},
    KeyBinding{Kind::CheckBox, "Enter", false, KeyAction::Press, "press"},
    KeyBinding{Kind::CheckBox, " ", false, KeyAction::Press, "press"},
    KeyBinding{Kind::PaintBox, "ArrowLeft", false, KeyAction::CursorLeft, "cursorLeft"},
    KeyBinding{Kind::PaintBox, "ArrowRight", false, KeyAction::CursorRight, "cursorRight"},
    KeyBinding{Kind::PaintBox, "ArrowUp", false, KeyAction::CursorUp, "cursorUp"},
    KeyBinding{Kind::PaintBox, "ArrowDown", false, KeyAction::CursorDown, "cursorDown"},
    KeyBinding{Kind::PaintBox, "ArrowLeft", true, KeyAction::CursorFarLeft, "cursorFarLeft"},
    KeyBinding{Kind::PaintBox, "ArrowRight", true, KeyAction::CursorFarRight, "cursorFarRight"},
    KeyBinding{Kind::PaintBox, "ArrowUp", true, KeyAction::CursorFarUp, "cursorFarUp"},
    KeyBinding{Kind::PaintBox, "ArrowDown", true, KeyAction::CursorFarDown, "cursorFarDown"},
    KeyBinding{Kind::PaintBox, "Home", false, KeyAction::CursorAxisStart, "cursorAxisStart"},
    KeyBinding{Kind::PaintBox, "End", false, KeyAction::CursorAxisEnd, "cursorAxisEnd"},
    KeyBinding{Kind::PaintBox, "ContextMenu", false, KeyAction::OpenMenu, "openMenu"},
    KeyBinding{Kind::PaintBox, "F10", true, KeyAction::OpenMenu, "openMenu"},
};
// clang-format on

// The action of a key on a control of that kind, if it has one.
constexpr std::optional<KeyAction> ActionOfKey(Kind kind, std::string_view key, bool shift) {
  for (const KeyBinding& binding : kKeyMap) {
    if (binding.kind == kind && binding.key == key && binding.shift == shift) return binding.action;
  }
  return std::nullopt;
}

// The action the page names by its id, if there is one.
constexpr std::optional<KeyAction> KeyActionNamed(std::string_view id) {
  for (const KeyBinding& binding : kKeyMap) {
    if (binding.id == id) return binding.action;
  }
  return std::nullopt;
}

// How far the diagram's keyboard cursor moves: a pixel a press, ten with
// Shift held.
inline constexpr int kCursorStepPx = 1;
inline constexpr int kCursorFarStepPx = 10;

}  // namespace velmora::form
