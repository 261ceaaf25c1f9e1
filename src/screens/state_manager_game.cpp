// What ties the state machine to the rest of the game: its start-up, the theme, the daily bonus
// and the gates for ads and rating.
#include "board/board.h"
#include "foundation/record/game_data.h"
#include "rewards/bonus/pop_up_daily_bonus.h"
#include "rewards/wheel/state_spinwheel.h"
#include "screens/state_manager.h"
#include "services/ads/ads_limiter.h"
#include "services/ads/ads_manager.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {

// The current screen is set here with no switch. LoadDefaultState enters whatever is current and
// only logs the name it is given, so this look-up is what chooses the first screen.
void StateManager::Awake() {
  OverridableBehaviour::Awake();
  CollectScreens();
  currentGameState_ = FindStateByName(defaultStateName);
  UpdateTheme();
  DisableShield();
}

void StateManager::Start() {
  // All canvases go off first; the one the board needs is turned on again further down.
  for (const auto& state : states_) state->canvas().SetEnabled(false);
  StateSpinwheel::I().canUpdate = GameData::IsFinishTutorial2();
  if (!GameData::IsFinishTutorial2()) {
    GameData::SetWillOpenTutorialBooster(true);
    // Until the tutorial is finished, start-up ends here: neither the default screen nor the daily
    // bonus is tried.
    return LoadNextState("Game");
  }
  // The board stays drawn under every screen from now on.
  StateGame::I().canvas().SetEnabled(true);
  LoadDefaultState(defaultStateName);
  CheckDailyBonus(false);
}

void StateManager::UpdateMe() {
  if (IsBackKeyDown()) RouteBackKey();
  // The tutorial still answers the back key, but the ad break timer is neither resumed nor paused.
  if (GameData::Flags().isPlayingTutorial) return;
  AdsLimiter& limiter = AdsLimiter::I();
  // strCurrentGameState changes only at the end of a switch, so the timer keeps its old course
  // while a screen is still on its way.
  strCurrentGameState == "Game" ? limiter.ResumeAdBreakTimer() : limiter.PauseAdBreakTimer();
}

StateGame& StateManager::GetStateGame() const { return StateGame::I(); }

void StateManager::UpdateTheme() {
  for (const auto& state : states_) state->UpdateTheme();
  Board::I().UpdateTheme();
}

bool StateManager::CanShowInter() const {
  return AdsManager::I().IsInterstitialAvailabie() &&
         AdsLimiter::I().CanShowInter(AdsLimitType::Normal);
}

void StateManager::ResetIntersTime() { AdsLimiter::I().ResetLimitInter(AdsLimitType::Normal); }
void StateManager::ResetAdBreakTime() { AdsLimiter::I().ResetLimitInter(AdsLimitType::AdBreak); }

// Two limits must agree: AdBreak is asked here, and Normal inside CanShowInter.
bool StateManager::CanShowAdBreak() const {
  const GameManager& session = GameManager::I();
  return !session.isUsingBooster &&
         GameData::IsUnlockedBooster(GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME) &&
         GameData::IsUnlockedBooster(GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS) &&
         AdsLimiter::I().CanShowInter(AdsLimitType::AdBreak) &&
         !session.longRestHandler.IsLongRest() && CanShowInter();
}

bool StateManager::CanShowRating() {
  if (GameData::IsRated() || !GameData::CanShowRate()) return false;
  const auto& remote = FirebaseRemoteConfigMgr::Values();
  const int needed =
      GameData::HasKeyLastTimeShowRate() ? remote.ratingDidShow : remote.ratingNotShowYet;
  // The remote value in use depends on whether a time of last showing is stored. If that value is
  // 3, two compliments today refuse the rating and the third allows it.
  return GameData::GetTodayComplimentShowCount() >= needed;
}

void StateManager::ShowAdBreak() {
  // LoadNextState would drop a busy request too, but it would also log it.
  if (!isBusy_) LoadNextState("AdBreak");
}

void StateManager::CheckAndShowAdBreak() {
  if (!CanShowInter()) return;
  ShowAdBreak();
  ResetAdBreakTime();
}

bool StateManager::CheckDailyBonus(bool fastShow) {
  // ShowDailyBonus runs only if the bonus is due, and false can also mean that the popup was
  // already up.
  return PopUpDailyBonus::CanShowDailyBonus() && ShowDailyBonus(fastShow);
}

void StateManager::ForceShowPanelDailyPopup() { ShowDailyBonus(false); }

bool StateManager::ShowDailyBonus(bool fastShow) {
  PopUpDailyBonus& popup = PopUpDailyBonus::I();
  // Leaves before the shield goes up, since no new showing would follow to lower it.
  if (popup.IsShown()) return false;
  // First, since a popup that shows at once also lowers the shield at once.
  EnableShield();
  popup.ShowPopUp(fastShow);
  return true;
}

}  // namespace tessory
