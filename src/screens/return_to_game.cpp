/*
 * Posts the state change that puts play back to a booster in use or to normal play, judged by the
 * session's previousState.
 */
#include "screens/return_to_game.h"

#include "board/board.h"
#include "foundation/core/event_dispatcher.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {

void ReturnToGame() {
  GameManager& session = GameManager::I();
  if (session.previousState != State::UseBooster) {
    Board::I().ResumeProgressbar();
    return PostEvent(EventID::OnStateChanged, State::Playing);
  }
  PostEvent(EventID::OnStateChanged, State::UseBooster);
  // Any other booster is done here with the state change alone.
  if (session.usingBooster != BoosterType::FreezeTime) return;
  StateGame::I().SetActiveBoosterItems(false);
  session.isUsingBooster = true;
}

}  // namespace tessory
