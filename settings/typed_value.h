#pragma once
// A number typed into the voltage box or the foil-thickness box, read as
// the box's slider takes it: rounded to the slider's step (0.1 kV; 0.01 or
// 0.001 mm by the foil), either decimal separator, blanks around it
// ignored. A value outside the slider's range, or not a number at all, is
// refused in one line in the manner of the state text's refusals.

#include <string_view>

#include "base/result.h"
#include "engine/control_state.h"
#include "text/language.h"

namespace velmora {

// The voltage slider's position (units of 100 V) for a text in kV.
Result<int> TypedVoltagePosition(std::string_view text, Language language);

// The thickness slider's position and "X10" for a text in mm: up to the
// slider's end without "X10"; beyond it "X10" on and the position rounded
// to whole tens of steps, as --thickness reads a thickness too large for
// the slider alone.
struct TypedThickness {
  int position = 0;
  bool times10 = false;
  friend bool operator==(const TypedThickness&, const TypedThickness&) = default;
};
Result<TypedThickness> TypedThicknessPosition(std::string_view text, FilterMaterial material, Language language);

}  // namespace velmora
