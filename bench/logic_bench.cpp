#include <algorithm>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "meters.h"
#include "monkey/monkey.h"

namespace tessory {
namespace {

constexpr double kMonkeySeconds = 15 * 60;
constexpr int kMonkeys = 6;
constexpr int kRepeats = 3;
constexpr double kFrameBudget = 0.002;

struct FrameCost {
  double seconds = 0;
  int64_t waits = 0;
  // The last thing that the monkey did.
  std::string step;
  // The launch screen hides the frame, which may build or wake the whole main scene.
  bool launching = false;
};

std::vector<FrameCost> PlayMonkey(uint64_t seed) {
  std::vector<FrameCost> frames;
  Monkey monkey(seed);
  Driver& driver = monkey.driver();
  FrameCost start;
  driver.beforeFrame = [&] {
    start = {.waits = WaitCount(), .launching = Glance().screen == "Launch"};
    start.seconds = ThreadSeconds();
  };
  driver.afterFrame = [&, checks = std::move(driver.afterFrame)] {
    const double seconds = ThreadSeconds() - start.seconds;
    const bool isNoted = seconds > kFrameBudget / 2 && !monkey.Trail().empty();
    frames.push_back({seconds, WaitCount() - start.waits, isNoted ? monkey.Trail().back() : "",
                      start.launching});
    checks();
  };
  if (const std::string fault = monkey.Run(kMonkeySeconds); !fault.empty())
    fmt::print(stderr, "Monkey {} stopped early: {}\n", seed, fault);
  return frames;
}

// A seed repeats frame for frame, so the best of a few runs is a frame's own cost, without what
// the machine's other work did to the caches.
std::vector<FrameCost> BestOfRepeats(uint64_t seed) {
  std::vector<FrameCost> best = PlayMonkey(seed);
  for (int i = 1; i < kRepeats; ++i) {
    std::ranges::transform(best, PlayMonkey(seed), best.begin(), [](auto& one, auto& other) {
      return one.seconds < other.seconds ? one : other;
    });
  }
  return best;
}

// The aim is no frame over 2 ms, with saves and first openings.
void WorstFrame(benchmark::State& state) {
  std::vector<FrameCost> frames;
  for (auto _ : state) {
    for (uint64_t seed = 1; seed <= kMonkeys; ++seed)
      std::ranges::move(BestOfRepeats(seed), std::back_inserter(frames));
  }
  std::ranges::sort(frames, std::greater{}, &FrameCost::seconds);
  const double worstLaunching = std::ranges::find(frames, true, &FrameCost::launching)->seconds;
  std::erase_if(frames, [](const FrameCost& frame) { return frame.launching; });
  const auto count = [&](auto test) { return std::ranges::count_if(frames, test); };
  state.SetLabel(frames.front().step);
  state.counters = {{"frames", frames.size()},
                    {"worstMs", frames.front().seconds * 1000},
                    {"worstLaunchingMs", worstLaunching * 1000},
                    {"overBudget", count([](auto& frame) { return frame.seconds > kFrameBudget; })},
                    {"waited", count([](auto& frame) { return frame.waits > 0; })}};
}
BENCHMARK(WorstFrame)->Iterations(1)->Unit(benchmark::kSecond);

// Ten hours in one launch. The first fills the pools and the caches; the aim is no growth after it.
void MemoryOverTenHours(benchmark::State& state) {
  constexpr int kHours = 10, kMinutesInHour = 60;
  Monkey monkey(2);
  monkey.mayRelaunch = false;
  std::vector<double> heap, resident;
  for (auto _ : state) {
    for (int hour = 0; hour < kHours; ++hour) {
      // Pictures come and go with the screens, so an hour counts by its lowest point.
      heap.push_back(INFINITY);
      resident.push_back(INFINITY);
      for (int minute = 0; minute < kMinutesInHour; ++minute) {
        if (const std::string fault = monkey.Run(60); !fault.empty()) {
          for (const std::string& step : monkey.Trail()) fmt::print(stderr, "{}\n", step);
          return state.SkipWithError(fault.c_str());
        }
        monkey.driver().Capture();
        heap.back() = std::min(heap.back(), HeapMegabytes());
        resident.back() = std::min(resident.back(), ResidentMegabytes());
      }
    }
  }
  state.counters = {{"heapGrowthMB", heap.back() - heap[1]},
                    {"residentGrowthMB", resident.back() - resident[1]}};
}
BENCHMARK(MemoryOverTenHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessory
