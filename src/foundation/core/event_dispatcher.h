#pragma once

#include <array>
#include <memory>
#include <type_traits>

#include "engine/core/per_run.h"
#include "engine/core/signal.h"
#include "foundation/core/event_id.h"

namespace tessory {

// The synchronous event bus: a post runs the id's listeners, in the order they were added, before
// it returns. A listener ends with its owner.
class EventDispatcher {
 public:
  static EventDispatcher& Instance() { return PerRun<EventDispatcher>(); }

  template <class... Payload>
  Signal<Payload...>& Listeners(Event<Payload...> event) {
    std::shared_ptr<void>& signal = listeners_[event.id];
    if (!signal) signal = std::make_shared<Signal<Payload...>>();
    return *static_cast<Signal<Payload...>*>(signal.get());
  }

  void ClearAllListener() { listeners_ = {}; }

 private:
  std::array<std::shared_ptr<void>, EventID::kCount> listeners_;
};

// RegisterListener(*this, EventID::OnScoreChanged, [this](int64_t score) { ... });
template <class... Payload, class Listener>
void RegisterListener(const Object& owner, Event<Payload...> event, Listener listener) {
  EventDispatcher::Instance().Listeners(event).Connect(owner, std::move(listener));
}

// Removes the listener that `owner` added last.
template <class... Payload>
void RemoveListener(const Object& owner, Event<Payload...> event) {
  EventDispatcher::Instance().Listeners(event).Disconnect(owner);
}

// PostEvent(EventID::OnStateChanged, State::Playing);
template <class... Payload>
void PostEvent(Event<Payload...> event, std::type_identity_t<Payload>... payload) {
  EventDispatcher::Instance().Listeners(event).Emit(payload...);
}

}  // namespace tessory
