/*
 * Playing kills the current tween before the lookup, so an unknown name still stops what was
 * playing.
 */
#include "engine/tween/animator.h"

#include "platform/log.h"

namespace tessory {

Tween Animator::Play(std::string_view name) {
  Stop();
  const auto state = states_.find(name);
  if (state == states_.end()) {
    Log::Warn("{} has no animation named {}", node().Name(), name);
    return {};
  }
  return playing_ = state->second();
}

}  // namespace tessory
