/*
 * Dispatches a state to the sweep for its axis and tests its numeric controls against their
 * limits.
 */
#include "engine/spectrum.h"

namespace velmora {

SweepResult ComputeSpectrum(const ControlState& state, char decimalSeparator) {
  if (state.axis == AxisMode::Energy) return ComputeEnergySpectrum(state, decimalSeparator);
  // Every mode but Energy lands here.
  return ComputeAngleSpectrum(state, decimalSeparator);
}

bool IsWithinControlRanges(const ControlState& s) {
  // Limits are inclusive; the axis is not consulted, so energyScale 2 passes off the energy axis
  // too.
  return s.voltagePosition >= kVoltagePositionMin && s.voltagePosition <= kVoltagePositionMax &&
         s.currentPosition >= kCurrentPositionMin && s.currentPosition <= kCurrentPositionMax &&
         s.thicknessPosition >= kThicknessPositionMin && s.thicknessPosition <= kThicknessPositionMax &&
         (s.energyScale == 1 || s.energyScale == 2);
}

}  // namespace velmora
