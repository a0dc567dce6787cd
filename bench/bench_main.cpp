// velmora-bench: Google Benchmark's usual command line, and the start-up
// child (see startup_child.h).

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/startup_child.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--startup-child") == 0) return velmora::bench::RunStartupChild();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
