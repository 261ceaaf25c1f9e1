/*
 * Counts unscaled time and starts a twinkle each time loopTime runs out.
 */
#include "foundation/effects/light_effect.h"

#include "engine/math/random.h"
#include "engine/timing/time.h"
#include "engine/tween/tween.h"

namespace tessory {

void LightEffect::Start() {
  node().SetLocalScale(0);
  // A loopTime of 2 becomes 2 to 3 s; the random counter below also varies the first wait.
  loopTime = EffectRng().Range(loopTime, 1.5f * loopTime);
  timeCounter_ = EffectRng().Range(0.f, loopTime);
  originalPos_ = node().AnchoredPosition();
}

void LightEffect::Update() {
  timeCounter_ += Time::UnscaledDelta();
  if (timeCounter_ <= loopTime) return;
  timeCounter_ = 0;
  Twinkle();
}

void LightEffect::Twinkle() {
  Random& random = EffectRng();
  const Vec2 spot{random.Value(), random.Value()};
  KillTweens(node());
  node().SetLocalScale(0).SetAnchoredPosition(originalPos_ + spot * randomRange);
  // Two yoyo loops grow and then shrink back to zero, 1.4 s at the default duration.
  Scale(node(), random.Range(minSize, maxSize), duration).Loops(2, Loop::Yoyo);
}

}  // namespace tessory
