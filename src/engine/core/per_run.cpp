#include "engine/core/per_run.h"

#include <atomic>

namespace tessory {

RunState::~RunState() {
  // One at a time: a destructor may still use what was made before it.
  while (!owned_.empty()) {
    const std::shared_ptr<void> last = std::move(owned_.back());
    owned_.pop_back();
  }
}

size_t RunState::NewSlot() {
  static std::atomic<size_t> count = 0;
  return count++;
}

void RunState::Put(size_t slot, std::shared_ptr<void> object) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = object.get();
  owned_.push_back(std::move(object));
}

}  // namespace tessory
