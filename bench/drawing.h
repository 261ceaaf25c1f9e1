#pragma once

#include <benchmark/benchmark.h>

namespace tessory {

// Times the drawing of the current run as it stands. Reports the renderer's figures, the heap
// allocations of a frame, and as "fullQuads" its time over that of one full-screen blended quad.
void MeasureDrawing(benchmark::State& state);

}  // namespace tessory
