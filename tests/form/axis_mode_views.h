#pragma once
// What each axis mode shows and covers in the window: one table for the
// behaviour tests and the window tests.

#include "engine/control_state.h"
#include "form/controls.h"

namespace velmora::test {

struct AxisModeView {
  form::Control button;  // the radio button that chooses the mode
  AxisMode mode;
  bool crystalCovered;     // Panel13 lies over the crystal choice
  bool scaleShown;         // UpDown1, the energy scale
  bool wavelengthPicture;  // Image3
  bool anglePicture;       // Image1
  bool energyPicture;      // Image4
};

inline constexpr AxisModeView kAxisModeViews[] = {
    {form::Control::RadioButton24, AxisMode::Energy, true, true, false, false, true},
    {form::Control::RadioButton18, AxisMode::Wavelength, true, false, true, false, false},
    {form::Control::RadioButton19, AxisMode::Angle, false, false, false, true, false},
};

}  // namespace velmora::test
