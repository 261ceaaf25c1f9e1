// The application's pause, resume, focus and quit.
#include "board/board.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "foundation/ui/restore_panel.h"
#include "foundation/util/utilities.h"
#include "rewards/free_coin/free_coin.h"
#include "screens/ad_offers.h"
#include "screens/state_manager.h"
#include "services/ads/session_flag.h"
#include "services/analytics/game_event_log.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

std::string_view CurrentScreen() { return StateManager::I().CurrentStateName(); }

bool IsOnScreenThatSaves() {
  return Contains(Constant::SCREENS_CAN_SAVE_GAME, CurrentScreen()) &&
         !StateManager::I().IsShieldEnabled();
}

}  // namespace

void GameManager::OnApplicationPause(bool paused) {
  if (!paused) return OnResume();
  WriteDueSaveNow();
  SaveGame();
  GameData::SetLastTimeActive();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return OnFocusGained();
  if (CurrentScreen() == "Game") OnFocusLost();
}

void GameManager::OnApplicationQuit() {
  WriteDueSaveNow();
  if (CurrentScreen() == "Game") SaveGame();
}

void GameManager::SaveGame() {
  if (IsOnScreenThatSaves()) PostEvent(EventID::OnSaveGame);
}

void GameManager::SaveGameAsScreenOpens() {
  if (IsOnScreenThatSaves()) SaveGameAtFrameEnd();
}

void GameManager::OnResume() {
  GameEventLog::CountNewOpenGame();
  GameEventLog::LogUserRetention();
  longRestHandler.OnResume();
  CheckToGoHome();
  // The app itself had sent the player away.
  if (!std::exchange(SessionFlag::Enable(), true)) return;

  GameData::IncreaseSession();
  if (!ShouldShowSplashAds()) return ShowDuePrompt();
  didLoseFocus_ = false;
  OfferInterstitial("SplashAd", [this](bool shown) {
    if (!shown) return ShowDuePrompt();
    isBackFromInters_ = true;
  });
}

bool GameManager::CheckToGoHome() {
  const TimeSpan absence = Now() - GameData::GetLastTimeActive();
  GameEventLog::LogTimeBackToGame(absence.TotalMinutes());
  if (absence.TotalSeconds() <= Constant::Live().TIME_AUTO_GO_HOME ||
      !Contains(Constant::STATE_CAN_GO_HOME, state_)) {
    return false;
  }
  if (FreeCoin::I().IsShowing()) return false;
  // Either would carry on over Home, with a board that is gone.
  if (StateManager::I().IsHoldingInput() || !GameData::IsFinishTutorial()) return false;
  GameEventLog::TrackAutoGoHome();
  StateManager::I().LoadNextStateInstant("Home");
  if (CurrentScreen() == "Home") ForgetInterruptedPlay();
  return true;
}

// A prompt or a booster left over would stand in the way of the next game. A free use goes with
// its booster, as when the booster ends.
void GameManager::ForgetInterruptedPlay() {
  isPausing = false;
  duePrompt_ = Prompt::None;
  StateGame& screen = StateGame::I();
  screen.HideTapToPlay2();
  screen.EndFreeUse(usingBooster);
  screen.StopAnimBoosterFreezeTime();
  screen.SetActiveBoosterOverlay(false, false);
}

bool GameManager::ShouldShowSplashAds() const {
  return GameData::IsFinishTutorial() && !RestorePanel::I().IsActive() &&
         CurrentScreen() != "Continue" && CurrentScreen() != "AdBreak" &&
         !GameData::Flags().isRunningEffectGameover;
}

void GameManager::OnFocusGained() {
  GameData::UpdatePanelShowRate();
  Board::I().EndDrag();
  if (std::exchange(isPausing, false)) {
    duePrompt_ = StateGame::I().IsTapToPlayShowing() ? Prompt::TapToPlay : Prompt::TapToContinue;
  }
  didLoseFocus_ = true;
}

void GameManager::OnFocusLost() {
  const GameData::RunFlags& flags = GameData::Flags();
  // A tap on the pause button that a busy board refused leaves the flag set, with nothing opening.
  const bool isOpeningPause = flags.isOpeningPause && StateManager::I().IsBusy();
  if (!flags.isRunningEffectGameover && !Board::I().prepareToShowCompliment && !isOpeningPause) {
    isPausing = true;
  }
  // The refill must not end, and the countdown start, while the player is away.
  if (IsUsingClock()) isUsingBooster = false;
  Board::I().PauseProgressbar();
}

void GameManager::ShowDuePrompt() {
  const Prompt prompt = std::exchange(duePrompt_, Prompt::None);
  if (prompt == Prompt::TapToPlay) StateGame::I().InstantShowTapToPlay();
  if (prompt == Prompt::TapToContinue) PostEvent(EventID::OnShowTapToContinue);
}

void GameManager::FollowUpInterruption() {
  if (std::exchange(isBackFromInters_, false)) ShowDuePrompt();
  if (!std::exchange(didLoseFocus_, false)) return;
  // A tap-to-play panel that is due is still up.
  if (std::exchange(duePrompt_, Prompt::None) == Prompt::TapToContinue) {
    PostEvent(EventID::OnShowTapToContinue);
  }
}

}  // namespace tessory
