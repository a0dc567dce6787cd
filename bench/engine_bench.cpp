// Speed of the two sweeps alone, without drawing.
#include <benchmark/benchmark.h>

#include "engine/spectrum.h"

namespace velmora {
namespace {

ControlState StartState() { return ControlState{}; }

// The longest angle sweep and the largest line strengths.
ControlState HeaviestAngleState() {
  ControlState s;
  s.anode = Anode::Tungsten;
  s.crystal = Crystal::KBr;
  s.voltagePosition = kVoltagePositionMax;
  s.currentPosition = kCurrentPositionMax;
  return s;
}

ControlState EnergyScale2State() {
  ControlState s;
  s.axis = AxisMode::Energy;
  s.energyScale = 2;
  return s;
}

void BM_Sweep(benchmark::State& bench, ControlState (*makeState)()) {
  const ControlState state = makeState();
  for (auto _ : bench) {
    SweepResult r = ComputeSpectrum(state, ',');
    benchmark::DoNotOptimize(r);
  }
  bench.counters["steps"] = ComputeSpectrum(state).StepCount();
}

BENCHMARK_CAPTURE(BM_Sweep, start_state, StartState)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sweep, heaviest_angle, HeaviestAngleState)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sweep, energy_scale2, EnergyScale2State)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
