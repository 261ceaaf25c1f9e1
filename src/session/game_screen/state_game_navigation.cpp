// The buttons that lead to other screens. The pause button also leads back from them.
#include "art/icons.h"
#include "board/board.h"
#include "board/turn/board_drag.h"
#include "cosmetics/packages/packages.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "rewards/free_coin/free_coin.h"
#include "screens/menus/state_choose_mode.h"
#include "screens/menus/state_pause.h"
#include "screens/shop/shop_visit.h"
#include "screens/shop/state_shop.h"
#include "screens/state_manager.h"
#include "session/game_manager.h"
#include "session/game_over/state_start_from.h"
#include "session/game_screen/game_view.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

bool IsCurrent(std::string_view screen) { return StateManager::I().CurrentStateName() == screen; }

}  // namespace

// The first endless notice counts as occupation too: ShowNotiFirstTimePlayEndless holds its flag
// for about 3.4 seconds, so a pause pressed meanwhile does not suspend play at once.
bool StateGame::IsBoardOccupied() {
  return Board::I().isPushingRow || Board::I().isPlayingAnim ||
         GameData::Flags().isPlayingAnimFirstPlayEndless;
}

bool StateGame::IsBlockInHand() { return Board::I().drag().IsInHand(); }

bool StateGame::IsPlayHeldBack() {
  return FreeCoin::I().IsShowing() || GameManager::I().state() == State::UseBooster;
}

// The best score flag goes up in UpdateScoreText and comes down at the end of ConfettiEffect, so
// one celebration keeps the screen busy for about 0.2 + 0.5 + 4 = 4.7 seconds.
bool StateGame::IsBusy() const {
  return GameData::Flags().isPlayingAnimBestScore || IsTapToPlayShowing2() ||
         GameManager::I().IsUsingClock() || IsBoardOccupied();
}

bool StateGame::IsKeyOnItsWay() { return Packages::I().willOpenPackageBlock; }

// This looks at the name of the current screen and not at the session's state. A caller that must
// also turn away a booster in use has to test the state itself, as OnChooseModeClicked does.
bool StateGame::CanUseBottomBar() const {
  return !IsBusy() && !IsBlockInHand() && !Board::I().IsCheckingToShowTutorialBoosterRefillTime() &&
         IsCurrent("Game");
}

void StateGame::UpdateUIButtonPause(bool isPause) {
  view_->top.btnPause.icon->SetSprite(isPause ? art::icons::close : art::icons::pause);
}

// The order of the tests matters. Pause and ChooseMode come before the animation tests, so a
// running celebration cannot lock the player inside them. The shop is known by the session's state
// and the other screens by name, which is why both kinds of test appear.
void StateGame::OnButtonPauseClicked() {
  const GameData::RunFlags& flags = GameData::Flags();
  if (flags.isPlayingTutorial || IsKeyOnItsWay() || IsBlockInHand()) return;
  if (IsCurrent("Pause")) return ResumeFrom(StatePause::I());
  if (IsCurrent("ChooseMode")) return StateChooseMode::I().OnCloseClicked();
  if (flags.isPlayingAnimBestScore || IsTapToPlayShowing2() || flags.isFlashingProgressbar) return;

  if (GameManager::I().state() == State::Shop) return CloseShop();
  // A booster ends by resuming play, which must not happen under the pause screen.
  if (GameManager::I().state() == State::UseBooster) return;
  if (!IsCurrent("Game")) return LeaveOtherScreen();
  OpenPause();
}

void StateGame::OpenPause() {
  // The flag is raised before the board is looked at. While a row is being pushed or an animation
  // plays, this call leaves just the flag behind and does not load the pause screen.
  GameData::Flags().isOpeningPause = true;
  if (!IsBoardOccupied()) SuspendPlayFor("Pause");
}

// Saving and recording come first, while the game is still the current screen. The session's state
// is not changed here, so a caller that needs a new one posts it, as OnChooseModeClicked does.
void StateGame::SuspendPlayFor(std::string_view screen) {
  PostEvent(EventID::OnSaveGame);
  GameManager::I().RecordDailyBest();
  Board::I().PauseProgressbar();
  StateManager::I().LoadNextState(screen);
  AnimBoostersOut(0);
  UpdateUIButtonPause(true);
}

void StateGame::ResumeFrom(GameState& screen) {
  screen.OnSetActiveSound(false);
  StateManager::I().LoadNextState("Game");
  // The change to Playing and the countdown are left to the callback, so that they do not start
  // while the old screen is still leaving. The lambda holds the screen by reference, so the screen
  // has to outlive it.
  screen.callbackAfterOut = [&screen] {
    PostEvent(EventID::OnStateChanged, State::Playing);
    Board::I().ResumeProgressbar();
    screen.canvas().SetEnabled(false);
  };
  AnimBoostersIn(0);
  UpdateUIButtonPause(false);
}

void StateGame::CloseShop() {
  // This is read before OnStateChanged is posted below, so that the later choices rest on where
  // the shop was opened from.
  const State before = GameManager::I().previousState;
  const bool toPause = before == State::Pause;
  // On the way back to the pause screen the boosters stay away, since SuspendPlayFor sent them
  // out. AnimShopOut would bring them in as well.
  if (toPause) {
    AnimTopBarInForShop(0);
    AnimProgressbarIn(0);
  } else {
    AnimShopOut(0);
  }
  // A shop opened from Pause returns to Pause and one opened during UseBooster returns to
  // UseBooster, so the booster carries on. Any other previous state, such as Home, becomes
  // Playing.
  PostEvent(EventID::OnStateChanged,
            toPause || before == State::UseBooster ? before : State::Playing);
  StateShop::I().OnSetActiveSound(false);
  StateManager::I().LoadNextState(toPause ? "Pause" : "Game");
  UpdateUIButtonPause(toPause);
}

void StateGame::LeaveOtherScreen() {
  StateStartFrom& startFrom = StateStartFrom::I();
  if (IsCurrent("StartFrom")) {
    startFrom.OnSetActiveSound(false);
    startFrom.imgDashedLine->SetColor(Constant::TRANSPARENT_COLOR);
  }
  const GameManager& session = GameManager::I();
  const bool cameFromHome =
      session.state() == State::StartFrom && session.previousState == State::Home;
  // The pause screen would offer to resume the lost game.
  const bool isGameLost = IsCurrent("StartFrom") && startFrom.location == "gameover";
  // One reason is enough to go Home: the session entered StartFrom from Home, the start-from
  // screen is up with the location "gameover", or the location is "home". Otherwise the way leads
  // to Pause.
  const bool toHome = cameFromHome || isGameLost || startFrom.location == "home";
  StateManager::I().LoadNextState(toHome ? "Home" : "Pause");
  UpdateUIButtonPause(false);
}

void StateGame::OnShopClicked() {
  if (!IsBusy() && !IsBlockInHand() && !GameData::Flags().isPlayingTutorial) ShowShop();
}

// There are no checks here; OnShopClicked makes them first. Other callers have to decide for
// themselves whether the shop may open.
void StateGame::ShowShop() {
  GameManager::I().SaveGameAsScreenOpens();
  if (GameManager::I().state() == State::Pause) StatePause::I().OnExit();
  willDisableCanvas = true;
  OpenShop("play");
}

void StateGame::OnButtonPackageClicked() {
  if (!CanUseBottomBar()) return;
  PostEvent(EventID::OnSaveGame);
  PostEvent(EventID::OnStateChanged, State::Packages);
  Packages::I().openFrom = "Play";
  StateManager::I().LoadNextState("Package");
}

void StateGame::OnChooseModeClicked() {
  if (IsKeyOnItsWay() || !CanUseBottomBar() || GameManager::I().state() != State::Playing) return;
  SuspendPlayFor("ChooseMode");
  // The mode chooser counts as a pause for the session. Posting this last lets the save and the
  // daily best in SuspendPlayFor run while the state is still Playing.
  PostEvent(EventID::OnStateChanged, State::Pause);
}

}  // namespace tessory
