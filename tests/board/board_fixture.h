/*
 * Puts a chosen layout on the board by storing it as a saved game and launching into it, so a test
 * must call one of the Start methods before it moves blocks. Moves then go in as touches, and Seen
 * reads the result from the board. Faults that the bot collects on the way fail the test at its
 * end.
 */
#pragma once

#include "board/board.h"
#include "board/layouts.h"
#include "bot/bot.h"
#include "foundation/record/game_progress_snapshot.h"
#include "support/game_fixture.h"

namespace tessory {

// The whole game on a board of the test's choosing. Every frame is audited.
class BoardTest : public GameTest {
 protected:
  static constexpr std::string_view kSavedGameKey = "gameprogress_1";

  explicit BoardTest(const DriverOptions& options = {}) : GameTest(options) { SkipTutorials(); }
  void TearDown() override { EXPECT_EQ(bot.Fault(), ""); }

  // The default highest number stays below 10, where new shapes begin, so links come from the
  // layout alone.
  static GameProgressSnapshot GameWith(const Layout& layout, int highest = 9) {
    GameProgressSnapshot saved{.highestNum = highest, .connectors = layout.links};
    for (Cell cell : kCellsFromTop) saved.blocks[cell].num = layout.values[cell];
    return saved;
  }

  // Launches into that Classic game, with the countdown running.
  void Start(const GameProgressSnapshot& saved) { StartFromText(saved.ToJson()); }
  void Start(const Layout& layout, int highest = 9) { Start(GameWith(layout, highest)); }
  void StartFromText(std::string_view text) {
    prefs().SetString(kSavedGameKey, text);
    Launch();
    ReachBoard();
  }

  void ReachBoard() { ASSERT_TRUE(bot.ReachBoard()) << "stuck on " << Glance().screen; }

  void Settle() {
    ASSERT_TRUE(game.WaitUntil([] { return Board::I().IsStill(); }));
    game.Wait(0.25);
  }

  void Move(const std::vector<Cell>& path) {
    game.Drag(path);
    Settle();
  }

  // Without letting go.
  void Hold(Cell from, Cell to, int frames = 12) {
    game.Down(PixelOf(from));
    for (int i = 0; i < frames; ++i) game.Move(PixelOf(to));
  }

  static Layout Seen() { return Board::I().CurrentLayout(); }

  Bot bot{game};
};

}  // namespace tessory
