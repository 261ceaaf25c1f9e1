/*
 * Runs the continue offer from its opening to either a revived game or the end screen. OnEnter
 * prepares the offer with the whole heart, and OnShown, set as the callback after the entry,
 * breaks the heart and lets the player refuse. Paying with coins and paying with a video meet in
 * CallBackContinue, which counts the continue and leaves the board's revival to the callback after
 * the exit. A refusal goes through ShowGameOver. What is offered follows from ContinueCount in
 * GameManager.
 */
#include "session/game_over/state_continue.h"

#include "art/game_over.h"
#include "board/board.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/animator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/presentation/effect_use_coin.h"
#include "screens/ad_offers.h"
#include "screens/shop/shop_visit.h"
#include "screens/state_manager.h"
#include "screens/widgets/button_watch_rewarded_video.h"
#include "screens/widgets/panel_coin.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/game_event_log.h"
#include "services/analytics/tracking_manager.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_manager.h"
#include "session/game_over/continue_view.h"

namespace tessory {

StateContinue::StateContinue(const ContinueView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<ContinueView>(view)) {}

// Defined here because unique_ptr needs the complete ContinueView to delete it.
StateContinue::~StateContinue() = default;

void StateContinue::InitFirebaseConfig() {
  // Parsed on first need and then kept, so a later change to CONTINUE_CONFIGS is not picked up.
  if (!continueConfigs_) continueConfigs_.emplace(Constant::Live().CONTINUE_CONFIGS);
}

bool StateContinue::CanContinue(int continueCount) {
  // The question may come before the screen has ever been entered.
  InitFirebaseConfig();
  return continueConfigs_->CanContinue(continueCount);
}

// Needs the ladder to be loaded, which OnEnter does before it calls UpdateUI.
ContinueEntry StateContinue::CurrentEntry() const {
  return continueConfigs_->EntryFor(GameManager::I().ContinueCount);
}

void StateContinue::Awake() {
  GameState::Awake();
  const ContinueView& view = *view_;
  view.btnContinue.button->OnClick("StateContinue.OnPlayOnClicked", [this] { OnPlayOnClicked(); });
  view.btnContinueUseCoin.button->OnClick("StateContinue.OnContinueByCoinClicked",
                                          [this] { OnContinueByCoinClicked(); });
  view.btnGetCoin->button()->OnClick("StateContinue.OnGetCoinClicked",
                                     [this] { OnGetCoinClicked(); });
  view.noThanks->OnClick("StateContinue.OnNothanksClicked", [this] { OnNothanksClicked(); });
  view.panelCoin->Plus()->OnClick("StateContinue.OnShopClicked", [this] { OnShopClicked(); });
}

void StateContinue::OnEnter(bool isAnim) {
  isInstantShow_ = false;
  InitFirebaseConfig();
  view_->panelCoin->UpdateText();
  SetActiveOverrideSorting(true);
  InGameNotification::I().CancelShowNoti();
  canPlaySound = true;
  PostEvent(EventID::OnStateChanged, State::Continue);
  UpdateUI();

  view_->buttonNoThank->blocksRaycasts = false;
  for (Node* node : {&view_->buttonNoThank->node(), &view_->panelCoin->node()}) {
    // OnExit shrinks both nodes to 0. Without this a new entry could find them still shrinking, or
    // too small to see.
    KillTweens(*node);
    node->SetLocalScale(1);
  }
  view_->panelCoin->FadePanel(0, 0, false);
  UpdateUIHeart(1);
  view_->heartAnim->Play("whole");
  PostEvent(EventID::OnStateGameAnimOut, 0);
  // Set before the base class begins the entry, so that it is in place when the entry ends.
  callbackAfterIn = [this] { OnShown(); };
  GameState::OnEnter(isAnim);
}

void StateContinue::UpdateUI() {
  const ContinueView& view = *view_;
  const ContinueEntry entry = CurrentEntry();
  const bool video = entry.AllowsVideo();

  view.btnGetCoin->button().label->SetText("<size=100%>+" +
                                           std::to_string(Constant::Live().REWARD_COIN) +
                                           " <size=100%><sprite index=1>");
  // Without a video the main button itself asks for coins, so this one offers a way to earn them.
  view.btnGetCoin->SetActive(!video);
  view.btnGetCoin->SetUpPolling(!video);

  view.btnContinue.UpdateUIState(video ? ButtonContinueState::Video : ButtonContinueState::Coin);
  // Has to follow UpdateUIState, which makes the button pressable. A coin button stays so even
  // when the player has too few coins, as the press then leads to the shop.
  view.btnContinue.button->SetInteractable(!video || AdsManager::I().IsRewardAvailable());
  view.btnContinue.SetTextCoinToUse(entry.coins);
  // An entry of "1|30" offers both ways to pay, "1|0" only the video. For "0|300" the main button
  // already carries the price.
  view.btnContinueUseCoin.button->SetActive(video && entry.coins != 0);
  view.btnContinueUseCoin.UpdateUIState(ButtonContinueState::Coin);
  view.btnContinueUseCoin.SetTextCoinToUse(entry.coins);
}

void StateContinue::OnShown() {
  GameData::Flags().isRunningEffectGameover = false;
  view_->panelCoin->FadePanel(1, 0, false);
  view_->buttonNoThank->blocksRaycasts = true;
  // The emptied heart lies ready beneath the halves before they open.
  UpdateUIHeart(0);
  // Read and cleared in one step, so that the mark counts for one showing. An instant showing
  // takes the broken pose without shards, twinkle or shine.
  const bool isInstant = std::exchange(isInstantShow_, false);
  view_->heartAnim->Play(isInstant ? "broken" : "break");
  if (isInstant) return;
  view_->particleHeartExplosion->Play();
  view_->particleTwinkle->Play();
  view_->shiny->shine = 0;
  Shine(view_->shiny, 1, 0.7f);
}

void StateContinue::UpdateUIHeart(int heartRemaining) {
  view_->heart->SetSprite(heartRemaining > 0 ? art::game_over::heart_whole
                                             : art::game_over::heart_empty);
}

void StateContinue::SetActiveOverrideSorting(bool isActive) {
  view_->panelCoin->SetActiveOverrideSorting(isActive);
}

void StateContinue::UpdateMe() {
  const ButtonContinue& main = view_->btnContinue;
  // A coin button must not be greyed for want of a video, and a hidden screen needs no checks.
  if (!canvas().IsEnabled() || main.CurrentState() != ButtonContinueState::Video) return;
  timer_.Update();
  if (!timer_.IsReachLimitTime()) return;
  timer_.Reset();
  main.button->SetInteractable(AdsManager::I().IsRewardAvailable());
}

void StateContinue::OnExit(bool isAnim) {
  GameState::OnExit(isAnim);
  view_->btnGetCoin->SetUpPolling(false);
  view_->particleTwinkle->Stop();
  view_->buttonNoThank->blocksRaycasts = false;
  for (Node* node : {&view_->buttonNoThank->node(), &view_->panelCoin->node()}) {
    Scale(*node, 0, 0.25f).Delay(0.15f).Ease(Ease::InBack);
  }
}

void StateContinue::PlayAnimIn() { SlideIn(); }

void StateContinue::PlayAnimOut() {
  // The canvas goes off only after the slide, which also ends the checks in UpdateMe.
  SlideOut([this] { canvas().SetEnabled(false); });
}

void StateContinue::InstantEnter() {
  // Set first, as OnShown reads it to choose the pose.
  isInstantShow_ = true;
  ShowAtOnce();
}

void StateContinue::OnPlayOnClicked() {
  // Drops a video payment that is still waiting, so that a second press cannot lead to two.
  StopAllRoutines();
  StateManager::I().EnableShield();
  const bool video = CurrentEntry().AllowsVideo();
  GameEventLog::LogPressButton(video ? "continue_watch_video" : "continue_use_coin");
  if (!video) return PayWithCoins(view_->btnContinue);
  StartRoutine(PayWithVideo());
}

void StateContinue::OnContinueByCoinClicked() {
  StopAllRoutines();
  StateManager::I().EnableShield();
  PayWithCoins(view_->btnContinueUseCoin);
}

void StateContinue::PayWithCoins(const ButtonContinue& button) {
  const int price = CurrentEntry().coins;
  // A balance equal to the price is enough: 30 coins pay a price of 30 and leave 0.
  if (GameData::GetCoin() < price) return OnShopClicked();
  GameEventLog::TrackContinueUseCoin();
  GameManager::I().KeepContinuedGame();
  GameData::AddCoin(-price);
  view_->panelCoin->UpdateText();
  GameManager::I().UpdateCoinValue(GameData::GetCoin(), true);
  // The coins are already deducted here. The flight ends on the first character of the price, its
  // coin sprite, and only then does the game go on.
  EffectUseCoin::I().PlayAnimationUseCoin(
      view_->panelCoin->RtCoin().Position(), button.txtCoinToUse->CharacterPosition(0),
      button.txtCoinToUse->node(), [this] { CallBackContinue(); });
}

Routine StateContinue::PayWithVideo() {
  co_await Seconds(0.4f);
  // Lets the shards finish, so that the video does not cut into the burst.
  co_await Until([this] { return !view_->particleHeartExplosion->IsPlaying(); });
  TrackingManager::I().TrackAdsClick(AdsType::RewardedVideo);
  if (AdsManager::I().IsRewardAvailable()) GameEventLog::TrackWatchRV("rv_btn_play_continue");
  OfferVideo(
      "revive_video",
      [this] {
        GameManager::I().KeepContinuedGame();
        // Goes on directly, as there is no flight of coins to wait for.
        CallBackContinue();
      },
      [] { StateManager::I().DisableShield(); });
}

// Only earns coins: ContinueCount stays as it is, and the player still has to press a continue
// button.
void StateContinue::OnGetCoinClicked() {
  OfferVideo("continue_get_coin",
             [this] { PayVideoCoins(view_->btnGetCoin->node().Position(), *view_->panelCoin); });
}

void StateContinue::OnShopClicked() { OpenShop("continue"); }

void StateContinue::CallBackContinue() {
  TrackingManager::I().TrackEvent("CONTINUE_SUCCESS");
  StateManager& screens = StateManager::I();
  screens.ResetAdBreakTime();
  screens.ResetIntersTime();
  GameData::Flags().isRunningEffectContinue = true;
  // From here CurrentEntry gives the next price. With "1|30,0|300" the first continue offers a
  // video or 30 coins, the second and later ones cost 300 coins. The price just paid had to be
  // read before this.
  ++GameManager::I().ContinueCount;
  // Set before the screen change is asked for. The board plays its revival and removes blocks only
  // after this screen has left, where the player can see it.
  callbackAfterOut = [] {
    PostEvent(EventID::OnStateChanged, State::Playing);
    GameData::Flags().isRunningEffectContinue = true;
    PostEvent(EventID::OnStateGameAnimIn, 0);
    Board::I().DoAnimContinue();
    Board::I().ResetProgressbar();
    Board::I().RemoveBlock();
  };
  screens.LoadNextState("Game");
}

void StateContinue::OnNothanksClicked() {
  AudioManager::PlayEffect("ClockEnd");
  // A video payment that is still waiting must not start after the player has refused.
  StopAllRoutines();
  ShowGameOver();
}

Routine StateContinue::CallbackAfterTimeUp() {
  co_await Seconds(0.2f);
  ShowGameOver();
}

void StateContinue::ShowGameOver() {
  // The end screen follows whether or not an ad was shown, so the result is ignored.
  const auto goToEnd = [this](bool /*shown*/) {
    canPlaySound = false;
    StateManager::I().LoadNextState("End");
  };
  if (!FirebaseRemoteConfigMgr::Values().LocationAdWarning) return goToEnd(false);
  // Keeps the player from paying for a continue while the way to the end screen is already under
  // way.
  StateManager::I().EnableShield();
  OfferInterstitial("Continue", goToEnd);
}

}  // namespace tessory
