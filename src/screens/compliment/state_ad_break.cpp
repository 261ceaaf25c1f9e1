/*
 * Slides a notice in, leaves it up for a moment, then asks for an interstitial and goes back to
 * the game. OnEnter queues ShowAd as the entry action, so the reading time starts when the slide
 * has ended. ShowAd queues OnLeft as the exit action before it asks for the ad, because the ad's
 * action is what loads "Game".
 */
#include "screens/compliment/state_ad_break.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "screens/ad_offers.h"
#include "screens/compliment/notice_views.h"
#include "screens/panel_background_state.h"
#include "screens/state_manager.h"
#include "services/analytics/game_event_log.h"

namespace tessory {
namespace {

constexpr float kSlideDelay = 0.2f;
constexpr float kReadingSeconds = 0.7f;

}  // namespace

StateAdBreak::StateAdBreak(const AdBreakView& view)
    : SceneSingleton(view.frame), stars_(view.stars) {}

void StateAdBreak::OnEnter(bool isAnim) {
  stars_->SetActive(true);
  PostEvent(EventID::OnStateChanged, State::AdBreak);
  GameEventLog::LogBeginAdBreak();
  PostEvent(EventID::OnStateGameAnimOut, 0);
  canvas().SetEnabled(true);
  GameState::OnEnter(isAnim);
  callbackAfterIn = [this] { StartRoutine(ShowAd()); };
  AudioManager::PlayEffect("ad_break");
}

void StateAdBreak::PlayAnimIn() {
  if (background()->Type() == AnimationType::FADE) {
    Fade(background()->ImgOverlay(), Constant::BACKGROUND_ALPHA, Constant::ANIMATION_DURATION)
        .Ease(Ease::OutBack);
  }
  // The slide starts 0.2 s after the fade and also lasts 0.2 s longer, so the entry action runs
  // 0.4 s after a fading backdrop is done.
  MoveAnchoredY(panel(), 0, Constant::ANIMATION_DURATION + kSlideDelay)
      .Ease(Ease::OutBack)
      .Delay(kSlideDelay)
      .OnComplete([this] { CallCallbackAfterIn(); });
}

Routine StateAdBreak::ShowAd() {
  co_await RealSeconds(kReadingSeconds);
  callbackAfterOut = [this] { OnLeft(); };
  const auto leave = [](bool) {
    StateManager::I().LoadNextState("Game");
    PostEvent(EventID::OnStateGameAnimIn, 0);
  };
  OfferInterstitial("AdBreak", leave, false);
}

void StateAdBreak::OnLeft() {
  PostEvent(EventID::OnStateChanged, State::Playing);
  RunOnce(callbackAfterAdbreak);
  GameEventLog::LogEndAdBreak();
  stars_->SetActive(false);
  canvas().SetEnabled(false);
}

}  // namespace tessory
