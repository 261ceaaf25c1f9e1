/*
 * Turns the wheel and drives its lights. A spin goes through IncreaseSpeed, which leaves the wheel
 * looping, then FindIndex, which waits for a good moment to brake, then SpinTo, which replaces the
 * loop with a run to the winner and flashes it. The rim lights have two levels of alpha: the
 * flicker works on the two groups, while the chase and the fades work on single images.
 */
#include "rewards/wheel/spin_wheel.h"

#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/timing/time.h"
#include "foundation/audio/audio_manager.h"
#include "rewards/wheel/spin_wheel_arrow.h"
#include "rewards/wheel/spin_wheel_datas.h"

namespace tessory {
namespace {

constexpr float anglePerItem = SpinWheelDatas::anglePerItem;
constexpr float INCREASE_SPEED_DURATION = 2;
constexpr float TIME_PER_ROUND_DURATION = 1.2f;
constexpr float kSpinSeconds = 5.5f;
constexpr float kChaseSteps = 44;
constexpr float kFadeSeconds = 0.15f;
constexpr float kFlickerSeconds = 0.9f;
constexpr float kWinnerAlpha = 0.5f;

float AngleOf(size_t segment) { return anglePerItem * static_cast<float>(segment); }

}  // namespace

void SpinWheel::ResetRotatetion() {
  StopAllRotateAnim();
  parts_.spinTransform->SetLocalAngle(-anglePerItem);
  parts_.arrow->ResetEulerAngle();
  parts_.yellowPart->SetAlpha(0);
  FadeLights(1);
  PlayFlicker();
}

void SpinWheel::StopAllRotateAnim() {
  KillTweens(parts_.spinTransform);
  StopFlicker();
}

Routine SpinWheel::IncreaseSpeed() {
  // The flicker may still be running from ResetRotatetion; after a SpinTo it has been stopped and
  // needs a new start.
  if (!flicker_.IsActive()) PlayFlicker();
  co_await Seconds(1);
  const Tween ramp = RotateBy(parts_.spinTransform, -360, INCREASE_SPEED_DURATION)
                         .Ease(Ease::InQuad)
                         .OnComplete([this] { PlayInfinityLoop(); });
  Animate(parts_.spinTransform, 0.3f, 1, 1, [ramp](float speed) { ramp.Speed(speed); });
  co_await ramp;
}

void SpinWheel::PlayInfinityLoop() {
  RotateBy(parts_.spinTransform, -360, TIME_PER_ROUND_DURATION).Loops(kForever, Loop::Incremental);
}

// Looks ahead of the pointer: with segments of 45 degrees it gives 3 from 157.5 up to 202.5,
// though segment 3 is centred at 135. The clamp stops an angle below half a segment from turning
// negative before the unsigned cast.
size_t SpinWheel::GetCurrentItemIndex() const {
  const float past = parts_.spinTransform->LocalAngle() - anglePerItem / 2;
  return static_cast<size_t>(std::fmax(past, 0.f) / anglePerItem);
}

// Waits for two idle turns at most, 2.4 s. Giving up does not change the result, because SpinTo
// starts from whatever angle it finds.
Routine SpinWheel::FindIndex(size_t index) const {
  // Very long frames could step over the segment on every turn.
  const double giveUp = Time::Scaled() + 2 * TIME_PER_ROUND_DURATION;
  while (GetCurrentItemIndex() != index && Time::Scaled() < giveUp) co_await NextFrame();
}

Routine SpinWheel::SpinTo(size_t itemNumber) {
  Node& wheel = *parts_.spinTransform;
  StopAllRotateAnim();
  SetLit(false);
  const float start = wheel.LocalAngle();
  // Two more turns below the winner's angle. For segment 3 that is 135 - 720 = -585; from the
  // 157.5 to 202.5 where FindIndex stops, the run is about 742 to 788 degrees, which keeps the
  // starting speed near the idle 300 a second.
  const float target = AngleOf(itemNumber) - 720;
  long count = -1;
  for (float t = 0; t < kSpinSeconds; t += Time::Delta()) {
    // This curve sets off at about the idle speed, so that the change cannot be seen.
    const float progress = Evaluate(Ease::OutQuad, t / kSpinSeconds);
    const long step = std::lrint(progress * kChaseSteps);
    // Starting from -1 lights step 0 at once. Steps follow the eased progress, so the chase slows
    // with the wheel, and a long frame lights just the latest step.
    if (std::exchange(count, step) != step) Chase(static_cast<size_t>(step));
    wheel.SetLocalAngle(Lerp(start, target, progress));
    co_await NextFrame();
  }
  // The loop ends before progress reaches exactly 1, so the last fraction is set here.
  wheel.SetLocalAngle(target);
  co_await FlashWinner(itemNumber);
}

void SpinWheel::Chase(size_t count) {
  Image& light = *parts_.lights[count % parts_.lights.size()];
  KillTweens(light);
  light.SetAlpha(1);
  Fade(light, 0, 0.3f).Ease(Ease::InFlash);
}

Routine SpinWheel::FlashWinner(size_t itemNumber) {
  // Segment i sits at minus i segments on the wheel, hence the subtraction: segment 3 gives 22.5 -
  // 135 = -112.5.
  parts_.yellowPart->node().SetLocalAngle(anglePerItem / 2 - AngleOf(itemNumber));
  SetLit(true);
  AudioManager::PlayEffect("_match_1", 0, 0.8f);
  co_await RealSeconds(0.15f);
  SetLit(false);
  co_await RealSeconds(0.25f);
  SetLit(true);
  AudioManager::PlayEffect("_match_2");
  co_await RealSeconds(0.15f);
  SetLit(false);
  co_await RealSeconds(0.15f);
  SetLit(true);
  AudioManager::PlayEffect("_match_3");
  co_await RealSeconds(0.15f);
  // Fades the yellow part alone, so the rim lights stay lit after the flash.
  Fade(parts_.yellowPart, 0, kFadeSeconds);
  co_await RealSeconds(0.3f);
}

void SpinWheel::SetLit(bool lit) {
  FadeLights(lit ? 1 : 0);
  KillTweens(parts_.yellowPart);
  Fade(parts_.yellowPart, lit ? kWinnerAlpha : 0, kFadeSeconds);
}

void SpinWheel::FadeLights(float alpha) {
  for (const Handle<Image>& light : parts_.lights) {
    KillTweens(light);
    Fade(light, alpha, kFadeSeconds);
  }
}

void SpinWheel::PlayFlicker() {
  const auto show = [this](float degrees) {
    // Doubling and clipping the sine holds each extreme for a while. At 90 degrees the groups
    // stand at 1 and 0.15, and at 270 the other way round.
    const float swing = Clamp(2 * std::sin(Radians(degrees)), -0.85f, 0.85f);
    parts_.lightGroups[0]->alpha = Clamp01(1 + swing);
    parts_.lightGroups[1]->alpha = Clamp01(1 - swing);
  };
  flicker_ = Animate(*this, 0, 360, kFlickerSeconds, show).Loops(kForever);
}

void SpinWheel::StopFlicker() {
  flicker_.Kill();
  // A group caught dimmed would go on dimming the chase and the flash.
  for (const Handle<CanvasGroup>& group : parts_.lightGroups) group->alpha = 1;
}

}  // namespace tessory
