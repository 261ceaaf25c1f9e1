/*
 * Runs a visit to the shop, from the slide in to the return to the screen that opened it. OnEnter
 * notes the opener, refreshes coins and rows and hides the screens beneath; OnExit undoes this,
 * partly at once and partly when the slide has ended. Videos for coins and for boosters both pass
 * through WatchVideo. OnCloseClicked either returns directly or first offers free coins, whose
 * callback then returns.
 */
#include "screens/shop/state_shop.h"

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "foundation/table.h"
#include "rewards/free_coin/free_coin.h"
#include "rewards/goals/daily_goals.h"
#include "screens/ad_offers.h"
#include "screens/canvas_fake_background.h"
#include "screens/shop/panel_buy_booster.h"
#include "screens/shop/shop_view.h"
#include "screens/shop/shop_visit.h"
#include "screens/state_manager.h"
#include "screens/widgets/button_watch_rewarded_video.h"
#include "screens/widgets/panel_coin.h"
#include "screens/widgets/panel_slide.h"
#include "screens/widgets/sunburst.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/game_event_log.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

using Constant::ANIMATION_DURATION;

constexpr float kCounterFadeSeconds = 0.2f;

// The screen that a state other than play is shown by; empty for the game's own.
std::string_view ScreenOf(State state) {
  switch (state) {
    case State::Continue: return "Continue";
    case State::Pause: return "Pause";
    case State::Home: return "Home";
    case State::StartFrom: return "StartFrom";
    case State::Packages: return "Package";
    default: return {};
  }
}

}  // namespace

StateShop::StateShop(const ShopView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<ShopView>(view)) {}

// Defined here because the header only declares ShopView, and unique_ptr needs the full type to
// delete it.
StateShop::~StateShop() = default;

void StateShop::Awake() {
  GameState::Awake();
  view_->close->OnClick("StateShop.OnCloseClicked", [this] { OnCloseClicked(); });
  view_->videoTile.btnWatchReward->button()->OnClick("StateShop.OnButtonWatchVideoClicked",
                                                     [this] { OnButtonWatchVideoClicked(); });
}

Node& StateShop::RectCoin() const { return view_->counter->RtCoin(); }

Text& StateShop::TxtCoin() const { return view_->counter->TxtCoin(); }

void StateShop::OnEnter(bool isAnim) {
  opener_ = GameManager::I().previousState;
  // Visits from these two places count as if something was bought, so closing does not offer free
  // coins.
  didBuySomthing = location == "continue" || location == "startfrom";
  canPlaySound = false;
  GameData::Flags().isOpenedShop = true;
  // Set on entry: the tile shows this number and PayVideoCoins later pays it.
  Constant::Live().REWARD_COIN = FirebaseRemoteConfigMgr::Values().freeCoinReward;

  view_->scrollRect->ScrollToStart();
  view_->videoTile.SetData(Constant::Live().REWARD_COIN);
  view_->videoTile.btnWatchReward->SetUpPolling(true);
  view_->boosters->SetActive(true);
  view_->counter->UpdateText();
  // OfferFreeCoins switches off both the overlay's touches and the panel's canvas, so each entry
  // turns them on again.
  view_->imgOverlay->raycastTarget = true;
  view_->canvasPanel->SetEnabled(true);
  for (const Handle<Node>& light : view_->lights) KeepTurningSlowly(light);

  CoverOpener(true);
  // Set before the base call, so that it is in place when the slide ends.
  callbackAfterIn = [this] { view_->counter->FadePanel(1, kCounterFadeSeconds); };
  GameState::OnEnter(isAnim);
}

void StateShop::OnExit(bool isAnim) {
  view_->videoTile.btnWatchReward->SetUpPolling(false);
  CoverOpener(false);
  view_->imgOverlay->raycastTarget = true;
  view_->counter->FadePanel(0, kCounterFadeSeconds);
  // The rest waits for the end of the slide, while the panel is still in view.
  callbackAfterOut = [this] {
    view_->boosters->SetActive(false);
    DailyGoals::ShowPanelIfRequested();
    for (const Handle<Node>& light : view_->lights) KillTweens(light);
    canvas().SetEnabled(false);
  };
  GameState::OnExit(isAnim);
}

void StateShop::CoverOpener(bool isCovered) {
  for (const Handle<GameState>& screen : StateManager::I().States()) {
    // Only marked screens are touched. Covering leaves the mark on, so that uncovering finds the
    // same screens and clears it.
    if (!screen->willDisableCanvas) continue;
    screen->willDisableCanvas = isCovered;
    // The state machine shows whichever screen comes next, which after a long absence is not the
    // opener. Only the board stays drawn under every screen.
    screen->canvas().SetEnabled(!isCovered && screen->Name() == "Game");
  }
  CanvasFakeBackground::I().SetActiveCanvas(isCovered);
}

void StateShop::PlayAnimIn() {
  PanelSlide{panel(), view_->imgOverlay}.In().OnComplete([this] { CallCallbackAfterIn(); });
}

void StateShop::PlayAnimOut() {
  PanelSlide{panel(), view_->imgOverlay}.Out(Constant::HIDE_YPOSITION3).OnComplete([this] {
    CallCallbackAfterOut();
  });
}

void StateShop::WatchVideo(std::string_view eventSuffix, Action onWatched) {
  // A visit from "home" with the suffix "_bt" logs rv_btn_home_shop_bt. Other openers, or no video
  // at hand, log nothing, yet the offer below is still made.
  if (AdsManager::I().IsRewardAvailable() && (location == "home" || location == "play")) {
    GameEventLog::TrackWatchRV("rv_btn_" + location + "_shop" + std::string(eventSuffix));
  }
  OfferVideo("Shop", [this, onWatched = std::move(onWatched)] {
    didBuySomthing = true;
    onWatched();
  });
}

void StateShop::OnButtonWatchVideoClicked() {
  WatchVideo("", [this] {
    PayVideoCoins(view_->videoTile.rectTransformCoin->Position(), *view_->counter);
    // The coins are already credited while they fly, so the rows can be enabled at once.
    view_->boosters->UpdateButtonBuyStatus();
  });
}

void StateShop::OnCloseClicked() {
  // The || binds tighter than the ?, so either condition alone leads straight back.
  didBuySomthing || !AdsManager::I().IsRewardAvailable() ? ReturnToOpener() : OfferFreeCoins();
}

void StateShop::OfferFreeCoins() {
  FreeCoin::I().callback = [this](bool /*watched*/) { ReturnToOpener(); };
  StateManager::I().EnableShield();
  view_->counter->FadePanel(0, ANIMATION_DURATION);
  view_->videoTile.btnWatchReward->SetUpPolling(false);
  // The overlay is left out of this slide, and stops taking touches once the free coin panel has
  // been asked for.
  PanelSlide{panel()}.Out(Constant::HIDE_YPOSITION3).OnComplete([this] {
    FreeCoin::I().ShowPanel(false, "Shop", false);
    view_->canvasPanel->SetEnabled(false);
    view_->imgOverlay->raycastTarget = false;
  });
}

void StateShop::ReturnToOpener() {
  canPlaySound = false;
  if (const std::string_view screen = ScreenOf(opener_); !screen.empty()) {
    PostEvent(EventID::OnStateChanged, opener_);
    return StateManager::I().LoadNextStateInstant(screen);
  }
  // UseBooster is kept; any other state without a screen in ScreenOf comes back as Playing.
  PostEvent(EventID::OnStateChanged, opener_ == State::UseBooster ? opener_ : State::Playing);
  if (GameManager::I().IsUsingClock()) GameManager::I().isUsingBooster = true;
  StateManager::I().LoadNextState("Game");
}

void AddShop(Node& scene) {
  Node& node = scene.AddChild("Shop");
  // The table is read once, when the scene is built; each visit reuses its offers.
  node.Add<StateShop>(BuildShopView(node, ShopData::Read(TableEntry::Load("shop.json"))));
}

}  // namespace tessory
