/*
 * Checks what a merge or a booster pays out beyond score: leaderboard posts, keys, wheel tags and
 * raised numbers. Tests place rewards in a saved game, start it, and merge the blocks that carry
 * them. Full-screen steps are awaited by name, and ReachBoard then leads back to play.
 */
#include "board/block.h"
#include "board/board_fixture.h"
#include "board/board_sorting.h"
#include "foundation/core/event_dispatcher.h"
#include "sdk/game_service.h"
#include "sdk/services.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

class Rewards : public BoardTest {
 protected:
  Rewards() { game.SetAds(AdsMode::None); }

  // 0 for an empty leaderboard.
  int64_t Top(std::string_view board) {
    // Stays -1 if no answer arrives, so a missing answer is not mistaken for an empty leaderboard.
    // The callback writes to this local, so it has to run before the function returns, within the
    // one frame below.
    int64_t top = -1;
    PerRun<sdk::Services>().gameService->LoadTopScores(
        board, 1, [&](const auto&, const auto& scores) { top = scores.empty() ? 0 : scores[0]; });
    game.Frame();
    return top;
  }

  // The bar has no button for it.
  void ArmRaiseBooster() {
    // Puts the game by hand into the state of a chosen booster: the type first, then the state
    // change, the overlay that lets taps through, and the blocks raised above it.
    GameManager::I().usingBooster = BoosterType::IncreaseNumber;
    PostEvent(EventID::OnStateChanged, State::UseBooster);
    StateGame::I().SetActiveBoosterOverlay(true, /*interactWithBlock=*/true);
    Board::I().SetAllBlockLayer(sorting::kLiftedBlock, /*force=*/false);
    game.Wait(0.5);
  }
};

TEST_F(Rewards, TheFirstGoalBlockPostsItsTimeAndTheFifthItsCount) {
  prefs().SetInt("isLoginLB", 1);
  GameProgressSnapshot saved = GameWith(Stack({{24, 24, 3, 3}}), 24);
  saved.gameDuration = 100;
  Start(saved);
  GameData::SetStartPoint(10);
  game.Drag({{8, 0}, {8, 1}});
  ASSERT_TRUE(WaitForScreen("Compliment", 3));
  // 100 seconds of saved play are posted in milliseconds, with 2 seconds of slack for the turn
  // itself. Only the board of start point 10 receives them.
  EXPECT_NEAR(Top("classic_time_10"), 100'000, 2000);
  EXPECT_EQ(Top("classic_time_5"), 0);
  ReachBoard();
  game.Quit();

  saved.numBlock20 = 4;
  saved.highestNum = 25;
  Start(saved);
  game.Drag({{8, 0}, {8, 1}});
  ASSERT_TRUE(WaitForScreen("Compliment", 3));
  EXPECT_EQ(Top("classic_goal_blocks"), 5);
}

TEST_F(Rewards, AKeyRisesInANewRowAndThereIsNeverASecond) {
  Start(Stack({{1, 2, 1}}), 9);
  // The board is dealt afresh to make room, which the audit would take for lost blocks.
  game.afterFrame = nullptr;
  const auto countKeys = [] {
    return std::ranges::count_if(Board::I().GetListBlocks(),
                                 [](const Block* block) { return block->Rewards().key; });
  };
  const auto pushRow = [&] {
    Board::I().PushNewRow(/*isForcePushNewRow=*/true);
    Settle();
  };
  // Each deal takes two rows before the next one makes room. The bound of 60 turns a key that
  // never comes into a failure instead of an endless loop.
  for (int row = 0; countKeys() == 0; ++row) {
    ASSERT_LT(row, 60);
    if (row % 2 == 0) Board::I().Init();
    pushRow();
  }
  EXPECT_TRUE(Board::I().keyOnBoard);
  // Dealing afresh takes the key block away, but a key once given still rules out another in all
  // 30 rows.
  for (int row = 0; row < 30; ++row) {
    Board::I().Init();
    pushRow();
    ASSERT_EQ(countKeys(), 0);
  }
}

TEST_F(Rewards, AMergedTagFliesToTheWheelsButton) {
  constexpr char kWheel[] = "ButtonCountDownSpinWheel.OnButtonClicked";
  GameProgressSnapshot saved = GameWith(Stack({{1, 1, 5, 5}}));
  saved.blocks[{8, 1}].rewards.spinWheel = true;
  Start(saved);
  game.Drag({{8, 0}, {8, 1}});
  EXPECT_FALSE(game.FindButton(kWheel));
  EXPECT_TRUE(WaitForButton(kWheel, 2));
}

TEST_F(Rewards, AKeyMergedAtTheLastMomentIsUsedBeforeTheGameEnds) {
  GameProgressSnapshot saved = GameWith(Stack({{9}, {1}, {8}, {2}, {7}, {3}, {6}, {4}, {5, 1, 1}}));
  saved.blocks[{8, 1}].rewards.key = true;
  Start(saved);
  // Holding the block still for 16 seconds makes the row due and keeps it waiting. The merge and
  // the release then come together, when the full column 0 would otherwise end the game.
  Hold({8, 2}, {8, 2});
  game.Wait(16);
  for (int frame = 0; frame < 4; ++frame) game.Move(PixelOf({8, 1}));
  game.Up();
  ASSERT_TRUE(WaitForScreen("Package", 3));
  game.Wait(5);
  ASSERT_EQ(Glance().screen, "Package");
  ReachBoard();
  game.Wait(5);
  ReachBoard();
  EXPECT_EQ(GameManager::I().ContinueCount, 1);
}

TEST_F(Rewards, TheRaiseBoosterTakesOneTappedBlockButNeverMakesTheGoal) {
  Start(Stack({{2}, {3, 24, 7, 7}}), 24);
  ArmRaiseBooster();
  // Raising the 24 would make the goal block, so the tap is refused and the booster stays armed.
  // The drag does nothing either while it is armed.
  game.TapAt(PixelOf({8, 1}));
  game.Drag({{8, 2}, {8, 3}});
  EXPECT_EQ(Seen(), Stack({{2}, {3, 24, 7, 7}}));
  EXPECT_EQ(Glance().session, "UseBooster");

  // The 2 becomes a 3 and merges with the 3 below into a 4. The booster is spent by then, so the
  // second tap leaves the 7 alone.
  game.TapAt(PixelOf({7, 0}));
  game.TapAt(PixelOf({8, 2}));
  game.Wait(2);
  EXPECT_EQ(Seen(), Stack({{4, 24, 7, 7}}));
  EXPECT_EQ(Glance().session, "Playing");
  Move({{8, 2}, {8, 3}});
  EXPECT_EQ((Seen().values[{7, 3}]), 8) << "merged, and lifted by the row that this brings";
}

}  // namespace
}  // namespace tessory
