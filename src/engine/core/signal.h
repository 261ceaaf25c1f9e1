#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace tessory {

using Action = std::function<void()>;

// Runs a one-shot action, if set. It is cleared first, so it may set its successor.
inline void RunOnce(Action& action) {
  Action once;
  once.swap(action);
  if (once) once();
}

// Listeners that run at once, in the order they were connected. Each ends with its owner.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Connect(const Object& owner, Listener listener) {
    auto next = LiveEntries();
    next->push_back({owner, std::move(listener)});
    entries_ = std::move(next);
  }

  // Removes the listener that `owner` connected last.
  void Disconnect(const Object& owner) {
    auto next = LiveEntries();
    for (size_t i = next->size(); i-- > 0;) {
      if ((*next)[i].owner.Get() != &owner) continue;
      next->erase(next->begin() + i);
      break;
    }
    entries_ = std::move(next);
  }

  void Clear() { entries_.reset(); }

  // A running emission keeps the listeners it started with.
  void Emit(Args... args) const {
    const auto entries = entries_;
    if (!entries) return;
    for (const Entry& entry : *entries) {
      if (entry.owner) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    Handle<const Object> owner;
    Listener listener;
  };

  std::shared_ptr<std::vector<Entry>> LiveEntries() const {
    auto live = std::make_shared<std::vector<Entry>>();
    if (!entries_) return live;
    for (const Entry& entry : *entries_) {
      if (entry.owner) live->push_back(entry);
    }
    return live;
  }

  std::shared_ptr<const std::vector<Entry>> entries_;
};

}  // namespace tessory
