/*
 * Small components that act when a particle system stops, or fit an effect's size to the screen
 * once at Start.
 */
#include "foundation/effects/particle_components.h"

#include "engine/particles/particle_system.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/ui/screen_scale.h"

namespace tessory {

void AutoHideParticle::Awake() {
  if (ParticleSystem* particles = node().Get<ParticleSystem>()) {
    particles->stopped.Connect(*this, [this] { OnParticleSystemStopped(); });
  }
}

void AutoHideParticle2::OnParticleSystemStopped() {
  // The pool branch needs a node that GPoolManager spawned; for others it only warns and the node
  // stays.
  canDestroy_ ? node().Destroy() : GPoolManager::I().Despawn(&node());
}

void AutoSizeParticle::Start() {
  if (ParticleSystem* particles = node().Get<ParticleSystem>()) {
    particles->SetStartSize(particles->settings.size * ScreenScale::RatioScale());
  }
}

void AutoSizeUIParticle::Start() {
  node().SetLocalScale(node().LocalScale() * ScreenScale::RatioScale());
}

}  // namespace tessory
