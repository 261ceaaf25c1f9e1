/*
 * Measures a full board in two ways: what a frame costs, idle or with a block held, and what
 * drawing it costs. PlayFullBoard stores the saved progress before it launches the game and goes
 * to the board, so both benchmarks start from the same state.
 */
#include "board/board.h"
#include "bot/bot.h"
#include "drawing.h"
#include "driver/driver.h"
#include "foundation/record/game_data.h"
#include "foundation/record/game_progress_snapshot.h"

namespace tessory {
namespace {

// Every cell taken, with no two equal blocks touching, and a dozen connectors.
void PlayFullBoard(Driver& game) {
  GameProgressSnapshot saved{.highestNum = 24};
  for (Cell cell : kCellsFromTop) {
    // Counts through the cells and wraps after 23, so a value lies between 1 and 23, below
    // highestNum, and side neighbours differ.
    saved.blocks[cell].num = (cell.row * kBoardCols + cell.col) % 23 + 1;
    if (cell.row > 2 && cell.col % 3 == 0) saved.connectors.push_back({cell, cell + kRight});
  }
  game.machine.prefs.SetString("gameprogress_1", saved.ToJson());
  game.machine.prefs.SetInt("finishTutorial", 1);
  game.machine.prefs.SetInt(GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME, 1);
  game.Launch();
  Bot(game).ReachBoard();
  game.Wait(5);
}

// "timesRealTime" is to be at least 100.
void FullBoardFrame(benchmark::State& state, bool holdingBlock) {
  Driver game;
  PlayFullBoard(game);
  if (holdingBlock) game.Down(PixelOf({0, 0}));
  for (auto _ : state) {
    Board::I().ResetProgressbar();
    game.Frame();
  }
  // Game seconds per measured second: if a frame stands for 1/60 s and costs 100 microseconds,
  // this reads about 167.
  state.counters["timesRealTime"] = {Driver::kFrame, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK_CAPTURE(FullBoardFrame, Idle, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullBoardFrame, BlockHeld, true)->Unit(benchmark::kMicrosecond);

// At most 20 draw calls and 6 "fullQuads".
void DrawFullBoard(benchmark::State& state) {
  Driver game;
  PlayFullBoard(game);
  MeasureDrawing(state);
}
BENCHMARK(DrawFullBoard)->Apply(TimeDrawing);

}  // namespace
}  // namespace tessory
