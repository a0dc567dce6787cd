#pragma once
// States of the controls with names, shared by the golden-image test (each
// golden image is tests/render/golden/<name>.png), the export tool's tests
// and the benchmarks, so that all of them mean the same by a name.
// Plain C++ over ControlState: the benchmarks include it as well.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/control_state.h"

namespace velmora::test {

struct NamedState {
  const char* name;
  ControlState state;
};

inline const std::vector<NamedState>& NamedStates() {
  static const std::vector<NamedState> states = [] {
    const ControlState start;

    ControlState compare;  // both spectra, with and without the aluminium foil
    compare.filterOn = true;
    compare.curves = CurveChoice::CompareSpectra;

    ControlState energyScale2;
    energyScale2.axis = AxisMode::Energy;
    energyScale2.energyScale = 2;

    // The filter curve and the spectrum behind it, through all four edges
    // of gadolinium that lie on the energy axis.
    ControlState gadolinium = energyScale2;
    gadolinium.filterOn = true;
    gadolinium.material = FilterMaterial::Gadolinium;
    gadolinium.curves = CurveChoice::FilterAndSpectrum;

    ControlState gadolinium005 = energyScale2;
    gadolinium005.filterOn = true;
    gadolinium005.material = FilterMaterial::Gadolinium;
    gadolinium005.thicknessPosition = 50;

    // The longest angle sweep (KBr, 120 kV) with the tallest peaks
    // (tungsten, full current): the flanks of the line peaks reach some
    // hundred thousand rows above the diagram.
    ControlState tungsten;
    tungsten.anode = Anode::Tungsten;
    tungsten.crystal = Crystal::KBr;
    tungsten.voltagePosition = kVoltagePositionMax;
    tungsten.currentPosition = kCurrentPositionMax;

    // The same with two curves traced, both with peaks far above the top.
    ControlState tungstenCompare = tungsten;
    tungstenCompare.filterOn = true;
    tungstenCompare.curves = CurveChoice::CompareSpectra;

    ControlState tungstenEnergy = energyScale2;
    tungstenEnergy.anode = Anode::Tungsten;
    tungstenEnergy.voltagePosition = kVoltagePositionMax;

    ControlState kbrGadolinium;  // 0.2 mm of gadolinium: 20 positions with "X10"
    kbrGadolinium.crystal = Crystal::KBr;
    kbrGadolinium.material = FilterMaterial::Gadolinium;
    kbrGadolinium.thicknessPosition = 20;
    kbrGadolinium.thicknessTimes10 = true;

    return std::vector<NamedState>{
        {"start", start},
        {"compare_spectra", compare},
        {"energy_scale2", energyScale2},
        {"energy_scale2_gadolinium", gadolinium},
        {"energy_scale2_gadolinium_0_05mm", gadolinium005},
        {"tungsten_120kv_full_current", tungsten},
        {"tungsten_120kv_full_current_compare", tungstenCompare},
        {"tungsten_120kv_energy_scale2", tungstenEnergy},
        {"kbr_gadolinium_0_2mm", kbrGadolinium},
    };
  }();
  return states;
}

// The state of that name; a name not in the table is a mistake in the
// caller and throws std::invalid_argument.
inline const ControlState& StateNamed(std::string_view name) {
  for (const NamedState& s : NamedStates()) {
    if (name == s.name) return s.state;
  }
  throw std::invalid_argument("no state named " + std::string(name));
}

}  // namespace velmora::test
