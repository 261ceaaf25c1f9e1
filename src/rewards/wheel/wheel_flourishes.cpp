/*
 * Runs two effects over the wheel, a ring of glitter and the word for a doubled prize. AddTo
 * builds both and switches them off, and callers then start each one on its own. The glitter's
 * routine borrows the particle system's speed and gives it back at the end.
 */
#include "rewards/wheel/wheel_flourishes.h"

#include "engine/kit/sparkles.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"

namespace tessory {
namespace {

constexpr float kGlitterRing = 490;
constexpr float kInwardSpeed = -12;
constexpr float kGlitterSeconds = 2;
constexpr float kPauseSeconds = 3.5f;
constexpr float kTextSeconds = 0.3f;

}  // namespace

WheelFlourishes& WheelFlourishes::AddTo(Node& parent, Vec2 wheelCenter) {
  Node& node = kit::AddBox(parent, "Flourishes", {wheelCenter});
  ParticleSettings glitter = kit::Twinkle(kGlitterRing);
  glitter.shape = EmitterShape::Ring;
  glitter.speed = {10, 24};
  auto& flourishes =
      node.Add<WheelFlourishes>(kit::AddBox(node, "Glitter").Add<ParticleSystem>(glitter),
                                kit::AddText(node, "DOUBLE", kit::Heading(64)));
  flourishes.SetActiveParticleSystem(false);
  flourishes.SetActiveTextDouble(false, false);
  return flourishes;
}

WheelFlourishes::WheelFlourishes(ParticleSystem& particle, Text& textDouble)
    : particle_(particle), txtTextDouble_(textDouble) {}

void WheelFlourishes::SetActiveParticleSystem(bool active) { particle_->SetActive(active); }

Routine WheelFlourishes::PlayAnimationParticle(float delay) {
  co_await Seconds(delay);
  // A negative factor reverses the outward drift, so the glitter streams towards the centre at
  // twelve times its speed.
  particle_->speedModifier = kInwardSpeed;
  co_await RealSeconds(kGlitterSeconds);
  particle_->Stop();
  co_await RealSeconds(kPauseSeconds);
  // Leftover particles go before the speed is restored, or they would turn round and fly outwards.
  particle_->Clear();
  particle_->speedModifier = 1;
  particle_->Play();
}

void WheelFlourishes::AutoHideParticle() {
  DelayedCall(*this, kGlitterSeconds, [this] { SetActiveParticleSystem(false); });
}

void WheelFlourishes::SetActiveTextDouble(bool isActive, bool anim) {
  Text& text = *txtTextDouble_;
  // An earlier fade or scaling would otherwise go on and overwrite the values set here.
  KillAllTweens(text);
  text.SetActive(isActive);
  text.SetAlpha(isActive && !anim ? 1 : 0);
  // Animated, the word starts at double size and fully transparent, then shrinks to normal as it
  // fades in over 0.3 seconds. Hiding takes effect at once.
  text.node().SetLocalScale(anim ? 2 : 1);
  if (!isActive || !anim) return;
  Fade(text, 1, kTextSeconds);
  Scale(text, 1, kTextSeconds);
}

}  // namespace tessory
