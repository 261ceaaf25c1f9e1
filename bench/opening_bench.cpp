// The dearest frame on the way to each stop of the tour, from a fresh start.
#include <algorithm>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fmt/ranges.h>

#include "drawing.h"
#include "driver/driver.h"
#include "meters.h"
#include "tour/tour.h"

namespace tessory {
namespace {

constexpr int kRepeats = 3;
// A window draws every frame, which this leaves out of the timing; a frame in thirty is enough
// for GL and the pages to stand as they would.
constexpr int kFramesBetweenDraws = 30;

struct WorstFrame {
  double seconds = 0;
  // What was in view after it.
  std::string showing;
};

// Frames behind the launch screen are left out: `WorstFrame` reports those.
WorstFrame PlayTo(const TourStop& stop) {
  WorstFrame worst;
  Driver driver;
  WindowPace pace;
  double start = 0;
  int frame = 0;
  driver.beforeFrame = [&] {
    pace.Keep();
    start = WorkSeconds();
  };
  driver.afterFrame = [&] {
    const double seconds = WorkSeconds() - start;
    if (frame++ % kFramesBetweenDraws == 0) DrawFrame();
    if (seconds <= worst.seconds) return;
    const Observation seen = Glance();
    if (seen.screen == "Launch") return;
    worst = {seconds, fmt::format("{} {} {}", seen.screen, seen.popups, seen.overlay)};
  };
  stop.Reach(driver);
  return worst;
}

// The best of a few runs, as a frame's own cost without what other work did to the caches.
void FirstOpening(benchmark::State& state, const TourStop& stop) {
  WorstFrame best{INFINITY};
  for (auto _ : state) {
    for (int i = 0; i < kRepeats; ++i)
      best = std::min(best, PlayTo(stop), [](auto& a, auto& b) { return a.seconds < b.seconds; });
  }
  state.SetLabel(best.showing);
  state.counters["worstMs"] = best.seconds * 1000;
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const TourStop& stop : TourStops()) {
    benchmark::RegisterBenchmark(("FirstOpening/" + stop.name).c_str(), FirstOpening, stop)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
}  // namespace tessory
