/*
 * Runs the registered benchmarks with logging off, or returns 1 if an argument is not recognized.
 */
#include <benchmark/benchmark.h>

#include "platform/log.h"
#include "platform/memory.h"

int main(int argc, char** argv) {
  tessory::Log::SetEnabled(false);
  tessory::platform::ReturnLargeBlocksWhenFreed();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
}
