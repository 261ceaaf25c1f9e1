#pragma once

#include <benchmark/benchmark.h>

namespace tessory {

// Draws the current run to the end, as the window would.
void DrawFrame();

// Times the drawing of the current run as it stands. Reports the renderer's figures, and as
// "fullQuads" its time over that of one full-screen blended quad.
void MeasureDrawing(benchmark::State& state);
// The settings of a benchmark that calls it.
void TimeDrawing(benchmark::internal::Benchmark* benchmark);

}  // namespace tessory
