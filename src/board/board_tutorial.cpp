/*
 * Lays out the tutorial board, shows its guides and moves the tutorial on to its end. InitTutorial
 * builds the first board with a circling hand and a curved line. Further guides are spawned from
 * the pool at given cells or points and go back to it when hidden. The last stretch runs from
 * ShowProgressbarTutorial through GoToStep7 to FinishTutorial, with a pause before each of the
 * two.
 */
#include "board/board.h"
#include "board/dynamic_grid.h"
#include "foundation/constant.h"
#include "foundation/core/g_pool_manager.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"
#include "session/tutorial/animated_curve_line.h"
#include "session/tutorial/animated_square.h"
#include "session/tutorial/perfect_arc_move.h"
#include "session/tutorial/tutorial_guides.h"

namespace tessory {
namespace {

// Row, column and value. Row 0 is the top, so the 5 stands on the 3 in column 5.
constexpr std::pair<Cell, int> kTutorialBlocks[] = {{{8, 0}, 1}, {{8, 1}, 2}, {{8, 2}, 1},
                                                    {{8, 4}, 4}, {{8, 5}, 3}, {{7, 5}, 5}};
constexpr int kClosingStep = 7;
constexpr int kTimerStep = 8;
constexpr int kFinalStep = 9;
constexpr float kPauseAfterDial = 1;
constexpr float kPauseBeforeFinalStep = 0.4f;

// Moves on by a single step and not straight to the given one: with 7 given, step 5 becomes 6 and
// step 7 stays.
void AdvanceUnlessAt(int step) {
  GameManager& game = GameManager::I();
  if (game.TutorialStep() != step) game.SetTutorialStep(game.TutorialStep() + 1);
}

void DespawnCopies(const Template& guide) {
  GPoolManager& pool = GPoolManager::I();
  if (!pool.GetAllActiveBlock(guide).empty()) pool.DespawnAll(guide);
}

// The height and the scale are in cells.
template <class Guide>
Guide& SpawnGuide(const Template& from, Vec2 position, float height, float scale) {
  const float cell = DynamicGrid::CellDistance();
  Guide& guide = GPoolManager::I().Spawn<Guide>(from);
  guide.node().SetPosition(position + Vec2(0, height * cell)).SetLocalScale(scale * cell);
  return guide;
}

void ShowLine(const Template& from, Vec2 position, float scale, bool clockwise, float offset1,
              float offset2) {
  // Clears both kinds of line, so a small and a big one are not shown together.
  Board::I().HideAnimatedLine();
  auto& line = SpawnGuide<AnimatedCurveLine>(from, position, offset1, scale);
  line.SetOffset(offset2);
  line.clockwise = clockwise;
}

PerfectArcMove& ShowHand(Vec2 position, float offset) {
  const Template& hand = TutorialGuides::I().hand;
  // One hand at a time: the old one goes before the new one is spawned.
  DespawnCopies(hand);
  return SpawnGuide<PerfectArcMove>(hand, position, offset, Constant::HAND_SCALE);
}

}  // namespace

void Board::InitTutorial(int index) {
  DeSpawnBoard();
  isInitialized = true;
  // Other indices get an empty board that counts as initialized.
  if (index != 0) return;

  // The cell of the 2, between the two 1s.
  const Vec2 center = GridToPixel({8, 1});
  Constant::Live().CIRCLE_ROTATE_SPEED = 5;
  ShowAnimatedLine(center, 0.6f, /*clockwise=*/true, -0.4f, -0.2f);
  Constant::Live().CIRCLE_MOTION_SPEED = 0.3f * kPi;
  ShowHandAnim(center, 0.1f, 1.12f, /*clockwise=*/true, 180);
  for (const auto& [cell, value] : kTutorialBlocks) CreateBlock(cell, value);
}

void Board::ShowAnimatedLine(Vec2 position, float scale, bool clockwise, float offset1,
                             float offset2) {
  ShowLine(TutorialGuides::I().curveLine, position, scale, clockwise, offset1, offset2);
}

void Board::ShowAnimatedLineBig(Vec2 position, float scale, bool clockwise, float offset1,
                                float offset2) {
  ShowLine(TutorialGuides::I().curveLineBig, position, scale, clockwise, offset1, offset2);
}

void Board::ShowHandAnim(Vec2 position, float offset, float radius, bool clockwise, float angle) {
  ShowHand(position, offset).InitCirleMotion(radius, clockwise, angle);
}

void Board::ShowHandAnim(std::vector<Vec2> path) {
  ShowHand({0, 0}, 0).InitMotion(std::move(path));
}

void Board::ShowAnimatedSquare(Cell cell, float scale) {
  // Earlier squares stay, so several cells can be marked at once; HideAnimatedSquare removes them
  // together.
  SpawnGuide<AnimatedSquare>(TutorialGuides::I().square, GridToPixel(cell), 0, scale);
}

void Board::HideAnimatedLine() {
  DespawnCopies(TutorialGuides::I().curveLine);
  DespawnCopies(TutorialGuides::I().curveLineBig);
}

void Board::HideAnimatedSquare() { DespawnCopies(TutorialGuides::I().square); }

Vec2 Board::CenterPoint(Cell first, Cell second) const {
  return (GridToPixel(first) + GridToPixel(second)) / 2.f;
}

std::vector<Vec2> Board::GetPath(const std::vector<Cell>& cells) const {
  std::vector<Vec2> path;
  for (Cell cell : cells) {
    // Cells off the board are skipped, so the path can be shorter than the list, or empty.
    if (IsValidPosition(cell)) path.push_back(GridToPixel(cell));
  }
  return path;
}

void Board::GoToStep7() {
  AdvanceUnlessAt(kClosingStep);
  // Ends a sequence still under way, so two calls do not leave two routines to set the step.
  StopSequenceTutorial();
  sequenceTutorial_ = StartRoutine(FinishTutorial());
}

void Board::GoToStep8() { AdvanceUnlessAt(kTimerStep); }

void Board::ShowProgressbarTutorial() {
  // After the bar's animation come 1 second here and 0.4 in FinishTutorial, so the final step is
  // set about 1.4 seconds later.
  const auto goOn = [this] { CallAfter(kPauseAfterDial, [this] { GoToStep7(); }); };
  StateGame::I().AnimProgressbarFadeInTutorial(goOn, 0);
}

Routine Board::FinishTutorial() {
  co_await Seconds(kPauseBeforeFinalStep);
  GameManager& game = GameManager::I();
  if (game.TutorialStep() != kFinalStep) game.SetTutorialStep(kFinalStep);
}

}  // namespace tessory
