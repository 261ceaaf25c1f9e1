#pragma once

#include "engine/particles/particle_system.h"
#include "foundation/core/polling_pool.h"

namespace tessory {

class ParticlePooling final : public PollingPool<ParticleSystem> {
 public:
  using PollingPool::PollingPool;

 private:
  // Also while it only emits: a trail under a resting finger has no particles, but is in use.
  bool IsActive(const ParticleSystem& item) const override { return item.IsAlive(); }
};

}  // namespace tessory
