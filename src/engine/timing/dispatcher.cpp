/*
 * Actions are queued under the lock but run outside it, so an action can enqueue another without
 * deadlock.
 */
#include "engine/timing/dispatcher.h"

namespace tessory {

void MainThreadDispatcher::Enqueue(Action action) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
  {
    const std::lock_guard lock(mutex_);
    running_.swap(waiting_);
  }
  for (const Action& action : running_) action();
  running_.clear();
}

}  // namespace tessory
