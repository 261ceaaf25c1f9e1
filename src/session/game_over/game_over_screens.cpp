/*
 * Creates the three game-over screens, handing each state its freshly built view, and restarts the
 * game from a chosen start point.
 */
#include "session/game_over/game_over_screens.h"

#include "board/board.h"
#include "foundation/record/game_data.h"
#include "session/game_manager.h"
#include "session/game_over/continue_view.h"
#include "session/game_over/end_view.h"
#include "session/game_over/start_from_view.h"
#include "session/game_over/state_continue.h"
#include "session/game_over/state_end.h"
#include "session/game_over/state_start_from.h"

namespace tessory {

void RestartFrom(int startPoint) {
  GameData::SetStartPoint(startPoint);
  // Record and board both get the point before the restart, so that the new game finds it in
  // place.
  Board::I().SetValueHighestNumber(startPoint);
  GameManager::I().RestartGame();
}

void AddGameOverScreens(Node& scene) {
  Node& offer = scene.AddChild("Continue");
  offer.Add<StateContinue>(BuildContinueView(offer));
  Node& end = scene.AddChild("End");
  end.Add<StateEnd>(BuildEndView(end));
  Node& startFrom = scene.AddChild("StartFrom");
  startFrom.Add<StateStartFrom>(BuildStartFromView(startFrom));
}

}  // namespace tessory
