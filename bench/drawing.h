#pragma once

#include <chrono>

#include <benchmark/benchmark.h>

namespace tessory {

// Draws the current run to the end, as the window would.
void DrawFrame();

// This thread's processor time, with the time by the clock that it waited for other threads, as
// for pages to be decoded.
double WorkSeconds();

// The driver's time is virtual, but pages are decoded, and other threads' results come, in real
// time: while any are on their way, frames keep a window's pace, so that what a window would have
// ready is ready.
class WindowPace {
 public:
  // Before a frame.
  void Keep();

 private:
  std::chrono::steady_clock::time_point last_;
};

// Times the drawing of the current run as it stands. Reports the renderer's figures, and as
// "fullQuads" its time over that of one full-screen blended quad.
void MeasureDrawing(benchmark::State& state);
// The settings of a benchmark that calls it.
void TimeDrawing(benchmark::internal::Benchmark* benchmark);

}  // namespace tessory
