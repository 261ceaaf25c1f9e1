#pragma once

#include <chrono>
#include <future>

#include "engine/core/per_run.h"
#include "platform/time/clock.h"

namespace tessory {

// How long the main thread has waited for the work of other threads, by the clock, which its
// processor time leaves out; for the benchmarks. Reach it with PerRun<Waits>().
struct Waits {
  double seconds = 0;
  // Results of other threads that frames go on without for now. While there are any, the
  // benchmarks keep a window's pace, as they do while pages are decoded.
  int pending = 0;
};

// Counts one result as pending while it lives.
class PendingResult {
 public:
  PendingResult() { ++PerRun<Waits>().pending; }
  PendingResult(const PendingResult&) = delete;
  PendingResult& operator=(const PendingResult&) = delete;
  ~PendingResult() { --PerRun<Waits>().pending; }
};

template <class T>
bool IsReady(const std::future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Waits until another thread's result is ready, and counts the time.
template <class T>
void WaitCounted(const std::future<T>& future) {
  const double start = platform::MonotonicSeconds();
  future.wait();
  PerRun<Waits>().seconds += platform::MonotonicSeconds() - start;
}

}  // namespace tessory
