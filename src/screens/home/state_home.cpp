/*
 * Drives the Home screen: binds its buttons, slides its panel in and out and keeps its labels,
 * lock and animations in step with the saved data. Awake ties the clicks and the hooks of the
 * other panels to this object and starts the wheel icon's turn. OnEnter refreshes what a game may
 * have changed and leaves the last steps to callbackAfterIn, which runs when the slide in has
 * ended. Leaving works the same way: whoever starts the switch fills callbackAfterOut first, and
 * the slide out ends by running it.
 */
#include "screens/home/state_home.h"

#include "art/menus.h"
#include "art/ui.h"
#include "board/board.h"
#include "cosmetics/statistics/statistics.h"
#include "engine/particles/particle_system.h"
#include "foundation/audio/background_music_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "foundation/ui/screen_scale.h"
#include "foundation/util/utilities.h"
#include "platform/machine.h"
#include "platform/system.h"
#include "rewards/wheel/state_spinwheel.h"
#include "screens/add_screen.h"
#include "screens/home/home_view.h"
#include "screens/prefetch_plan.h"
#include "screens/rating_cotroller.h"
#include "screens/state_manager.h"
#include "sdk/services.h"
#include "sdk/share_sheet.h"
#include "services/ads/session_flag.h"
#include "services/analytics/game_event_log.h"
#include "services/leaderboards/google_player_service_mgr.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// The pages of the screens a tap away are asked for once the slide and what its end starts are
// over, in an idle frame.
constexpr float kPrefetchDelay = 0.5f;

// The taller the screen, the further the panel travels and the less it may overshoot.
float OvershootOf(const Node& panel) {
  // A panel 2048 high gets 1.7 * 1024 / 2048 = 0.85. At 1024 or less the factor is capped at 1, so
  // a short panel does not overshoot more than 1.7.
  constexpr float kOvershoot = 1.7f, kLayoutHeight = 1024;
  if (ScreenScale::RatioScale() == 1) return kOvershoot;
  return kOvershoot * std::fmin(1, kLayoutHeight / panel.Size().y);
}

}  // namespace

StateHome::StateHome(const HomeView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<HomeView>(view)) {}

// Defined here because the header only forward declares HomeView, and the unique_ptr needs the
// full type to delete it.
StateHome::~StateHome() = default;

void StateHome::Awake() {
  GameState::Awake();
  BindButtons();
  ConnectDailyBonus();
  ConnectSpinWheel();
  ConnectDailyGoals();
  ConnectPackages();
  // The tween is kept in a member so that CheckPauseAnimation and CheckResumeAllAnimation can halt
  // this endless turn and carry on with it.
  wheelTurn_ = RotateBy(view_->spinWheel->RectIcon(), -360, 6).Loops(kForever).Id("spin_wheel");
}

// The handlers outlive this call, so those that need the object capture this and reach the view
// through view_, not through the local reference.
void StateHome::BindButtons() {
  const HomeView& view = *view_;
  view.classic->OnClick("StateHome.ChooseModeClassic", [this] { ChooseModeClassic(); });
  view.endless->OnClick("StateHome.ChooseModeEndless", [this] { ChooseModeEndless(); });
  view.tutorial->OnClick("StateHome.OnTutorialClicked", [this] { OnTutorialClicked(); });
  view.coins.plus->OnClick("StateHome.OnButtonShopClicked", [this] { OnButtonShopClicked(); });
  view.settings->OnClick("StateHome.OnSettingClicked",
                         [] { StateManager::I().LoadPopup("Setting"); });
  view.dailyBonus->button->OnClick("StateHome.OnDailyBonusClicked",
                                   [] { StateManager::I().ForceShowPanelDailyPopup(); });
  view.dailyGoal->button->OnClick("StateHome.OnButtonDailyGoalClicked",
                                  [this] { OnButtonDailyGoalClicked(); });
  view.spinWheel->button->OnClick("StateHome.OnButtonSpinWheelClicked",
                                  [this] { OnButtonSpinWheelClicked(); });
  view.packages->button->OnClick("StateHome.OnButtonPackagesClicked",
                                 [this] { OnButtonPackagesClicked(); });
  view.freeCoin->button->OnClick("StateHome.OnButtonFreeCoinClicked",
                                 [this] { OnButtonFreeCoinClicked(); });
  view.statistics->OnClick("StateHome.OnButtonStatisticsClicked",
                           [] { Statistics::I().ShowPanel(); });
  view.leaderboard->OnClick("StateHome.OnLeaderboardClicked",
                            GooglePlayerServiceMgr::ShowLeaderboardsUI);
  view.rate->OnClick("StateHome.OnRateClicked", [this] {
    view_->rateStars->Play();
    RatingCotroller::Rate();
  });
  view.share->OnClick("StateHome.OnShareClicked", [this] { OnShareClicked(); });
}

// OnEnter repeats this, since a game may have raised the best number in between.
void StateHome::Start() { UpdateUIButtonEndLess(); }

void StateHome::UpdateMe() {
  // A panel that covers Home has switched its canvas off, so the key is not Home's then. A popup
  // that already used this press must not send the game to the background as well.
  if (canvas().IsEnabled() && IsBackKeyDown() && !StateManager::I().DidPopupTakeBackKey()) {
    OnKeyBack();
  }
}

void StateHome::OnKeyBack() {
  // During a switch between states the key is ignored.
  if (!StateManager::I().IsBusy()) Device().system.SendToBackground();
}

void StateHome::OnEnter(bool isAnim) {
  Board::I().DeSpawnBoard();
  UpdateButtonPackages();
  // Copied anew on each entry, so the reward follows the remote value without a restart.
  Constant::Live().REWARD_COIN = FirebaseRemoteConfigMgr::Values().freeCoinReward;
  StateSpinwheel::I().canUpdate = true;
  PostEvent(EventID::OnStateChanged, State::Home);
  BackgroundMusicManager::FadeIn();
  // The exchange yields true on the first entry and clears the flag in the same step. That first
  // entry is therefore silent, and the later ones may play their sound.
  canPlaySound = !std::exchange(isFirstTimeOpen_, false);
  GameManager::I().SetState(State::Home);
  SetTextCoin(GameData::GetCoin());
  UpdateUIButtonEndLess();
  canvas().SetEnabled(true);
  CallAfter(kPrefetchDelay, [] { PrefetchScreensFromHome(); });
  wheelTurn_.Restart();
  // Set before the base call, so that it is in place when the panel arrives. The game's canvas
  // goes off only here, after the slide; switched off earlier, it would vanish behind a panel that
  // is still moving.
  callbackAfterIn = [this] {
    StateGame::I().HideTapToPlay2();
    StartRoutine(CheckToShowPopup());
    StateGame::I().canvas().SetEnabled(false);
  };
  GameState::OnEnter(isAnim);
}

void StateHome::OnExit(bool isAnim) {
  canPlaySound = false;
  // With Compliment as the current state, the wheel's canUpdate is left as it was.
  if (GameManager::I().state() != State::Compliment) StateSpinwheel::I().canUpdate = false;
  GameState::OnExit(isAnim);
}

void StateHome::PlayAnimIn() {
  // The panel rests at 0. OutBack runs past that point and returns, and the callback waits until
  // this has settled.
  Slide(0, Ease::OutBack).OnComplete([this] { CallCallbackAfterIn(); });
}

void StateHome::PlayAnimOut() {
  // The way out is one full panel height, measured at the moment of leaving, so it suits the
  // current screen size.
  Slide(panel().Size().y, Ease::InBack).OnComplete([this] { CallCallbackAfterOut(); });
}

void StateHome::InstantEnter() {
  // A slide that is still running would go on moving the panel after it has been placed.
  KillTweens(panel());
  ShowAtOnce();
}

Tween StateHome::Slide(float y, Ease ease) {
  // Home can be left while it is still coming in. Two tweens on the same y would pull against each
  // other, so the newer one replaces the older.
  KillTweens(panel());
  return MoveAnchoredY(panel(), y, Constant::ANIMATION_DURATION).Ease(ease, OvershootOf(panel()));
}

void StateHome::SetTextCoin(int coins) { view_->coins.text->SetNumber(coins); }

void StateHome::SetCollection(bool isAlphabet) {
  view_->collection->SetSprite(isAlphabet ? art::menus::letters : art::menus::numbers);
}

void StateHome::UpdateUIButtonEndLess() {
  const bool unlocked = IsEndlessOpen();
  const kit::PushButton& button = view_->endless;
  // The grey is worked out from the constant, not from the label's present colour, so repeated
  // calls give the same result and unlocking restores the exact colour.
  button.label->SetColor(unlocked ? colorTextEndless
                                  : MaroviLibs::Utilities::ConvertToGrayScale(colorTextEndless));
  button.icon->grey = unlocked ? 0 : 1;
  button.face->SetSprite(unlocked ? art::ui::button_gold : art::ui::button_grey);
  view_->endlessLock->SetActive(!unlocked);
}

void StateHome::CheckPauseAnimation() {
  wheelTurn_.Pause();
  // These three and the wheel's turn are what CheckResumeAllAnimation can start again. An
  // animation added to one method belongs in the other too.
  for (const auto& button : {view_->spinWheel, view_->dailyGoal, view_->packages}) {
    button->StopAnimation();
  }
}

void StateHome::CheckResumeAllAnimation() {
  wheelTurn_.Play();
  // The red dot serves as the memory of whether the button was animated, so a pause and a resume
  // do not animate a button that has nothing to offer.
  if (view_->spinWheel->IsRedDotActive()) view_->spinWheel->PlayAnimation("spin");
  if (view_->dailyGoal->IsRedDotActive()) view_->dailyGoal->PlayAnimation("daily_goals");
  // Packages is decided from the saved data instead of its dot, because a visit there may have
  // changed what can be bought.
  UpdateButtonPackages();
}

void StateHome::OnShareClicked() {
  // Without a network the tap does nothing: the flag stays as it is and no share is logged.
  if (!Device().system.IsNetworkReachable()) return;
  SessionFlag::Enable() = false;
  GameEventLog::LogShare("text", "share");
  PerRun<sdk::Services>().shareSheet->Share(
      {}, std::string(Constant::HASHTAG) + "\n" + RatingCotroller::StorePageUrl());
}

void AddHome(Node& scene) { AddScreen<StateHome>(scene, "Home", BuildHomeView); }

}  // namespace tessory
