#pragma once

#include <future>

#include "engine/core/per_run.h"
#include "platform/time/clock.h"

namespace tessory {

// How long the main thread has waited for the work of other threads, by the clock, which its
// processor time leaves out; for the benchmarks. Reach it with PerRun<Waits>().
struct Waits {
  double seconds = 0;
};

// Waits until another thread's result is ready, and counts the time.
template <class T>
void WaitCounted(const std::future<T>& future) {
  const double start = platform::MonotonicSeconds();
  future.wait();
  PerRun<Waits>().seconds += platform::MonotonicSeconds() - start;
}

}  // namespace tessory
