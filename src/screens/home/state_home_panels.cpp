// The panels that open over Home: their buttons, their red dots and their hooks.
#include "cosmetics/packages/packages.h"
#include "cosmetics/packages/page_view_collection_mgr.h"
#include "engine/math/random.h"
#include "foundation/audio/background_music_manager.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "foundation/record/save_game_manager.h"
#include "foundation/record/time_from_event_helper.h"
#include "rewards/bonus/pop_up_daily_bonus.h"
#include "rewards/free_coin/free_coin.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/wheel/spinwheel_time_verify.h"
#include "rewards/wheel/state_spinwheel.h"
#include "screens/ad_offers.h"
#include "screens/canvas_fake_background.h"
#include "screens/home/home_view.h"
#include "screens/home/state_home.h"
#include "screens/shop/shop_visit.h"
#include "screens/state_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/game_event_log.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// At 0.5 a wheel that is ready opens by itself on about every second return that gets as far as
// the draw.
constexpr float kWheelPopupChance = 0.5f;

// Asks for the game's state, not for what is visible. OnApplicationFocus therefore tests the
// canvas as well.
bool IsAtHome() { return GameManager::I().state() == State::Home; }

// Zero already counts as ready, and so does a negative rest.
bool IsWheelReady() { return SpinwheelTimeVerify::TimeToNextSpin().TotalSeconds() <= 0; }

// The log entry is written only when a video is there to watch, but the offer is made either way.
// The reward belongs in onWatched, not after this call.
void OfferTrackedVideo(std::string_view button, std::string placement, Action onWatched) {
  if (AdsManager::I().IsRewardAvailable()) GameEventLog::TrackWatchRV(button);
  OfferVideo(std::move(placement), std::move(onWatched));
}

}  // namespace

// The show and close hooks call this in pairs. Canvas and backdrop take opposite values, so one of
// the two is on at a time. The coins are written last because the panel may have changed the
// balance.
void StateHome::SetCovered(bool covered) {
  canvas().SetEnabled(!covered);
  CanvasFakeBackground::I().SetActiveCanvas(covered);
  covered ? CheckPauseAnimation() : CheckResumeAllAnimation();
  SetTextCoin(GameData::GetCoin());
}

// At most one opens, and only on the way back from a game.
Routine StateHome::CheckToShowPopup() {
  // Test and clear are one step, so each raised flag leads to one round of checks and later
  // entries leave here.
  if (!std::exchange(GameData::Flags().willCheckDailyBonus, false)) co_return;
  // The switch to Home ends in this frame or the next, and would refuse the wheel until then.
  co_await Until([] { return !StateManager::I().IsBusy(); });
  // The order is the priority: the daily bonus first, then the goals, and the wheel only when
  // neither of them opened.
  if (StateManager::I().CheckDailyBonus(false)) co_return;
  // A finished goal opens the panel at once; otherwise it opens when its timed event is due.
  if (DailyGoals::I().AnyCompleted() ||
      TimeFromEventHelper::MeetConditionToExecuteNextEvent(DailyGoals::KeyAutoShowDailyGoals)) {
    OnButtonDailyGoalClicked();
    co_return;
  }
  // Chance is asked only once the wheel is ready, and a lost draw opens nothing on this return.
  if (IsWheelReady() && Rng().Value() < kWheelPopupChance) OnButtonSpinWheelClicked();
}

void StateHome::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  // The goals are brought up to date on every return of focus, also during a game, so this stands
  // before the tests for Home.
  DailyGoals::I().UpdateDailyGoals();
  // Every panel over Home hides its canvas.
  if (!IsAtHome() || !canvas().IsEnabled() || StateManager::I().AnyShowingPopup()) return;
  StateManager::I().CheckDailyBonus(false);
}

void StateHome::ConnectDailyBonus() {
  PopUpDailyBonus& bonus = PopUpDailyBonus::I();
  // Assigning replaces what the hook held, so a second assignment elsewhere would cut Home off
  // from the panel.
  bonus.onShowPanel = [this] { SetCovered(true); };
  bonus.onClosePanel = [this] { SetCovered(false); };
  bonus.onCheckVideoReward = [] { return AdsManager::I().IsRewardAvailable(); };
  bonus.onButtonClaimBonusClickDelegate = [] {
    // The claim sits in the callback, so it waits for the video and does not follow from the click
    // alone.
    OfferTrackedVideo("rv_btn_dailyr_x2", "Home_DalyBonus",
                      [] { PopUpDailyBonus::I().OnClaimBonus(); });
  };
}

void StateHome::ConnectDailyGoals() {
  DailyGoals& goals = DailyGoals::I();
  goals.onShowPanel = [this] { SetCovered(true); };
  goals.onClosePanel = [this] { SetCovered(false); };
  goals.onUpdateTimer = [this] {
    // Updates that arrive in another state leave the dot alone.
    if (IsAtHome()) view_->dailyGoal->SetActiveRedDot(DailyGoals::I().AnyCompleted());
  };
  goals.onGotoPlay = [this](Mode mode) { GoToMode(mode); };
  // The goals lead to the wheel, the shop and the packages through Home's own click handlers, so
  // the same conditions apply, such as the wheel's timer.
  goals.onGotoSpinWheel = [this] { OnButtonSpinWheelClicked(); };
  goals.OnGotoShop = [this] { OnButtonShopClicked(); };
  goals.OnGotoPackage = [this] { OnButtonPackagesClicked(); };
  goals.onWatchVideo = [] {
    OfferTrackedVideo("rv_btn_dailyg", "daily_goal", [] { DailyGoals::I().updateUI = true; });
  };
}

void StateHome::OnButtonDailyGoalClicked() {
  TimeFromEventHelper::OnEventExecute(DailyGoals::KeyAutoShowDailyGoals);
  DailyGoals::I().ShowPanel(false);
}

void StateHome::ConnectSpinWheel() {
  StateSpinwheel& wheel = StateSpinwheel::I();
  // This event keeps the countdown on the button running; nothing in Home polls the time.
  wheel.onUpdateTimer.Connect(*this, [this] { UpdateButtonSpinWheel(); });
  wheel.onShowPanel.Connect(*this, [this] {
    SetCovered(true);
    BackgroundMusicManager::FadeOut();
  });
  // The wheel also opens from a game.
  wheel.onClosePanel.Connect(*this, [this] {
    CanvasFakeBackground::I().SetActiveCanvas(false);
    // After a close during a game only the backdrop goes. Uncovering Home there would switch its
    // canvas on over the running game.
    if (IsAtHome()) {
      SetCovered(false);
      BackgroundMusicManager::FadeIn();
    }
    // SetCovered has done this already when at Home; the line is for a close during a game, where
    // that branch was skipped.
    SetTextCoin(GameData::GetCoin());
    PostEvent(EventID::OnCoinValueChanged, GameData::GetCoin());
    StateGame::I().UpdateBoosterUI();
  });
}

void StateHome::UpdateButtonSpinWheel() {
  const bool ready = IsWheelReady();
  view_->spinWheel->CallAttention(ready, "spin");
  // The parent is the pill under the timer, so pill and text come and go together.
  view_->spinTimer->node().Parent()->SetActive(!ready);
  // The text is hidden now, so there is no need to format a time.
  if (ready) return;
  view_->spinTimer->SetText(
      Utility::TimeFormat(SpinwheelTimeVerify::TimeToNextSpin().TotalSeconds()));
}

void StateHome::OnButtonSpinWheelClicked() {
  StateSpinwheel& wheel = StateSpinwheel::I();
  // CheckToShowPopup and the goals come through here too, so the test protects those routes as
  // well as the tap. A call that is too early does nothing.
  if (wheel.IsPanelMoving || !IsWheelReady()) return;
  wheel.open_location = "home";
  StateManager::I().LoadNextState("SpinWheel");
}

void StateHome::ConnectPackages() {
  // These hooks only handle the animations, as OnButtonPackagesClicked has switched the canvas off
  // by itself.
  Packages::I().onShowPanel.Connect(*this, [this] { CheckPauseAnimation(); });
  Packages::I().onClosePanel.Connect(*this, [this] { CheckResumeAllAnimation(); });
  PageViewCollectionMgr::I().EventOnChangeCollection.Connect(
      *this, [this](bool isAlphabet) { SetCollection(isAlphabet); });
}

void StateHome::UpdateButtonPackages() {
  // Until Packages has been opened once the button calls for attention even with nothing to buy.
  // After that, only something to buy makes it do so.
  view_->packages->CallAttention(!GameData::DidOpenPackages() || Packages::I().AnyThingToBuy(),
                                 "packages");
}

void StateHome::OnButtonPackagesClicked() {
  canvas().SetEnabled(false);
  PostEvent(EventID::OnStateChanged, State::Packages);
  Packages::I().openFrom = "Home";
  StateManager::I().LoadNextState("Package");
}

void StateHome::OnButtonShopClicked() {
  willDisableCanvas = true;
  OpenShop("home");
}

void StateHome::OnButtonFreeCoinClicked() {
  SetCovered(true);
  // Home is uncovered whatever the argument says, or it would stay hidden when the panel closes
  // without a reward.
  FreeCoin::I().callback = [this](bool) { SetCovered(false); };
  FreeCoin::I().ShowPanel(false, "Home", true);
}

}  // namespace tessory
