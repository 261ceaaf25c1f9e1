/*
 * Runs the free-coin popup from opening to payment and close. ShowPanel fixes the reward and
 * starts a new opening; a finished video leads to Pay, which books the coins, plays their flight
 * and then closes by itself. Each close goes through HidePanel, which hands the result to the
 * callback before the panel slides out. The touch shield is up during both slides. Since a player
 * may close and reopen while coins still fly, delayed steps carry the number of the opening they
 * belong to.
 */
#include "rewards/free_coin/free_coin.h"

#include "engine/tween/tween.h"
#include "foundation/constant.h"
#include "foundation/effects/item_effect_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/free_coin/free_coin_view.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/presentation/panel_lights.h"
#include "screens/ad_offers.h"
#include "screens/canvas_fake_background.h"
#include "screens/shop/state_shop.h"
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

constexpr float kCounterFadeSeconds = 0.2f;
constexpr float kBannerSeconds = 2.5f;

// A location other than "Shop" or "Home" counts as play. From the shop, the name also holds the
// place the shop itself was opened from.
std::string VideoEventFor(const std::string& location) {
  if (location == "Shop") return "rv_btn_" + StateShop::I().location + "_shop_2";
  return location == "Home" ? "rv_btn_home_coin" : "rv_btn_play_bottom";
}

}  // namespace

FreeCoin::FreeCoin(FreeCoinView view) : view_(std::make_unique<FreeCoinView>(std::move(view))) {}
// Defined here because the unique_ptr needs the complete FreeCoinView to delete it, and the header
// only declares that type.
FreeCoin::~FreeCoin() = default;

void FreeCoin::Awake() {
  view_->btnVideo->button()->OnClick("FreeCoin.OnWatchVideoClicked",
                                     [this] { OnWatchVideoClicked(); });
  view_->btnClose->OnClick("FreeCoin.OnCloseClicked", [this] { OnCloseClicked(); });
}

Canvas& FreeCoin::canvas() const { return *view_->canvas; }
bool FreeCoin::IsShowing() const { return canvas().IsEnabled(); }

void FreeCoin::ShowPanel(bool fastShow, std::string location, bool showOverlay) {
  GameEventLog::TrackShowFreeCoin();
  location_ = std::move(location);
  watchedVideo_ = false;
  isOpen_ = true;
  ++opening_;
  // The amount is read once per opening, so the label, the payment and the counter agree even if
  // the remote value changes meanwhile.
  coinWillGet_ = Constant::Live().REWARD_COIN = FirebaseRemoteConfigMgr::Values().freeCoinReward;
  view_->txtCoinWillGet->SetText(std::to_string(coinWillGet_) + " Coins");
  view_->panelCoin->UpdateText();

  canvas().SetEnabled(true);
  view_->light->SetActive(true);
  PlayTween(FreeCoinView::kLight);
  view_->btnVideo->SetUpPolling(true);
  // A fast opening is dimmed at once, while a sliding one starts clear and leaves the dimming to
  // PanelSlide. Without an overlay it stays clear.
  view_->imgOverlay->SetAlpha(fastShow && showOverlay ? PanelSlide::kDimAlpha : 0);
  // The counter waits at zero only when SlideIn is to fade it in over a dimmed screen.
  view_->panelCoin->FadePanel(fastShow || !showOverlay ? 1 : 0, 0, false);
  if (fastShow) {
    view_->rectMainPanel->SetAnchoredY(0);
    StateManager::I().DisableShield();
  } else {
    StartRoutine(SlideIn(showOverlay));
  }
}

Routine FreeCoin::SlideIn(bool showOverlay) {
  StateManager::I().EnableShield();
  const PanelSlide slide{view_->rectMainPanel, showOverlay ? view_->imgOverlay : nullptr};
  co_await slide.In();
  view_->panelCoin->FadePanel(1, kCounterFadeSeconds);
  StateManager::I().DisableShield();
}

void FreeCoin::OnWatchVideoClicked() {
  if (watchedVideo_) return;
  // Only a press that finds a video ready is logged, but the offer is made either way.
  if (AdsManager::I().IsRewardAvailable()) GameEventLog::TrackWatchRV(VideoEventFor(location_));
  OfferVideo("free_coin", [this] { Pay(); });
}

void FreeCoin::Pay() {
  // The flag is set in the same step as it is tested, so a second reward for this opening pays
  // nothing.
  if (std::exchange(watchedVideo_, true)) return;
  GameData::AddCoin(coinWillGet_);
  GameManager::I().UpdateCoinValue(GameData::GetCoin(), true);
  PlayCoinEffect();
}

void FreeCoin::PlayCoinEffect() {
  // Pay has already added the reward, so the counter starts below the balance: with 100 coins
  // before and 25 paid, it runs from 100 to 125.
  const int coins = GameData::GetCoin();
  ItemEffectManager::I().DoAnimItem({.transformTarget = view_->panelCoin->RtCoin(),
                                     .startPosition = view_->startPoint->Position(),
                                     .numCoin = 10,
                                     .textToIncrease = view_->panelCoin->TxtCoin(),
                                     .start = coins - coinWillGet_,
                                     .target = coins,
                                     .coinScale = 1.1f,
                                     .callback = [this, paid = opening_] { CloseAfterCoins(paid); },
                                     .randomPosition = true});
}

void FreeCoin::CloseAfterCoins(int opening) {
  // Read before the banner is shown below, as the delay depends on it: 2.5 seconds leave time to
  // read the banner.
  const bool hasBanner = InGameNotification::IsPending();
  const float delay = hasBanner ? kBannerSeconds : (location_ == "Shop" ? 0.3f : 0.1f);
  DelayedCall(*this, delay, [this, opening] {
    // If the player closed opening 3 by hand and is now in opening 4, the late call for 3 does
    // nothing.
    if (opening == opening_) OnCloseClicked();
  });
  if (!hasBanner) return;
  const GameManager& session = GameManager::I();
  const bool isOverHome = session.state() == State::Home || session.previousState == State::Home;
  // Set before the delayed close, so that the end of SlideOut finds it. A popup already closing,
  // or one opened from play, asks for no goals panel.
  if (isOpen_ && isOverHome && location_ != "Play") GameData::Flags().willOpenDailyGoal = true;
  InGameNotification::ShowIfPending();
}

void FreeCoin::OnCloseClicked() {
  // Stops a second press, or the delayed close after one by hand, from running HidePanel twice.
  if (!isOpen_) return;
  CanvasFakeBackground::I().SetActiveCanvas(false);
  HidePanel(0);
}

void FreeCoin::HidePanel(float delay) {
  isOpen_ = false;
  StateManager::I().EnableShield();
  view_->btnVideo->SetUpPolling(false);
  // The callback is taken out before it runs, so it cannot run again for a later opening, and it
  // may set a new one.
  if (const auto closing = std::exchange(callback, {})) closing(watchedVideo_);
  StartRoutine(SlideOut(delay));
}

Routine FreeCoin::SlideOut(float delay) {
  view_->panelCoin->FadePanel(0, kCounterFadeSeconds);
  const PanelSlide slide{view_->rectMainPanel, view_->imgOverlay, delay};
  co_await slide.Out(FreeCoinView::kHiddenY);
  // The light goes on until the panel is out of sight, so it does not freeze in view.
  PauseTween(FreeCoinView::kLight);
  view_->light->SetActive(false);
  canvas().SetEnabled(false);
  StateManager::I().DisableShield();
  // Comes last, so that a requested goals panel opens only after this canvas is off and the shield
  // is down.
  DailyGoals::ShowPanelIfRequested();
}

void AddFreeCoin(Node& scene) {
  Node& node = scene.AddChild("FreeCoin");
  node.Add<FreeCoin>(BuildFreeCoinView(node));
}

}  // namespace tessory
