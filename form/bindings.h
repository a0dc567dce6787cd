#pragma once
// What each working control of the window stands for: an input of the
// spectrum ("RadioButton25: beryllium foil"), a switch of the window
// ("Label12: the filter heading") or a command ("Button2: end"). The window's
// behaviour reads the inputs and wires the handlers from this one table.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/control_state.h"
#include "form/controls.h"
#include "form/layout.h"

namespace velmora::form {

enum class Meaning : std::uint8_t {
  Anode,               // radio button; value: Anode
  Crystal,             // radio button; value: Crystal
  Axis,                // radio button; value: AxisMode
  Curves,              // radio button; value: CurveChoice
  FilterMaterial,      // radio button; value: FilterMaterial
  FilterOn,            // check box "Filter anwenden"
  PlusTwoMmAluminium,  // check box "+ 2mm Alu", belongs to the copper foil
  ThicknessTimes10,    // check box "X10"
  Voltage,             // scroll bar, position x 100 V
  Current,             // scroll bar, zoom along the y axis
  Thickness,           // scroll bar, foil thickness steps
  EnergyScale,         // up-down control, 1 or 2
  FilterHeading,       // label whose click toggles the filter switch
  CopyDiagram,         // push button
  End,                 // push button
  ShowInfo,            // push button
  HideInfo,            // push button
  ShowData,            // push button
  HideData,            // push button
};

struct Binding {
  Control control;
  Meaning meaning;
  int value;  // the enumerator of the input for radio buttons, else 0
  std::string_view says;
};

// clang-format off
inline constexpr std::array kBindings = {
    Binding{Control::RadioButton1, Meaning::Anode, static_cast<int>(Anode::Iron), "iron anode"},
    Binding{Control::RadioButton2, Meaning::Anode, static_cast<int>(Anode::Copper), "copper anode"},
    Binding{Control::RadioButton3, Meaning::Anode, static_cast<int>(Anode::Molybdenum), "molybdenum anode"},
    Binding{Control::RadioButton4, Meaning::Anode, static_cast<int>(Anode::Rhodium), "rhodium anode"},
    Binding{Control::RadioButton5, Meaning::Anode, static_cast<int>(Anode::Silver), "silver anode"},
    Binding{Control::RadioButton20, Meaning::Anode, static_cast<int>(Anode::Tungsten), "tungsten anode"},
    Binding{Control::RadioButton6, Meaning::Crystal, static_cast<int>(Crystal::LiF), "LiF crystal"},
    Binding{Control::RadioButton7, Meaning::Crystal, static_cast<int>(Crystal::NaCl), "NaCl crystal"},
    Binding{Control::RadioButton8, Meaning::Crystal, static_cast<int>(Crystal::KBr), "KBr crystal"},
    Binding{Control::RadioButton19, Meaning::Axis, static_cast<int>(AxisMode::Angle), "Bragg angle axis"},
    Binding{Control::RadioButton18, Meaning::Axis, static_cast<int>(AxisMode::Wavelength), "wavelength axis"},
    Binding{Control::RadioButton24, Meaning::Axis, static_cast<int>(AxisMode::Energy), "photon energy axis"},
    Binding{Control::RadioButton14, Meaning::Curves, static_cast<int>(CurveChoice::Spectrum), "spectrum behind the filter"},
    Binding{Control::RadioButton15, Meaning::Curves, static_cast<int>(CurveChoice::FilterCurve), "filter transmission"},
    Binding{Control::RadioButton16, Meaning::Curves, static_cast<int>(CurveChoice::FilterAndSpectrum), "transmission and filtered spectrum"},
    Binding{Control::RadioButton17, Meaning::Curves, static_cast<int>(CurveChoice::CompareSpectra), "spectra with and without the filter"},
    Binding{Control::RadioButton25, Meaning::FilterMaterial, static_cast<int>(FilterMaterial::Beryllium), "beryllium foil"},
    Binding{Control::RadioButton9, Meaning::FilterMaterial, static_cast<int>(FilterMaterial::Aluminium), "aluminium foil"},
    Binding{Control::RadioButton11, Meaning::FilterMaterial, static_cast<int>(FilterMaterial::Nickel), "nickel foil"},
    Binding{Control::RadioButton22, Meaning::FilterMaterial, static_cast<int>(FilterMaterial::Copper), "copper foil"},
    Binding{Control::RadioButton10, Meaning::FilterMaterial, static_cast<int>(FilterMaterial::Zirconium), "zirconium foil"},
    Binding{Control::RadioButton13, Meaning::FilterMaterial, static_cast<int>(FilterMaterial::Molybdenum), "molybdenum foil"},
    Binding{Control::RadioButton21, Meaning::FilterMaterial, static_cast<int>(FilterMaterial::Rhodium), "rhodium foil"},
    Binding{Control::RadioButton12, Meaning::FilterMaterial, static_cast<int>(FilterMaterial::Palladium), "palladium foil"},
    Binding{Control::RadioButton26, Meaning::FilterMaterial, static_cast<int>(FilterMaterial::Gadolinium), "gadolinium foil"},
    Binding{Control::CheckBox1, Meaning::FilterOn, 0, "filter switch"},
    Binding{Control::CheckBox2, Meaning::PlusTwoMmAluminium, 0, "2 mm of aluminium behind the copper foil"},
    Binding{Control::CheckBox3, Meaning::ThicknessTimes10, 0, "foil ten times as thick"},
    Binding{Control::ScrollBar1, Meaning::Voltage, 0, "anode voltage"},
    Binding{Control::ScrollBar2, Meaning::Current, 0, "tube current"},
    Binding{Control::ScrollBar4, Meaning::Thickness, 0, "foil thickness"},
    Binding{Control::UpDown1, Meaning::EnergyScale, 0, "energy scale"},
    Binding{Control::Label12, Meaning::FilterHeading, 0, "filter heading"},
    Binding{Control::Button1, Meaning::CopyDiagram, 0, "diagram to the clipboard"},
    Binding{Control::Button2, Meaning::End, 0, "end"},
    Binding{Control::Button3, Meaning::ShowInfo, 0, "open the info page"},
    Binding{Control::Button4, Meaning::HideInfo, 0, "close the info page"},
    Binding{Control::Button5, Meaning::ShowData, 0, "open the data table"},
    Binding{Control::Button6, Meaning::HideData, 0, "close the data table"},
};
// clang-format on

// The binding of a control, or nullptr for one that stands for nothing
// (labels, outlines, pictures, panels, the number boxes).
constexpr const Binding* BindingOf(Control c) {
  for (const Binding& b : kBindings) {
    if (b.control == c) return &b;
  }
  return nullptr;
}

// The radio button that stands for `value` of `meaning`.
constexpr Control RadioFor(Meaning meaning, int value) {
  for (const Binding& b : kBindings) {
    if (b.meaning == meaning && b.value == value) return b.control;
  }
  return kWindow;
}

// Whether a change of that meaning changes what a counter behind the crystal
// counts: the anode, the crystal, the voltage, the current and the filter
// (switch, material, thickness, "X10", "+ 2mm Alu"). The axis, the curves
// and the energy scale change only the diagram.
constexpr bool ChangesTheApparatus(Meaning meaning) {
  switch (meaning) {
    case Meaning::Anode:
    case Meaning::Crystal:
    case Meaning::Voltage:
    case Meaning::Current:
    case Meaning::FilterOn:
    case Meaning::FilterMaterial:
    case Meaning::Thickness:
    case Meaning::ThicknessTimes10:
    case Meaning::PlusTwoMmAluminium: return true;
    default: return false;
  }
}

// The meaning of the controls that make a setting of the state text.
constexpr Meaning MeaningOf(Setting setting) {
  switch (setting) {
    case Setting::Anode: return Meaning::Anode;
    case Setting::Crystal: return Meaning::Crystal;
    case Setting::Axis: return Meaning::Axis;
    case Setting::Voltage: return Meaning::Voltage;
    case Setting::Current: return Meaning::Current;
    case Setting::Filter: return Meaning::FilterOn;
    case Setting::Material: return Meaning::FilterMaterial;
    case Setting::Thickness: return Meaning::Thickness;
    case Setting::X10: return Meaning::ThicknessTimes10;
    case Setting::Alu2: return Meaning::PlusTwoMmAluminium;
    case Setting::Curves: return Meaning::Curves;
    case Setting::Scale: return Meaning::EnergyScale;
  }
  return Meaning::End;
}

// Whether a meaning is made by a group of radio buttons, one per value.
constexpr bool IsRadioMeaning(Meaning meaning) {
  return meaning == Meaning::Anode || meaning == Meaning::Crystal || meaning == Meaning::Axis ||
         meaning == Meaning::Curves || meaning == Meaning::FilterMaterial;
}

// The one control of a meaning that is not a radio group: a check box, a
// scroll bar, the up-down control, a button.
constexpr Control ControlFor(Meaning meaning) {
  for (const Binding& b : kBindings) {
    if (b.meaning == meaning) return b.control;
  }
  return kWindow;
}

// The layout's initial control states are the start state of the settings
// (engine/control_settings.h): in each radio group exactly the button of the
// start value is checked, each check box, scroll bar and the up-down control
// stands at its start value. So the window starts in the state that the
// empty state text means.
constexpr bool LayoutStartsAtTheStartState() {
  for (const SettingDescription& d : kControlSettings) {
    const Meaning meaning = MeaningOf(d.setting);
    int checked = 0;
    for (const Binding& b : kBindings) {
      if (b.meaning != meaning) continue;
      const LayoutRow& row = RowOf(b.control);
      if (IsRadioMeaning(meaning)) {
        if (row.checked && b.value != d.start) return false;
        checked += row.checked ? 1 : 0;
      } else if (row.kind == Kind::CheckBox) {
        if (row.checked != (d.start != 0)) return false;
        checked = 1;
      } else {
        if (row.position != d.start) return false;
        checked = 1;
      }
    }
    if (checked != 1) return false;
  }
  return true;
}
static_assert(LayoutStartsAtTheStartState(), "the layout's initial control states must be the start state");

// The scroll bars and the up-down control that the controls' state is read
// from start inside their ranges and cannot leave the ranges the engine
// relies on (IsWithinControlRanges): every state the window reads is one the
// sweeps accept.
constexpr bool SlidersKeepTheControlRanges() {
  for (const Binding& b : kBindings) {
    const LayoutRow& row = RowOf(b.control);
    int lowest = 0, highest = 0;
    switch (b.meaning) {
      case Meaning::Voltage:
        lowest = kVoltagePositionMin;
        highest = kVoltagePositionMax;
        break;
      case Meaning::Current:
        lowest = kCurrentPositionMin;
        highest = kCurrentPositionMax;
        break;
      case Meaning::Thickness:
        lowest = kThicknessPositionMin;
        highest = kThicknessPositionMax;
        break;
      case Meaning::EnergyScale:
        lowest = 1;
        highest = 2;
        break;
      default: continue;
    }
    if (row.minimum < lowest || row.maximum > highest) return false;
    if (row.position < row.minimum || row.position > row.maximum) return false;
  }
  return true;
}
static_assert(SlidersKeepTheControlRanges(), "the sliders must keep the controls within the engine's ranges");

}  // namespace velmora::form
