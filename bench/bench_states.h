#pragma once
// The states the benchmarks measure.

#include "engine/control_state.h"

namespace velmora::bench {

inline ControlState StartState() { return ControlState{}; }

// The longest angle sweep (KBr, 120 kV) with the tallest peaks (tungsten,
// full current): their flanks reach some hundred thousand rows above the
// diagram.
inline ControlState HeaviestState() {
  ControlState s;
  s.anode = Anode::Tungsten;
  s.crystal = Crystal::KBr;
  s.voltagePosition = kVoltagePositionMax;
  s.currentPosition = kCurrentPositionMax;
  return s;
}

inline ControlState EnergyScale2State() {
  ControlState s;
  s.axis = AxisMode::Energy;
  s.energyScale = 2;
  return s;
}

// Two curves traced, both with peaks far above the top.
inline ControlState HeaviestTracingState() {
  ControlState s = HeaviestState();
  s.filterOn = true;
  s.curves = CurveChoice::CompareSpectra;
  return s;
}

}  // namespace velmora::bench
