// Speed of the two sweeps alone, without drawing.
#include <benchmark/benchmark.h>

#include "bench/bench_states.h"
#include "engine/spectrum.h"

namespace velmora {
namespace {

using bench::EnergyScale2State;
using bench::HeaviestState;
using bench::StartState;

void BM_Sweep(benchmark::State& bench, ControlState (*makeState)()) {
  const ControlState state = makeState();
  for (auto _ : bench) {
    SweepResult r = ComputeSpectrum(state, ',');
    benchmark::DoNotOptimize(r);
  }
  bench.counters["steps"] = ComputeSpectrum(state).StepCount();
}

BENCHMARK_CAPTURE(BM_Sweep, start_state, StartState)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sweep, heaviest_angle, HeaviestState)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sweep, energy_scale2, EnergyScale2State)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
