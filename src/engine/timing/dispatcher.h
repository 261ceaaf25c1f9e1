#pragma once

#include <mutex>
#include <vector>

#include "engine/core/signal.h"

namespace tessory {

// Hands callbacks from any thread to the main one, which runs them at the start of a frame.
class MainThreadDispatcher {
 public:
  void Enqueue(Action action);
  // What a callback enqueues waits for the next call.
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<Action> waiting_;
  std::vector<Action> running_;
};

}  // namespace tessory
