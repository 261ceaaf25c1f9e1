/*
 * Alternates an offer's button between a hidden and a visible period, both worked out from saved
 * moments instead of being counted down. UpdateMe looks at them about twice a second while
 * runUpdate is set: it refreshes or ends a visible period, and once a hidden one has run out it
 * calls OnDue at each tick until Show is called. Show and Hide change period; the two
 * PlayAnimation methods for the bar only move the scale.
 */
#include "rewards/countdown/countdown_button.h"

#include "cosmetics/packages/packages.h"
#include "engine/text/text.h"
#include "engine/timing/time.h"
#include "engine/ui/button.h"
#include "foundation/record/game_data.h"
#include "foundation/util/utilities.h"
#include "screens/canvas_fake_background.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr float UPDATE_EVERY_X_SECONDS = 0.5f;
constexpr float kScaleSeconds = 0.25f;

}  // namespace

CountdownButton::CountdownButton(CountdownButtonView view, std::string handlerName)
    : view_(std::move(view)), handlerName_(std::move(handlerName)) {}

void CountdownButton::Awake() {
  OverridableBehaviour::Awake();
  view_.button->OnClick(handlerName_, [this] { OnButtonClicked(); });
  // Touches are let through only when the show tween has completed, so a button still at scale
  // zero takes none.
  view_.group->blocksRaycasts = false;
  ResetHideTime();
}

void CountdownButton::UpdateMe() {
  if (!runUpdate) return;
  timer_ += Time::Delta();
  if (timer_ < UPDATE_EVERY_X_SECONDS) return;
  timer_ = 0;
  // Ends only below zero, so a tick at exactly 0 still shows the time.
  if (IsShowing()) return SecondsLeft() < 0 ? Hide() : ShowTimeLeft();
  if (IsDue()) OnDue();
}

void CountdownButton::Show() {
  // The icon's motion loops forever, so a repeated Show must end the old loop before it starts
  // another.
  StopAnimation();
  PlayAnimation();
  lastTimeShow_ = Now();
  countdownForXSeconds_ = true;
  duringHideTime_ = false;
  PlayAnimationShow();
}

void CountdownButton::Hide() {
  StopAnimation();
  view_.group->blocksRaycasts = false;
  EndVisiblePeriod();
  ResetHideTime();
  PlayAnimationHide();
}

void CountdownButton::ResetHideTime() {
  timeWillShow_ = Now() + TimeSpan::FromSeconds(TimeHide());
  duringHideTime_ = true;
}

void CountdownButton::PlayAnimationShow() {
  // The bar's return must not bring out a button in its hidden period, nor one whose time ran out
  // while the bar was away; the next tick hides the latter.
  if (IsHiding() || SecondsLeft() < 0) return;
  ShowTimeLeft();
  if (showTween_.IsPlaying()) return;
  // Both tweens drive the same scale, so the opposite one has to go first.
  hideTween_.Kill();
  showTween_ =
      Scale(view_.rectMain, view_.shownScale, kScaleSeconds).Ease(Ease::OutBack).OnComplete([this] {
        view_.group->blocksRaycasts = true;
      });
}

void CountdownButton::PlayAnimationHide() {
  if (hideTween_.IsPlaying()) return;
  showTween_.Kill();
  hideTween_ = Scale(view_.rectMain, 0, kScaleSeconds).Ease(Ease::InBack);
}

bool CountdownButton::CanLeaveGame() {
  if (Packages::I().willOpenPackageBlock) return false;
  if (GameData::Flags().isPlayingAnimBestScore || !GameData::IsFinishTutorial()) return false;
  if (StateGame::IsBlockInHand()) return false;
  const GameManager& session = GameManager::I();
  // Of the boosters in use, only FreezeTime holds the offer back.
  return session.state() != State::UseBooster || session.usingBooster != BoosterType::FreezeTime;
}

// Whoever calls this must enable the game's canvas again afterwards.
void CountdownButton::CoverGame() {
  CanvasFakeBackground::I().SetActiveCanvas(true);
  StateGame::I().canvas().SetEnabled(false);
}

float CountdownButton::SecondsLeft() const {
  // With a visible period of 30 seconds begun 12.5 seconds ago, 17.5 are left.
  return static_cast<float>(TimeShow() - (Now() - lastTimeShow_).TotalSeconds());
}

void CountdownButton::ShowTimeLeft() {
  view_.txtTime->SetText(Utilities::GetFormattedTime(SecondsLeft()));
}

void CountdownButton::StopAnimation() {
  // A killed tween leaves the icon wherever it was, so its scale and angle are put back.
  KillTweens(rectIcon());
  rectIcon().SetLocalScale(1).SetLocalAngle(0);
}

}  // namespace tessory
