#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tessory {

// At most one object of each type, made on first use and destroyed in reverse order.
class RunState {
 public:
  RunState() = default;
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;
  ~RunState();

  template <class T>
  T& Get() {
    static const size_t slot = NewSlot();
    if (slot >= slots_.size() || !slots_[slot]) Put(slot, std::make_shared<T>());
    return *static_cast<T*>(slots_[slot]);
  }

 private:
  static size_t NewSlot();
  void Put(size_t slot, std::shared_ptr<void> object);

  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> owned_;
};

RunState& CurrentRunState();

// The run's one T. Class-level state lives here instead of in static variables, so that a new run
// in the same process meets nothing of the last one.
template <class T>
T& PerRun() {
  return CurrentRunState().Get<T>();
}

}  // namespace tessory
