#pragma once
// The inputs of one recompute: everything the spectrum engine and the
// diagram renderer read from the window's controls. A sweep takes a copy of
// this snapshot; nothing changes the controls while a sweep runs, so the
// result is the same as reading the controls directly.

#include "engine/control_settings.h"
#include "engine/control_values.h"

namespace velmora {

// Slider ranges of the window (control_settings.h); the engine relies on
// them (no divisor is zero, no sweep overruns its point arrays).
inline constexpr int kVoltagePositionMin = DescriptionOf(Setting::Voltage).minimum;  // x 100 V = 10 kV
inline constexpr int kVoltagePositionMax = DescriptionOf(Setting::Voltage).maximum;  // x 100 V = 120 kV
inline constexpr int kCurrentPositionMin = DescriptionOf(Setting::Current).minimum;
inline constexpr int kCurrentPositionMax = DescriptionOf(Setting::Current).maximum;
inline constexpr int kThicknessPositionMin = DescriptionOf(Setting::Thickness).minimum;
inline constexpr int kThicknessPositionMax = DescriptionOf(Setting::Thickness).maximum;

// The window's start state is each setting's start value.
struct ControlState {
  Anode anode = static_cast<Anode>(StartOf(Setting::Anode));
  Crystal crystal = static_cast<Crystal>(StartOf(Setting::Crystal));
  AxisMode axis = static_cast<AxisMode>(StartOf(Setting::Axis));
  CurveChoice curves = static_cast<CurveChoice>(StartOf(Setting::Curves));
  bool filterOn = StartOf(Setting::Filter) != 0;  // "Filter anwenden"
  FilterMaterial material = static_cast<FilterMaterial>(StartOf(Setting::Material));
  int thicknessPosition = StartOf(Setting::Thickness);    // foil slider, 0..500
  bool thicknessTimes10 = StartOf(Setting::X10) != 0;     // "X10"
  bool plusTwoMmAluminium = StartOf(Setting::Alu2) != 0;  // "+ 2mm Alu", copper foil only
  int voltagePosition = StartOf(Setting::Voltage);        // anode voltage slider, in units of 100 V
  int currentPosition = StartOf(Setting::Current);        // tube current slider, 1..500
  int energyScale = StartOf(Setting::Scale);              // 1 or 2, stretches the energy axis

  friend bool operator==(const ControlState&, const ControlState&) = default;
};

}  // namespace velmora
