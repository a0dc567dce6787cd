// Speed of a full recompute as the window runs it on every control change:
// the sweep, then the diagram composed from its result (background copy,
// labels, curve tracing). Also the composition alone.
#include <benchmark/benchmark.h>

#include "engine/spectrum.h"
#include "render/axis_background.h"
#include "render/curve_tracing.h"
#include "render/diagram.h"
#include "tests/support/named_states.h"

namespace velmora {
namespace {

void BM_Recompute(benchmark::State& bench, const char* stateName) {
  const ControlState& state = test::StateNamed(stateName);
  DiagramBitmap diagram;
  for (auto _ : bench) {
    const SweepResult result = ComputeSpectrum(state, ',');
    ComposeDiagram(state, result, diagram);
    benchmark::DoNotOptimize(diagram.Bytes().data());
    benchmark::ClobberMemory();
  }
}

void BM_Compose(benchmark::State& bench, const char* stateName) {
  const ControlState& state = test::StateNamed(stateName);
  const SweepResult result = ComputeSpectrum(state, ',');
  DiagramBitmap diagram;
  for (auto _ : bench) {
    ComposeDiagram(state, result, diagram);
    benchmark::DoNotOptimize(diagram.Bytes().data());
    benchmark::ClobberMemory();
  }
}

// Tracing alone, into a diagram that already holds the background.
void BM_Trace(benchmark::State& bench, const char* stateName) {
  const ControlState& state = test::StateNamed(stateName);
  const SweepResult result = ComputeSpectrum(state, ',');
  DiagramBitmap background;
  DrawAxisBackground(background, result.axis, result.energyScale);
  DiagramBitmap diagram = background;
  for (auto _ : bench) {
    bench.PauseTiming();
    diagram = background;
    bench.ResumeTiming();
    TraceSelectedCurves(diagram, result, state.filterOn, state.curves);
    benchmark::DoNotOptimize(diagram.Bytes().data());
    benchmark::ClobberMemory();
  }
}

void BM_BackgroundCopy(benchmark::State& bench) {
  DiagramBitmap diagram;
  for (auto _ : bench) {
    DrawAxisBackground(diagram, AxisMode::Angle, 1);
    benchmark::DoNotOptimize(diagram.Bytes().data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(BM_Recompute, start_state, "start")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Recompute, heaviest_angle, "tungsten_120kv_full_current")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Recompute, energy_scale2, "energy_scale2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Recompute, heaviest_tracing, "tungsten_120kv_full_current_compare")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Compose, start_state, "start")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Compose, heaviest_tracing, "tungsten_120kv_full_current_compare")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Trace, start_state, "start")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Trace, heaviest_tracing, "tungsten_120kv_full_current_compare")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BackgroundCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
