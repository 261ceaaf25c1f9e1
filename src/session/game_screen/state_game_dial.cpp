// The dial that shows the time to the next row.
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/g_pool_manager.h"
#include "rewards/goals/in_game_notification.h"
#include "session/game_manager.h"
#include "session/game_screen/game_view.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr Color kColorUsingBooster{0.669811f, 0.500165f, 0.363341f, 1};
constexpr float kFadeTime = 0.2f;
constexpr float kFullRefillTime = 0.3f;
constexpr float kFlashTime = 0.15f;

}  // namespace

void StateGame::OnProgressbarChanged(float fraction) {
  imageProgressbar->fillAmount = fraction;
  // The needle turns with the fill from a base of 90 degrees: a quarter left gives 180, and full
  // gives 450, which points the same way as empty.
  view_->dial.rectNeedle->SetAngle(fraction * 360 + 90);
}

Tween StateGame::TurnDial(float fraction, float seconds) {
  // Starts from the fill shown now and passes each value through OnProgressbarChanged, so the
  // needle can't drift from the fill.
  return Animate(imageProgressbar, imageProgressbar->fillAmount, fraction, seconds,
                 [this](float value) { OnProgressbarChanged(value); });
}

void StateGame::FadeDial(float alpha, float delay, bool isAnim) {
  // Stops an earlier fade, even one still waiting for its delay, from overriding the new alpha.
  // Without animation the delay is ignored and the alpha is set at once.
  KillTweens(view_->dial.group);
  if (isAnim) {
    Fade(view_->dial.group, alpha, kFadeTime).Delay(delay);
  } else {
    view_->dial.group->alpha = alpha;
  }
}

void StateGame::AnimProgressbarIn(float delay) { FadeDial(1, delay); }
void StateGame::AnimProgressbarOut(float delay) { FadeDial(0, delay); }
void StateGame::AnimProgressbarFadeIn(float delay, bool isAnim) { FadeDial(1, delay, isAnim); }
void StateGame::AnimProgressbarFadeOut(float delay, bool isAnim) { FadeDial(0, delay, isAnim); }

void StateGame::AnimProgressbarFadeInTutorial(Action callback, float delay) {
  OnProgressbarChanged(1);
  FadeDial(1, 0, false);
  // The dial is already full and visible by now; only the callback waits. A delay of 0.3 calls it
  // after 0.5 seconds.
  CallAfter(delay + kFadeTime, [callback = std::move(callback)] {
    if (callback) callback();
  });
}

void StateGame::RevealDial() {
  KillTweens(imageProgressbar);
  FadeDial(1, 0);
  // The image has an alpha of its own beside the group's, and DemonstrateProgressbar blinks it.
  // Both are brought back to 1, in case a blink was cut short.
  Fade(imageProgressbar, 1, kFadeTime);
}

void StateGame::DoAnimFillInProgressbar(Action callback) {
  // The time shrinks with the part to fill, so the speed stays the same: from 0.25 it takes 0.75 *
  // 0.3 = 0.225 seconds.
  TurnDial(1, (1 - imageProgressbar->fillAmount) * kFullRefillTime).OnComplete(std::move(callback));
}

void StateGame::PlayAnimationGlowingProgressbar() {
  imageProgressbar->flashColor = kColorUsingBooster;
  Flash(imageProgressbar, 0.5f, kFlashTime).Loops(2, Loop::Yoyo).OnComplete([this] {
    imageProgressbar->SetColor(Constant::WHITE_COLOR);
  });
  GPoolManager::I()
      .Spawn(view_->dial.burst)
      ->SetPosition(view_->dial.imageClock->node().Position());
  AudioManager::PlayEffect("ZMoveToHolder");
  // Runs alongside the flash and the burst; FinishRefill follows as soon as the dial is full.
  DoAnimFillInProgressbar([this] { FinishRefill(); });
}

void StateGame::FinishRefill() {
  const Handle<Image> glow = view_->dial.imgFreezedProgressbar;
  KillTweens(glow);
  glow->SetColor(Constant::TRANSPARENT_COLOR);
  // Two loops of 0.15 seconds take the glow up to 1 and back to 0, and only then is it switched
  // off.
  Fade(glow, 1, kFlashTime).Loops(2, Loop::Yoyo).OnComplete([glow] { glow->SetActive(false); });

  GameManager& session = GameManager::I();
  // A refill without a booster in use, as after FlyClockToDial, or one that ends during a pause,
  // leaves the flag alone.
  if (session.IsUsingClock() && !session.isPausing) session.isUsingBooster = true;
  InGameNotification::ShowIfPending();
}

Routine StateGame::DemonstrateProgressbar(Action callback) {
  co_await Seconds(0.5f);
  for (int blink = 0; blink < 3; ++blink) {
    // Each blink goes out and back in 0.2 seconds, so the image is visible again before the dial
    // runs down.
    co_await Fade(imageProgressbar, 0, 0.1f).Loops(2, Loop::Yoyo);
    co_await Seconds(0.05f);
  }
  co_await TurnDial(0, 1);
  HideTextTutorial();
  AudioManager::PlayEffect("ding");
  RunOnce(callback);
}

Routine StateGame::HideProgressbarGlow() {
  // Waits for the glow's own tween, so that hiding it doesn't cut the fade short.
  co_await Until([this] { return !IsTweening(view_->dial.imgProgressbarGlow); });
  view_->dial.imgProgressbarGlow->SetActive(false);
}

}  // namespace tessory
