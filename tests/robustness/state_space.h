#pragma once
// Every discrete state of the controls, each with a handful of slider
// settings: the ends, the start positions and a few between.

#include <array>
#include <functional>
#include <vector>

#include "engine/control_state.h"

namespace velmora::test {

struct SliderSetting {
  int voltage;
  int current;
  int thickness;
};

// Paired rather than multiplied out: every end of every slider meets the
// ends of the others at least once.
inline constexpr std::array<SliderSetting, 10> kSliderSettings = {{
    {kVoltagePositionMin, kCurrentPositionMin, kThicknessPositionMin},
    {kVoltagePositionMax, kCurrentPositionMax, kThicknessPositionMax},
    {kVoltagePositionMin, kCurrentPositionMax, kThicknessPositionMax},
    {kVoltagePositionMax, kCurrentPositionMin, kThicknessPositionMin},
    {350, 31, 5},     // start state
    {200, 250, 1},    // molybdenum's K threshold exactly
    {109, 77, 123},   // just below tungsten's L threshold (10875 V)
    {696, 499, 499},  // just above tungsten's K threshold (69525 V)
    {1200, 500, 5},   // the tallest peaks with the foil at its start thickness
    {870, 400, 60},   // somewhere between
}};

inline constexpr Anode kAnodes[] = {Anode::Iron,    Anode::Copper, Anode::Molybdenum,
                                    Anode::Rhodium, Anode::Silver, Anode::Tungsten};
inline constexpr Crystal kCrystals[] = {Crystal::LiF, Crystal::NaCl, Crystal::KBr};
inline constexpr FilterMaterial kMaterials[] = {
    FilterMaterial::Beryllium, FilterMaterial::Aluminium, FilterMaterial::Nickel,
    FilterMaterial::Copper,    FilterMaterial::Zirconium, FilterMaterial::Molybdenum,
    FilterMaterial::Rhodium,   FilterMaterial::Palladium, FilterMaterial::Gadolinium};
inline constexpr CurveChoice kCurveChoices[] = {CurveChoice::Spectrum, CurveChoice::FilterCurve,
                                                CurveChoice::FilterAndSpectrum, CurveChoice::CompareSpectra};

// Axis mode with its energy scale: the scale matters on the energy axis only.
struct AxisSetting {
  AxisMode axis;
  int energyScale;
};
inline constexpr AxisSetting kAxisSettings[] = {
    {AxisMode::Angle, 1}, {AxisMode::Wavelength, 1}, {AxisMode::Energy, 1}, {AxisMode::Energy, 2}};

// Calls `visit` with every state of one anode and axis setting that the
// sweep can tell apart: crystal, foil material, "X10", "+ 2mm Alu" and the
// slider settings. The filter switch and the curve choice only decide what
// is drawn and are left to the caller.
inline void ForEachSweepState(Anode anode, AxisSetting axis, const std::function<void(const ControlState&)>& visit) {
  for (Crystal crystal : kCrystals) {
    for (FilterMaterial material : kMaterials) {
      for (bool times10 : {false, true}) {
        for (bool alu2 : {false, true}) {
          for (const SliderSetting& sliders : kSliderSettings) {
            ControlState s;
            s.anode = anode;
            s.crystal = crystal;
            s.axis = axis.axis;
            s.energyScale = axis.energyScale;
            s.material = material;
            s.thicknessTimes10 = times10;
            s.plusTwoMmAluminium = alu2;
            s.voltagePosition = sliders.voltage;
            s.currentPosition = sliders.current;
            s.thicknessPosition = sliders.thickness;
            visit(s);
          }
        }
      }
    }
  }
}

// The same over every axis setting.
inline void ForEachSweepState(Anode anode, const std::function<void(const ControlState&)>& visit) {
  for (AxisSetting axis : kAxisSettings) ForEachSweepState(anode, axis, visit);
}

// What the drawing of one sweep's result can depend on besides the result:
// the filter switch and the curve choice, all eight combinations (with the
// filter off the window always shows "Spektrum", but the renderer is not
// told so).
struct DrawingSetting {
  bool filterOn;
  CurveChoice curves;
};

inline std::vector<DrawingSetting> AllDrawingSettings() {
  std::vector<DrawingSetting> settings;
  for (bool filterOn : {false, true}) {
    for (CurveChoice choice : kCurveChoices) settings.push_back({filterOn, choice});
  }
  return settings;
}

}  // namespace velmora::test
