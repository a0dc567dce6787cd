#pragma once
// The engine room (engine/): the spectrum physics and its data. Each
// anode's, foil's and crystal's data once (material_data.h); the controls'
// values, ranges and start values (control_values.h, control_settings.h,
// control_state.h); the absorption models, the spectrum at one Bragg angle
// (angle_spectrum), the angle and energy sweeps (this file) and their
// result (sweep_result.h, sweep_steps.h); the diagram's table of numbers
// (csv_table). It uses base/ and text/.
//
// The two sweeps of the spectrum engine. Each takes a snapshot of the
// controls and returns the three curves of the diagram as pixel points, with
// the values behind them and the texts of the voltage and thickness boxes.
// What they keep between calls depends on the crystal, the anode and the
// foil alone and only saves work (a dragged slider reuses it): every result
// has the same bits as from a first call.

#include "engine/control_state.h"
#include "engine/sweep_result.h"

namespace velmora {

// Bragg-angle and wavelength axes: the crystal turns from 37 degrees down in
// steps of 0.05 degrees until the first-order wavelength falls below the
// short-wavelength limit of the tube voltage.
SweepResult ComputeAngleSpectrum(const ControlState& state, char decimalSeparator = '.');

// Energy axis: the photon energy rises from 0.2 keV to 120 keV in 600 steps.
SweepResult ComputeEnergySpectrum(const ControlState& state, char decimalSeparator = '.');

// The sweep of the state's axis mode.
SweepResult ComputeSpectrum(const ControlState& state, char decimalSeparator = '.');

// Whether every slider and scale of the state lies within the range the
// window gives it. The sweeps rely on that (a debug build stops on a state
// outside); whoever takes a state from outside checks it here first.
bool IsWithinControlRanges(const ControlState& state);

}  // namespace velmora
