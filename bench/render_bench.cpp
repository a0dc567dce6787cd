// Speed of a full recompute as the window runs it on every control change:
// the sweep, then the diagram composed from its result (background copy,
// labels, curve tracing). Also the composition alone, and the recompute
// drawn for a device pixel ratio (render/scaled_diagram.h), whose time at
// 200 % is held against the one at 100 % (BM_Recompute).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/spectrum.h"
#include "render/axis_background.h"
#include "render/curve_tracing.h"
#include "render/diagram.h"
#include "render/scaled_diagram.h"
#include "render/scan_chart.h"
#include "render/scan_marks.h"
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

// The recompute for a screen of `percent` % (the device pixel ratio times
// 100): the sweep, then the diagram composed at that ratio into the
// picture a view keeps (its background drawn once, before the timing).
void BM_RecomputeAtRatio(benchmark::State& bench, const char* stateName, int percent) {
  const ControlState& state = test::StateNamed(stateName);
  const PixelGrid grid = DiagramGrid(percent / 100.0);
  RgbImage picture(grid.Width(), grid.Height());
  ComposeDiagram(state, ComputeSpectrum(state, ','), grid, picture);
  for (auto _ : bench) {
    const SweepResult result = ComputeSpectrum(state, ',');
    ComposeDiagram(state, result, grid, picture);
    benchmark::DoNotOptimize(picture.Bytes().data());
    benchmark::ClobberMemory();
  }
}

// The first diagram a page shows at a ratio: the background drawn for it
// (each run another axis and language, so that none is kept from before),
// the kept frame made from it, the curves traced; then, for comparison,
// the drawings after it, which put back and trace only the curves.
void BM_FirstDiagramAtRatio(benchmark::State& bench, int percent) {
  const ControlState& state = test::StateNamed("start");
  const SweepResult result = ComputeSpectrum(state, ',');
  const PixelGrid grid = DiagramGrid(percent / 100.0);
  int run = 0;
  for (auto _ : bench) {
    // Six backgrounds in turn, more than the four kept.
    const AxisMode axis = static_cast<AxisMode>(run % 3);
    const Language language = (run / 3) % 2 == 0 ? Language::German : Language::English;
    ++run;
    SweepResult shown = result;
    shown.axis = axis;
    DiagramFrame frame;
    frame.Compose(state, shown, grid, language, {});
    benchmark::DoNotOptimize(frame.Bytes().data());
  }
}

void BM_NextDiagramAtRatio(benchmark::State& bench, int percent) {
  const ControlState& state = test::StateNamed("start");
  const SweepResult result = ComputeSpectrum(state, ',');
  const PixelGrid grid = DiagramGrid(percent / 100.0);
  DiagramFrame frame;
  frame.Compose(state, result, grid, Language::German, {});
  for (auto _ : bench) {
    frame.Compose(state, result, grid, Language::German, {});
    benchmark::DoNotOptimize(frame.Bytes().data());
  }
}

// The charts of the station and the evaluation for a ratio: a chart of six
// scans with their error bars, lines and legend.
void BM_ChartAtRatio(benchmark::State& bench, int percent) {
  ChartModel model;
  model.xTitle = "Bragg-Winkel \u03b2 (\u00b0)";
  model.yTitle = "Z\u00e4hlrate R (1/s)";
  for (int slot = 0; slot < kMarkSlots; ++slot) {
    ChartSeries s;
    s.slot = slot;
    s.xFrom = 3;
    s.xTo = 22;
    for (int i = 0; i <= 95; ++i) s.points.push_back({3 + i * 0.2, 100.0 + 40 * slot + 5 * (i % 7), 10});
    s.expectation = s.points;
    s.legend = "Messung " + std::to_string(slot + 1);
    model.series.push_back(s);
  }
  for (auto _ : bench) {
    const RgbImage chart = DrawScanChart(model, percent / 100.0);
    benchmark::DoNotOptimize(chart.Bytes().data());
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
BENCHMARK_CAPTURE(BM_RecomputeAtRatio, start_state_100, "start", 100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RecomputeAtRatio, start_state_150, "start", 150)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RecomputeAtRatio, start_state_200, "start", 200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RecomputeAtRatio, start_state_300, "start", 300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RecomputeAtRatio, heaviest_tracing_200, "tungsten_120kv_full_current_compare", 200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RecomputeAtRatio, energy_scale2_200, "energy_scale2", 200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstDiagramAtRatio, ratio_200, 200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NextDiagramAtRatio, ratio_200, 200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChartAtRatio, chart_100, 100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChartAtRatio, chart_200, 200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
