#include <benchmark/benchmark.h>

#include "platform/log.h"

int main(int argc, char** argv) {
  tessory::Log::SetEnabled(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
}
