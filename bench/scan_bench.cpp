// Speed of a counting scan: 3 to 22 degrees in 0.01 degree steps (1901
// steps), as the station measures it, and its measurement record.
#include <benchmark/benchmark.h>

#include "lab/counting_model.h"
#include "lab/measurement_record.h"

namespace velmora {
namespace {

Scan FineAngleScan() {
  ControlState state;
  state.currentPosition = 50;  // 1 mA
  return CheckScan(state, {.kind = ScanKind::Angle, .from = 3, .to = 22, .step = 0.01, .gateTimeS = 5, .seed = 1})
      .Value();
}

// The counter's expectation at every step and the draws about it.
void BM_FineAngleScan(benchmark::State& bench) {
  const Scan scan = FineAngleScan();
  for (auto _ : bench) {
    std::vector<MeasuredRow> rows = MeasureScan(scan);
    benchmark::DoNotOptimize(rows);
  }
  bench.counters["steps"] = scan.rows;
}

// The expectation alone: the spectrum at every step.
void BM_FineAngleScanExpectation(benchmark::State& bench) {
  const Scan scan = FineAngleScan();
  for (auto _ : bench) {
    std::vector<ExpectedRow> rows = ExpectScan(scan);
    benchmark::DoNotOptimize(rows);
  }
}

// Writing the scan's record and reading it back.
void BM_FineAngleScanRecord(benchmark::State& bench) {
  const Scan scan = FineAngleScan();
  const MeasurementRecord record{scan, "2025-03-14", MeasureScan(scan), Language::German};
  for (auto _ : bench) {
    const std::string text = WriteMeasurementRecord(record);
    Result<MeasurementRecord> read = ReadMeasurementRecord(text, "messung.csv");
    benchmark::DoNotOptimize(read);
  }
}

BENCHMARK(BM_FineAngleScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FineAngleScanExpectation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FineAngleScanRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
