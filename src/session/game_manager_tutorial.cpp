// The tutorial's steps, and the guides that each puts on the board.
#include "board/board.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "platform/log.h"
#include "rewards/free_coin/button_countdown.h"
#include "services/analytics/game_event_log.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"
#include "session/tutorial/perfect_arc_move.h"
#include "session/tutorial/tutorial_guides.h"

namespace tessory {
namespace {

constexpr int kLastStepAfterGuide = 4;
constexpr float kMarkerScale = 0.42f;

void ShowHandPath(const std::vector<Cell>& cells) {
  Board::I().ShowHandAnim(Board::I().GetPath(cells));
}

// Over the two blocks that stand between the threes.
void ShowBigJump() {
  Board& board = Board::I();
  const Vec2 center = board.CenterPoint({8, 2}, {8, 5});
  Constant::Live().CIRCLE_ROTATE_SPEED = 9.361702f;
  board.ShowAnimatedLineBig(center, 0.675f, true, -0.45f, -0.6f);
  Constant::Live().CIRCLE_MOTION_SPEED = 1.4137168f;
  board.ShowHandAnim(center, 0.1f, 1.5f, true, 180);
}

void BeginStep(int step) {
  switch (step) {
    case 1: return ShowHandPath({{8, 1}, {8, 2}});
    case 2:
      Board::I().ShowAnimatedSquare({8, 3}, kMarkerScale);
      return ShowHandPath({{7, 5}, {7, 4}, {7, 3}, {8, 3}});
    case 3: return ShowBigJump();
    case 4: return ShowHandPath({{8, 4}, {8, 5}});
    case 5: return ShowHandPath({{8, 3}, {8, 5}});
    case 6: return Board::I().GoToStep7();
    case 9: return PostEvent(EventID::OnFinishTutorial);
    default: return;
  }
}

}  // namespace

void GameManager::SetTutorialStep(int step) {
  Log::Info("Tutorial step {}", step);
  tutorialStep_ = step;
  PerfectArcMove::HideHand();
  if (step >= 1 && step <= kLastStepAfterGuide) HideTutorialGuides();
  BeginStep(step);
  PostEvent(EventID::OnUpdateTextTutorial, step);
}

void GameManager::BeginTutorial(bool openedFromHome) {
  // A replay ends an offer that is showing: its press would wait for the tutorial's end, and the
  // game after the tutorial begins a hidden period of its own.
  if (ButtonCountdown::I().IsShowing()) ButtonCountdown::I().Hide();
  GameData::Flags().isOpenTutorialFromHome = openedFromHome;
  GameData::SetDidPlayVersionHasContinueHeart();
  GameEventLog::LogBeginTutorial();
  StateGame::I().SetActiveTextTutorial(true, false);
  PostEvent(EventID::OnProgressbarChanged, 1);
  StateGame::I().AnimProgressbarFadeIn(0, true);
  InitTutorial();
}

void GameManager::InitTutorial() {
  SetState(State::Tutorial);
  SetTutorialStep(0);
  Board::I().InitTutorial();
  score = numBlockMax = 0;
  StateGame::I().SetActiveButtonSkip(GameData::FirstTimeCompleteTutorial() ||
                                     GameData::AnyHighScore());
  ShowNumbers();
}

}  // namespace tessory
