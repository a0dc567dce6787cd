#pragma once
// The numbers the web page hands to the module (page_module.cpp), checked
// where they enter. JavaScript may pass any number (a stale control number,
// NaN, which arrives as 0, a number beyond 2^31, which arrives wrapped), and
// the behaviour relies on a control number naming a control and an action
// or arrow naming one of its kind. What names nothing is refused: the call
// that carries it does nothing. Scroll bar positions need no check here:
// the form clamps them to the slider's range.

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/control_state.h"
#include "form/form.h"

namespace velmora::web {

// A control of the layout table (0 .. kControlCount - 1).
inline std::optional<form::Control> ControlFromPage(int control) {
  if (control < 0 || static_cast<std::size_t>(control) >= form::kControlCount) return std::nullopt;
  return static_cast<form::Control>(control);
}

// 0 left arrow, 1 right arrow, 2 trough left, 3 trough right, 4 home, 5 end.
inline std::optional<form::ScrollAction> ScrollActionFromPage(int action) {
  if (action < 0 || action > static_cast<int>(form::ScrollAction::End)) return std::nullopt;
  return static_cast<form::ScrollAction>(action);
}

// 0 left, 1 right.
inline std::optional<form::Arrow> ArrowFromPage(int arrow) {
  if (arrow == 0) return form::Arrow::Left;
  if (arrow == 1) return form::Arrow::Right;
  return std::nullopt;
}

// 0 angle, 1 wavelength, 2 energy axis.
inline std::optional<AxisMode> AxisFromPage(int axis) {
  if (axis < 0 || axis > static_cast<int>(AxisMode::Energy)) return std::nullopt;
  return static_cast<AxisMode>(axis);
}

// How far beyond the diagram a pointer position is taken, in pixels: far
// more than any screen, and small enough that the readout's arithmetic on
// it cannot overflow. Positions further out are clamped to it.
inline constexpr int kPointerReach = 1 << 20;

inline int PointerFromPage(int coordinate) { return std::clamp(coordinate, -kPointerReach, kPointerReach); }

}  // namespace velmora::web
