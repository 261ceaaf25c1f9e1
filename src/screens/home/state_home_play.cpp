// Home's ways into a game.
#include "board/board.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "rewards/bonus/pop_up_daily_bonus.h"
#include "screens/compliment/pop_up_noti.h"
#include "screens/home/state_home.h"
#include "screens/state_manager.h"
#include "session/game_manager.h"
#include "session/game_mode.h"
#include "session/game_over/state_start_from.h"
#include "session/game_screen/state_game.h"

namespace tessory {

// Looks at Classic's best number whatever mode is current. Equality is enough to unlock.
bool StateHome::IsEndlessOpen() {
  return GameData::GetHighestNumberByMode(Mode::Classic) >=
         Constant::Live().HIGHEST_NUMBER_CAN_REACH_IN_NUMBERS;
}

void StateHome::ChooseModeEndless() {
  if (!IsEndlessOpen()) return PopUpNoti::Show(Constant::STR_GET_25_TO_UNLOCK);
  // True leads straight into the game. False shows the notice first, and the callback below
  // records the visit and then starts the mode.
  if (GameData::IsFirstTimePlayEndless()) return GoToMode(Mode::Endless);
  PopUpNoti::Show(Constant::STR_ENDLESS_FIRST_TIME_OPEN);
  PopUpNoti::I().callbackAfterPopupNoti = [this] {
    GameData::SetFirstTimePlayEndless();
    GoToMode(Mode::Endless);
  };
}

// The mode is prepared before the theme and the game are set up. A true result from InitGame means
// there is a game to continue; with false, CheckStartFrom settles where a new one begins.
void StateHome::GoToMode(Mode mode) {
  StateGame::I().UpdateUIButtonPause(false);
  PrepareMode(mode);
  StateManager::I().UpdateTheme();
  const bool restored = GameManager::I().InitGame(true, false);
  StateGame::I().canvas().SetEnabled(true);
  if (restored) return LeaveForGame();
  CheckStartFrom();
}

void StateHome::OnTutorialClicked() {
  StateGame& game = StateGame::I();
  game.UpdateUIButtonPause(false);
  // The tutorial keeps the mode that is current, so PrepareMode gets the same mode back.
  PrepareMode(GameData::IsEndless() ? Mode::Endless : Mode::Classic);
  game.PlayTutorial(true);
  game.canvas().SetEnabled(true);
  LeaveForGame();
}

void StateHome::CheckStartFrom() {
  // The test is strict: a best number equal to START_FROM_LEVEL2 already opens the choice, and one
  // below it starts at once.
  if (GameData::GetHighestNumber() < Constant::START_FROM_LEVEL2) return StartNewGame();
  OpenStartFrom();
}

void StateHome::StartNewGame() {
  // Start point and board value are set before the restart, which then begins with both in place.
  GameData::SetStartPoint(Constant::START_FROM_LEVEL1);
  Board::I().SetValueHighestNumber(Constant::START_FROM_LEVEL1);
  GameManager::I().RestartGame();
  // Runs once Home has slid out, so Playing is announced only then. It has to be set before
  // LoadNextState starts the switch.
  callbackAfterOut = [this] {
    PostEvent(EventID::OnStateChanged, State::Playing);
    PostEvent(EventID::OnStateGameAnimIn, 0);
    HideBehindGame();
  };
  PostEvent(EventID::OnShowTapToPlay);
  StateManager::I().LoadNextState("Game");
}

void StateHome::OpenStartFrom() {
  // The state remains Home while the player picks a start point; Playing is not announced on this
  // path.
  PostEvent(EventID::OnStateChanged, State::Home);
  PostEvent(EventID::OnAnimHomeToStartFrom, 0);
  GameData::Flags().canUseBackButton = false;
  StateStartFrom::I().location = "home";
  callbackAfterOut = [this] { HideBehindGame(); };
  StateManager::I().LoadNextState("StartFrom");
}

void StateHome::LeaveForGame() {
  callbackAfterOut = [this] {
    PostEvent(EventID::OnStateChanged, State::Playing);
    HideBehindGame();
  };
  StateManager::I().LoadNextState("Game");
}

// The last step of all three ways out. It waits for the slide to end, since switching the canvas
// off earlier would cut the slide short.
void StateHome::HideBehindGame() {
  CheckPauseAnimation();
  canvas().SetEnabled(false);
  PopUpDailyBonus::I().canUpdate = false;
}

}  // namespace tessory
