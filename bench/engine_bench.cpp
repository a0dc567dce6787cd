// Speed of the two sweeps alone, without drawing.
#include <benchmark/benchmark.h>

#include "engine/spectrum.h"
#include "tests/support/named_states.h"

namespace velmora {
namespace {

void BM_Sweep(benchmark::State& bench, const char* stateName) {
  const ControlState& state = test::StateNamed(stateName);
  for (auto _ : bench) {
    SweepResult r = ComputeSpectrum(state, ',');
    benchmark::DoNotOptimize(r);
  }
  bench.counters["steps"] = ComputeSpectrum(state).StepCount();
}

BENCHMARK_CAPTURE(BM_Sweep, start_state, "start")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sweep, heaviest_angle, "tungsten_120kv_full_current")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sweep, energy_scale2, "energy_scale2")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
