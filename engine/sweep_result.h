#pragma once
// What one sweep of the spectrum engine returns: the three curves as pixel
// points of the 720 x 520 diagram, the values behind them, and the texts of
// the voltage and foil-thickness boxes.

#include <array>
#include <cstdint>
#include <string>

#include "engine/control_state.h"

namespace velmora {

// One point of a curve, in pixels of the diagram bitmap (origin top left,
// y downwards). Points may lie outside the bitmap.
struct PlotPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// Capacity of a curve: no sweep stores more than 723 steps.
inline constexpr int kCurveCapacity = 750;

// The most steps each sweep stores within the control ranges: the angle
// sweep runs longest at 120 kV with the KBr crystal (its short-wavelength
// limit lies at the smallest angle); the energy sweep always stores 600.
inline constexpr int kMostAngleSteps = 723;
inline constexpr int kEnergySteps = 600;
static_assert(kMostAngleSteps <= kCurveCapacity && kEnergySteps <= kCurveCapacity, "every sweep fits its curve arrays");

// A curve holds steps 1..kCurveCapacity; step k is at index k and index 0 is
// unused, so the indices read as the step numbers k of the sweeps.
using CurvePoints = std::array<PlotPoint, kCurveCapacity + 1>;

// The values of one sweep step before they are mapped to pixels.
struct StepValues {
  double axisValue = 0;     // degrees, picometres or keV, by axis mode
  double wavelengthPm = 0;  // first-order wavelength in picometres
  double spectrum = 0;      // intensity behind the tube window
  double transmission = 0;  // filter foil transmission, 0..1
  double filtered = 0;      // intensity behind window and foil
};

struct SweepResult {
  AxisMode axis = AxisMode::Angle;
  int energyScale = 1;
  // One more than the number of stored steps; steps 1..pointCount-1 are valid.
  int pointCount = 1;
  CurvePoints spectrumCurve{};                         // spectrum behind the tube window
  CurvePoints filterCurve{};                           // filter transmission x 500
  CurvePoints filteredCurve{};                         // spectrum behind window and filter foil
  std::array<StepValues, kCurveCapacity + 1> steps{};  // same indexing as the curves

  double zoomFactor = 0;          // current slider position / 50
  double tubeVoltageV = 0;        // anode voltage in volts
  double cutoffWavelengthPm = 0;  // short-wavelength limit (angle sweep only)
  std::string voltageText;        // anode voltage in kV, for the voltage box
  std::string thicknessText;      // foil thickness in mm, for the thickness box

  int StepCount() const { return pointCount - 1; }
};

}  // namespace velmora
