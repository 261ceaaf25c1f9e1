/*
 * Presents one of two boosters on a card, unlocks it and leads the player to its free use. OnEnter
 * fills the card; the OK tap then flies a copy of the icon to the bar while the card slides out,
 * and LandInBar unlocks the booster and points a hand at it. CloseSoon later switches to "Game",
 * and the overlay's fade out ends in OnOverlayGone, which hands the board back. These steps read
 * boosterType again, so it must be set before the screen opens and stay unchanged until the screen
 * has gone.
 */
#include "session/boosters/state_tip.h"

#include "board/board.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "screens/state_manager.h"
#include "screens/widgets/panel_slide.h"
#include "screens/widgets/sunburst.h"
#include "session/boosters/booster_item.h"
#include "session/boosters/booster_look.h"
#include "session/boosters/panel_booster_refill_time.h"
#include "session/boosters/panel_booster_saw.h"
#include "session/boosters/panel_new_block_appear.h"
#include "session/boosters/tip_view.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"
#include "session/tutorial/hand_tutorial.h"

namespace tessory {
namespace {

using Constant::ANIMATION_DURATION;

// The views do not own their text, so what they point at must live as long as the constants below.
struct Tip {
  std::string_view name, description;
  float fontSize;
  std::string_view unlockKey;
};

constexpr Tip kClockTip{"CLOCK", "Fill-up the timer", 33.1f,
                        GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME};
constexpr Tip kSawTip{"SAW", Constant::STR_BOOSTER_REMOVE_ALL_CONNECTOR, 28.7f,
                      GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS};
constexpr int kFlightSamples = 40;

}  // namespace

StateTip::StateTip(const TipView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<TipView>(view)) {}

// Defined here because the header only declares TipView, and unique_ptr needs the whole type to
// delete it.
StateTip::~StateTip() = default;

void StateTip::Awake() {
  GameState::Awake();
  view_->ok->OnClick("StateTip.OnOkClicked", [this] { OnOkClicked(); });
}

// LandInBar raises this button and OnOverlayGone lowers it, each looking it up anew, so a changed
// boosterType in between would leave the first one raised.
BoosterItem& StateTip::BarButton() const {
  return *StateGame::I().boosters[IsClock() ? StateGame::kClockSlot : StateGame::kSawSlot];
}

void StateTip::OnEnter(bool isAnim) {
  GameData::Flags().useFreeBooster = boosterType;
  if (!IsClock()) GameData::SetWillOpenTutorialBooster(false);
  ShowBooster();
  canPlaySound = false;
  // While the state is Tip, GameManager::UpdateMe neither counts playing time nor advances the
  // board.
  GameManager::I().SetState(State::Tip);
  callbackAfterIn = nullptr;
  GameState::OnEnter(isAnim);
}

void StateTip::ShowBooster() {
  const Tip& tip = IsClock() ? kClockTip : kSawTip;
  GameData::SetUnlockedBooster(tip.unlockKey);
  view_->txtBoosterName->SetText(tip.name);
  view_->txtBoosterDesc->SetText(tip.description);
  view_->txtBoosterDesc->SetFontSize(tip.fontSize);
  // Undoes the lock that OnOkClicked left from an earlier showing.
  view_->card->interactable = true;

  KeepTurningSlowly(view_->rtLight);
  view_->picture->SetSprite(IconOf(boosterType));
  view_->picture->SetActive(true);
  // The scale goes back to 1 first, since the last showing stopped the pulse wherever it was
  // between 1 and 0.9.
  Scale(view_->picture->node().SetLocalScale(1), 0.9f, 1.5f).Loops(kForever, Loop::Yoyo);
  IsClock() ? view_->clockDemo->PlayAnimation(ANIMATION_DURATION)
            : view_->sawDemo->PlayAnimation(ANIMATION_DURATION);
}

void StateTip::PlayAnimIn() {
  GameData::Flags().isFlashingProgressbar = false;
  PanelSlide{panel(), view_->imgOverlay}.In().OnComplete([this] { CallCallbackAfterIn(); });
}

// Runs at the OK tap and again as the screen closes. The pulse and the light loop without end, so
// they are killed here, once the card has arrived out of sight.
void StateTip::SlideCardOut() {
  PanelSlide{panel()}.Out(Constant::HIDE_YPOSITION3).OnComplete([this] {
    KillTweens(view_->picture->node());
    KillTweens(view_->rtLight);
    view_->clockDemo->StopAnimation();
    view_->sawDemo->StopAnimation();
    CallCallbackAfterOut();
  });
}

void StateTip::OnOkClicked() {
  view_->card->interactable = false;
  PlayAnimationUnlockBooster();
}

void StateTip::PlayAnimationUnlockBooster() {
  Node& picture = view_->picture->node();
  // Stopping the pulse first freezes the picture's scale, which the clone then copies, so the icon
  // does not jump as one replaces the other.
  KillTweens(picture);
  picture.SetActive(false);
  view_->clone->SetSprite(IconOf(boosterType));
  Node& clone = view_->clone->node();
  clone.SetPosition(picture.Position()).SetLocalScale(picture.LocalScale()).SetActive(true);

  const Vec2 target = BarButton().ImgIcon().node().Position();
  // Shrinking ends at 0.5 s, before the flight's 0.8 s are over, so the icon reaches the bar at
  // its final size.
  Scale(clone, 0.4f, 0.5f);
  MovePath(clone, {view_->rtMiddlePoint->Position(), target}, 0.8f, kFlightSamples)
      .Ease(Ease::InQuad)
      .OnComplete([this, target] { LandInBar(target); });
  SlideCardOut();
}

void StateTip::LandInBar(Vec2 target) {
  if (!IsClock()) LiftJoinedBlocks();
  BarButton().SetEnableOverrideSorting(true);
  view_->clone->SetActive(false);
  view_->handTutorial->ShowHand(target);
  StateGame::I().UnlockBooster(boosterType);
  AudioManager::PlayEffect("ZMoveToHolder");
  view_->landing->node().SetPosition(target);
  view_->landing->Play();
}

void StateTip::CloseSoon() {
  // Further taps while the wait is running do not start a second one.
  if (!closing_.IsRunning()) closing_ = StartRoutine(Close());
}

Routine StateTip::Close() {
  co_await Seconds(1);
  StateManager& screens = StateManager::I();
  co_await Until([&] { return !screens.IsBusy(); });
  // Another screen may have opened during the wait; then this one must not force "Game" over it.
  if (screens.GetCurrentGameState() == this) screens.LoadNextStateInstant("Game");
}

void StateTip::PlayAnimOut() {
  view_->handTutorial->HideHand();
  // For the saw the fade starts 0.3 s later, and so the hand-over in OnOverlayGone comes later
  // too.
  Fade(view_->imgOverlay, 0, ANIMATION_DURATION)
      .Ease(Ease::InBack)
      .Delay(IsClock() ? 0 : 0.3f)
      .OnComplete([this] { OnOverlayGone(); });
  SlideCardOut();
}

void StateTip::OnOverlayGone() {
  BarButton().SetEnableOverrideSorting(false);
  canvas().SetEnabled(false);
  // A booster at work lowers them at its end.
  if (GameManager::I().state() != State::UseBooster) LowerAllBlocks();
  // The tap came while the booster could not be used, so no use will hand the game back.
  if (GameManager::I().state() == State::Tip) PostEvent(EventID::OnStateChanged, State::Playing);
  Board& board = Board::I();
  if (IsClock()) board.IsReachTop() ? board.ResetProgressbar() : board.CheckToPushNewRow();
  if (callbackAfterClose) StartRoutine(Finish());
}

Routine StateTip::Finish() {
  // A free use under way keeps the state at UseBooster, so the callback waits until play has
  // resumed and no screen change is running.
  co_await Until(
      [] { return GameManager::I().state() == State::Playing && !StateManager::I().IsBusy(); });
  RunOnce(callbackAfterClose);
}

void AddStateTip(Node& scene) {
  Node& node = scene.AddChild("Tip");
  node.Add<StateTip>(BuildTipView(node));
}

}  // namespace tessory
