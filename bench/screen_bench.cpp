// The real game, at the stops of the tour.
#include <benchmark/benchmark.h>

#include "drawing.h"
#include "meters.h"
#include "tour/tour.h"
#include "tour/visitor.h"

namespace tessory {
namespace {

// Every frame, as a window draws.
constexpr int kFramesBetweenDraws = 1;

void Draw(benchmark::State& state, const TourStop& stop) {
  Driver driver;
  stop.Reach(driver);
  MeasureDrawing(state);
}

// The aims are at most 6 full quads everywhere, and at most 20 draw calls on the board.
[[maybe_unused]] const bool kDrawRegistered = [] {
  for (const TourStop& stop : TourStops())
    benchmark::RegisterBenchmark(("Draw/" + stop.name).c_str(), Draw, stop)->Apply(TimeDrawing);
  return true;
}();

// Counts the frames whose logic or drawing allocates. Only those may that create something: the
// tween of a twinkle or a hint, an ad request, the picture of a new glyph.
void Allocations(benchmark::State& state, void (*route)(Visitor&)) {
  Driver driver;
  Visitor visitor(driver);
  route(visitor);
  DrawFrame();
  int frames = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    driver.Frame();
    DrawFrame();
    frames += AllocationCount() > before;
  }
  state.counters["allocatingFrames"] = frames;
}

void ForThreeSeconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(180)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Allocations, Home, [](Visitor& v) { v.Home().Wait(5); })->Apply(ForThreeSeconds);
BENCHMARK_CAPTURE(Allocations, BoardIdle, [](Visitor& v) {
  v.Open(LivelyGame()).Wait(5);
})->Apply(ForThreeSeconds);
BENCHMARK_CAPTURE(Allocations, Countdown, [](Visitor& v) {
  v.Play(LivelyGame());
})->Apply(ForThreeSeconds);
BENCHMARK_CAPTURE(Allocations, BlockHeld, [](Visitor& v) {
  v.Play(LivelyGame()).driver.Down(PixelOf({5, 0}));
  v.Wait(0.5);
})->Apply(ForThreeSeconds);

// Draws the way to every stop. window/measure.py runs it alone, for the peak of its memory.
void WholeTour(benchmark::State& state) {
  double longestDraw = 0;
  for (auto _ : state) {
    for (const TourStop& stop : TourStops()) {
      Driver driver;
      WindowPace pace;
      driver.beforeFrame = [&] { pace.Keep(); };
      driver.afterFrame = [&, frame = 0]() mutable {
        if (frame++ % kFramesBetweenDraws != 0) return;
        const double start = WorkSeconds();
        DrawFrame();
        if (frame > 1) longestDraw = std::max(longestDraw, WorkSeconds() - start);
      };
      stop.Reach(driver);
    }
  }
  state.counters["longestDrawMs"] = longestDraw * 1000;
}
BENCHMARK(WholeTour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessory
