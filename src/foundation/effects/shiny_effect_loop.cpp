/*
 * Repeats a staggered gleam over the registered images. Each round reads the list afresh, so an
 * image added later joins the next round.
 */
#include "foundation/effects/shiny_effect_loop.h"

#include "engine/gfx/image.h"
#include "engine/tween/tween.h"

namespace tessory {
namespace {

constexpr float kFirstRoundDelay = 0.3f;
constexpr float kSweepSpacing = 0.3f;

}  // namespace

void ShinyEffectLoop::Add(Image& shiny, Node& rect) { elements_.push_back({shiny, rect}); }

void ShinyEffectLoop::PlayLoopAnimation() {
  StopLoopAnimation();
  schedule_ = CallEvery(kFirstRoundDelay, REPEAT_RATE, [this] { PlayAnimation(); });
}

void ShinyEffectLoop::PlayAnimation() {
  int count = 0;
  for (const auto& [shiny, rect] : elements_) {
    if (rect->LocalScale().x <= 0) continue;
    shiny->shine = 0;
    // The count rises only for pictures that play, so a skipped one leaves no gap: delays run 0.3,
    // 0.6, 0.9 seconds.
    Shine(shiny, 1, ANIMATION_DURATION).Delay(kSweepSpacing * ++count);
  }
}

}  // namespace tessory
