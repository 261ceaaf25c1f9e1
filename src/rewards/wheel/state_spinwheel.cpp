// The panel. state_spinwheel_spin.cpp has the spins and the gifts.
#include "rewards/wheel/state_spinwheel.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/chest.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/wheel/prize.h"
#include "rewards/wheel/spin_wheel.h"
#include "rewards/wheel/spin_wheel_arrow.h"
#include "rewards/wheel/spinwheel_time_verify.h"
#include "rewards/wheel/spinwheel_view.h"
#include "rewards/wheel/wheel_flourishes.h"
#include "screens/state_manager.h"
#include "screens/widgets/button_watch_rewarded_video.h"
#include "screens/widgets/panel_coin.h"
#include "screens/widgets/panel_slide.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/game_event_log.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

constexpr float TIME_INTERVAL = 0.5f;
constexpr float kSlideSeconds = Constant::ANIMATION_DURATION;
constexpr Color colorActive = Color::Hex(0x03475B);
constexpr Color colorDisable = Color::Hex(0x403E3B);

}  // namespace

// The base is initialised before the members, so it reads view.frame before the view is moved
// from.
StateSpinwheel::StateSpinwheel(SpinwheelView view, SpinWheelDatas datas)
    : SceneSingleton(view.frame),
      view_(std::make_unique<SpinwheelView>(std::move(view))),
      datas_(std::make_unique<SpinWheelDatas>(std::move(datas))) {}

// Defined here because the header only declares the types that the two unique_ptr members own, and
// deleting them needs the full definitions.
StateSpinwheel::~StateSpinwheel() = default;

void StateSpinwheel::Awake() {
  GameState::Awake();
  // Pays a prize that an earlier run stored but did not live to hand over. The table is in place
  // by now, since the constructor took it.
  PayPrizeDue();
  SpinwheelTimeVerify::UpdateTimeToNextSpin();
  view_->buttonVideoSpin->button()->OnClick("StateSpinwheel.OnSpinVideoClicked",
                                            [this] { OnSpinVideoClicked(); });
  view_->btnSpinCoin->OnClick("StateSpinwheel.OnSpinCoinClicked", [this] { OnSpinCoinClicked(); });
  view_->btnClose->OnClick("StateSpinwheel.OnCloseClicked", [this] { OnCloseClicked(); });
  // The index is captured by value, so each chest reports its own.
  for (size_t i = 0; i < WheelGifts::kCount; ++i) {
    view_->track.chests[i]->button().OnClick("StateSpinwheel.OnGiftClicked",
                                             [this, i] { OnGiftClicked(i); });
  }
}

// Adds up fixed steps and works once per half second. The countdown moves before the signal, so
// listeners read a fresh time, and it goes on while the canvas is hidden. The buttons are left
// alone then and during a spin.
void StateSpinwheel::UpdateMe() {
  if (!canUpdate) return;
  timer_ += Constant::FIXED_DELTA_TIME;
  if (timer_ < TIME_INTERVAL) return;
  timer_ = 0;
  SpinwheelTimeVerify::Update();
  onUpdateTimer.Emit();
  if (canvas().IsEnabled() && !isSpinning_) UpdateSpinButtons();
}

void StateSpinwheel::OnEnter(bool isAnim) {
  canUpdate = true;
  canvas().SetEnabled(true);
  PostEvent(EventID::OnStateChanged, State::SpinWheel);
  if (isAnim) PlayAnimIn();
}

void StateSpinwheel::OnExit(bool isAnim) {
  if (isAnim) PlayAnimOut();
}

void StateSpinwheel::PlayAnimIn() {
  // Tests and sets the flag in one step, so a request made while the panel is sliding is dropped
  // and two slides never fight over its position.
  if (!std::exchange(IsPanelMoving, true)) StartRoutine(ShowSpinWheel());
}

void StateSpinwheel::PlayAnimOut() {
  if (!std::exchange(IsPanelMoving, true)) StartRoutine(HideSpinWheel());
}

Routine StateSpinwheel::ShowSpinWheel() {
  ShowPrice();
  view_->track.UpdateAllUIInProgressbar();
  GameEventLog::TrackShowSpinWheel();
  onShowPanel.Emit();
  view_->panelCoin->SetActiveOverrideSorting(false);
  view_->panelCoin->UpdateText();
  view_->panelCoin->FadePanel(1, kSlideSeconds);
  SpinwheelTimeVerify::UpdateTimeToNextSpin();
  // Row 0 goes to segment 0, the arrangement that paying by segment index relies on.
  UpdatePrizes(0, false);
  view_->spinwheel->ResetRotatetion();
  view_->flourishes->SetActiveParticleSystem(true);
  HideBottom();
  // HideBottom only begins a fade, so the alpha is also set to zero, or buttons left from the last
  // visit could show as the panel comes in.
  view_->bottomUI->alpha = 0;
  view_->track.group->alpha = 0;
  SetControlsEnabled(false);
  isSpinning_ = false;
  // Runs beside the slide, so the wheel gathers speed while the panel arrives. The handle is kept
  // because closing has to stop it.
  idling_ = StartRoutine(StartIdling(0));

  const PanelSlide slide{panel(), view_->overlay};
  co_await slide.In();
  // Cleared ahead of the callback, so that a callback that moves the panel again is not turned
  // away.
  IsPanelMoving = false;
  CallCallbackAfterIn();
  co_await Fade(view_->track.group, 1, 0.2f);
  SetControlsEnabled(true);
}

Routine StateSpinwheel::HideSpinWheel() {
  // Must stop before the buttons are hidden, or the routine could fade them in again on a closing
  // panel.
  idling_.Stop();
  view_->spinwheel->StopAllRotateAnim();
  HideBottom();
  SetControlsEnabled(false);
  // Not awaited, so the bar fades while the panel slides.
  Fade(view_->track.group, 0, 0.2f);
  view_->panelCoin->FadePanel(0, kSlideSeconds);
  onClosePanel.Emit();

  const PanelSlide slide{panel(), view_->overlay};
  co_await slide.Out(Constant::HIDE_YPOSITION);
  IsPanelMoving = false;
  // The gift track, pointer and glitter are put back after the slide, when the player no longer
  // sees the change.
  view_->track.UpdateUIGift(0);
  view_->track.HighlightChest(0);
  view_->spinwheel->parts().arrow->Sleep();
  view_->flourishes->SetActiveParticleSystem(false);
  view_->panelCoin->SetActiveOverrideSorting(false);
  canvas().SetEnabled(false);
  // Lowers the shield that a paid spin raised, for the case where the screen closes and no new
  // idling does it.
  StateManager::I().DisableShield();
  DailyGoals::ShowPanelIfRequested();
  CallCallbackAfterOut();
}

void StateSpinwheel::SetControlsEnabled(bool enabled) {
  view_->closeGroup->interactable = enabled;
  view_->track.group->blocksRaycasts = enabled;
}

// Reads the price once per showing. The label, the balance check and the charge all use this
// stored number, so a remote change while the panel is open cannot make them differ.
void StateSpinwheel::ShowPrice() {
  COIN_TO_USE = FirebaseRemoteConfigMgr::Values().stopSpinPrice;
  view_->txtCoinToUse->SetText("<size=110%><sprite index=1><size=90.1%>" +
                               std::to_string(COIN_TO_USE));
  // Three digits need room: a price of 99 is set at 34 beside labels at 31.54, and a price of 100
  // at 31 beside 28.54.
  const bool isLong = COIN_TO_USE >= 100;
  view_->txtCoinToUse->SetFontSize(isLong ? 31 : 34);
  for (const Handle<Text>& label : {view_->txtStop, view_->buttonVideoSpin->button().label}) {
    label->SetFontSize(isLong ? 28.54f : 31.54f);
  }
}

void StateSpinwheel::UpdatePrizes(size_t itemIndex, bool isAnim) {
  if (isAnim) AudioManager::PlayEffect("Matching5");
  const auto& prizes = view_->spinwheel->parts().prizes;
  // Segment i shows row itemIndex + i, wrapping at the end: with itemIndex 3 and eight prizes,
  // segment 6 shows row 1. The table needs at least as many rows as there are prizes. When
  // animated, each segment starts 0.05 seconds after the one before, the last at 0.35.
  for (size_t i = 0; i < prizes.size(); ++i) {
    prizes[i]->Init(datas_->spinwheelDatas[(itemIndex + i) % prizes.size()], isAnim,
                    0.05f * static_cast<float>(i));
  }
}

void StateSpinwheel::UpdateSpinButtons() {
  view_->buttonVideoSpin->SetActiveButtonWatchReward(AdsManager::I().IsRewardAvailable() &&
                                                     AdsManager::HasInternet());
  SetActiveButtonUseCoin(GameData::GetCoin() >= COIN_TO_USE);
}

void StateSpinwheel::SetActiveButtonUseCoin(bool active) {
  view_->btnSpinCoin->SetInteractable(active);
  view_->txtCoinToUse->SetColor(active ? colorActive : colorDisable);
  view_->txtStop->SetColor(active ? colorActive : colorDisable);
}

// Brings the wheel back to its waiting state after the delay. The buttons take touches once they
// have faded in fully, and the shield comes down last, so a new spin cannot be paid for before the
// wheel is up to speed.
Routine StateSpinwheel::StartIdling(float delay) {
  if (delay > 0) co_await Seconds(delay);
  co_await view_->spinwheel->IncreaseSpeed();
  co_await Fade(view_->bottomUI, 1, 0.3f).Delay(0.3f);
  view_->bottomUI->blocksRaycasts = true;
  StateManager::I().DisableShield();
}

void StateSpinwheel::HideBottom() {
  // Touches stop at once, before the fade has run.
  view_->bottomUI->blocksRaycasts = false;
  // Ends a fade in that is still running or waiting, which would otherwise work against the fade
  // out.
  KillTweens(view_->bottomUI);
  Fade(view_->bottomUI, 0, 0.3f);
}

void StateSpinwheel::OnCloseClicked() {
  if (IsBusy() || IsPanelMoving) return;
  // Leaving ahead of the screen's own closing must not skip the rest.
  if (closing_.IsRunning()) SpinwheelTimeVerify::OnSpin();
  // Without this the waiting routine would wake later and close the screen a second time.
  closing_.Stop();
  Close();
}

// Any location other than "play" leads home. On the way back to a game the countdown is switched
// off, and the next OnEnter switches it on again.
void StateSpinwheel::Close() {
  if (open_location != "play") return StateManager::I().LoadNextStateInstant("Home");
  GameManager::I().SetState(State::Playing);
  canUpdate = false;
  StateManager::I().LoadNextState("Game");
}

void AddSpinWheel(Node& scene) {
  Node& node = scene.AddChild("SpinWheel");
  node.Add<StateSpinwheel>(BuildSpinwheelView(node), SpinWheelDatas::Load());
}

}  // namespace tessory
