#include <algorithm>

#include "board/block.h"
#include "board/board.h"
#include "board/turn/board_turn.h"
#include "cosmetics/packages/page_view_block_mgr.h"
#include "platform/storage/files.h"
#include "rewards/goals/rules/stored_goals.h"
#include "rewards/wheel/button_count_down_spin_wheel.h"
#include "session/game_manager.h"
#include "session_fixture.h"

namespace tessory {
namespace {

constexpr char kNext[] = "Compliment.OnButtonNextClicked";
constexpr char kClaim[] = "StateGetReward.OnClaimClicked";
constexpr char kUnlockFree[] = "PageViewBlockMgr.OnButtonUnlockCliked";
constexpr char kClosePackages[] = "Packages.OnButtonCloseClicked";
constexpr double kFrame = 1.0 / 60;

// What the board has paid out, and what it still holds that would pay.
struct Tally {
  int coins = 0;
  int piggyBank = 0;
  int merges = 0;
  int goalBlocks = 0;
  // On the board, or paid: a free unlock used, a wheel button showing.
  int keys = 0;
  int tags = 0;

  bool operator==(const Tally&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
  return out << "coins " << tally.coins << ", piggy bank " << tally.piggyBank << ", merges "
             << tally.merges << ", goal blocks " << tally.goalBlocks << ", keys " << tally.keys
             << ", tags " << tally.tags;
}

enum class Leaving { Quit, BackgroundThenKill, Kill };

// A bottom row. Each road's keeps a pair that does not merge, so that no row comes at once.
GameProgressSnapshot Row(std::array<int, kBoardCols> values, int goalBlocks = 2) {
  GameProgressSnapshot game{.score = 100, .numBlock20 = goalBlocks, .highestNum = 24};
  game.startFrom = 5;
  for (int col = 0; col < kBoardCols; ++col) game.blocks[{kBottomRow, col}].num = values[col];
  return game;
}

// Each road pays out something and is left at one of its moments, before, during or after the
// payment. After the relaunch the player goes on as a player would: claims a praise that is
// offered, makes the road's merges again if their blocks are back, and opens a key's number. Then
// everything must have been paid exactly once.
class PaidOnceTest : public SessionTest {
 public:
  // A drag onto an equal block, or a drop above one.
  struct Merge {
    std::vector<Cell> path;
    Cell partner;
  };

  struct Road {
    const char* name;
    // Also stores what the road needs of the player's record.
    GameProgressSnapshot (PaidOnceTest::*game)();
    // Plays the road up to the moment and answers whether there was one.
    bool (PaidOnceTest::*play)(int moment);
    // The road's merges, made again after a relaunch that brought their blocks back.
    std::vector<Merge> merges;
    Tally paid;
  };

  GameProgressSnapshot PraisedPair() {
    GameProgressSnapshot game = Row({24, 24, 5, 7, 8, 5}, 0);
    game.blocks[{kBottomRow, 1}].rewards.coin = true;
    return game;
  }

  // The 24s' merge is praised; its claim pays 10 coins and 50 to the piggy bank.
  bool ThePraise(int moment) {
    game.Drag({{8, 0}, {8, 1}});
    const double waits[] = {0.35, 0.7};
    if (moment < 2) return game.Wait(waits[moment]), true;
    if (!WaitForButton(kNext, 5)) return false;
    if (moment == 2) return true;
    game.Tap(kNext);
    if (moment == 3) return game.Wait(1), true;
    Tap(kClaim);
    if (moment == 4) return game.Wait(0.5), true;
    if (moment == 5) return game.Wait(2.5), true;
    return moment == 6 && WaitForScreen("Game");
  }

  GameProgressSnapshot CoinThenKey() {
    GameProgressSnapshot game = Row({3, 3, 6, 6, 8, 8});
    game.blocks[{kBottomRow, 1}].rewards.coin = true;
    game.blocks[{kBottomRow, 3}].rewards.key = true;
    return game;
  }

  // A coin, then a key that flies for a second with the shield up before the packages open.
  bool AKeysFlight(int moment) {
    game.Drag({{8, 0}, {8, 1}});
    game.Wait(0.6);
    game.Drag({{8, 2}, {8, 3}});
    const double waits[] = {0.2, 0.5, 0.9};
    if (moment < 3) return game.Wait(waits[moment]), true;
    return moment == 3 && WaitForScreen("Package");
  }

  GameProgressSnapshot DropOntoACoin() {
    GameProgressSnapshot game = Row({3, 5, 7, 8, 9, 10});
    game.blocks[{kBottomRow, 0}].rewards.coin = true;
    game.blocks[{kBottomRow - 1, 1}].num = 3;
    game.blocks[{kBottomRow - 1, 4}].num = 10;
    game.blocks[{kBottomRow - 1, 2}].num = 8;
    game.blocks[{kBottomRow, 5}].rewards.spinWheel = true;
    return game;
  }

  // The dropped block slides into the one that carries the coin, which pays as it arrives. The
  // second drop does the same with a wheel tag.
  bool AMergesSlide(int moment) {
    const int frames[] = {1, 2, 4, 6, 9};
    if (moment >= 2 * std::ssize(frames)) return false;
    const bool isTag = moment >= std::ssize(frames);
    if (isTag) {
      game.Drag({{7, 1}, {7, 0}});
      game.Wait(1);
    }
    game.Drag(isTag ? std::vector<Cell>{{7, 4}, {7, 5}} : std::vector<Cell>{{7, 1}, {7, 0}});
    game.Wait(frames[moment % std::ssize(frames)] * kFrame);
    return true;
  }

  // A full board whose row is about to come. The continue throws the 1s and 2s, and an 8 falls
  // onto the coin block below it in the settle that follows.
  GameProgressSnapshot FullBoardOverACoin() {
    GameProgressSnapshot full{.score = 4315, .numBlock20 = 2, .highestNum = 12, .startFrom = 5};
    for (const Cell cell : kCellsFromTop) {
      full.blocks[cell].num = 12 - (cell.row * 2 + cell.col * 3) % 7;
      if (cell.row < 3) full.blocks[cell].num = cell.row % 2 + 1;
    }
    full.blocks[{3, 0}].num = full.blocks[{3, 1}].num = 2;
    full.blocks[{7, 0}].num = 1;
    full.blocks[{6, 0}].num = full.blocks[{8, 0}].num = 8;
    full.blocks[{5, 0}].num = 12;
    full.blocks[{8, 0}].rewards.coin = true;
    full.timeRemaining = 1;
    full.lastTimeSave = game.machine.clock.Now();
    return full;
  }

  // The continue is paid as it starts, and the coin as the settle after it merges the 8s.
  bool AContinuesSettle(int moment) {
    const double waits[] = {0.3, 1, 2, 3, 3.4, 3.6, 3.8, 4, 4.2, 4.4, 5};
    if (moment >= std::ssize(waits)) return false;
    EXPECT_TRUE(WaitForScreen("Continue", 10));
    game.Tap("StateContinue.OnContinueByCoinClicked");
    game.Wait(waits[moment]);
    return true;
  }

  // A player yet to meet the clock, whose tip comes due a moment after play begins.
  GameProgressSnapshot TipDueOverACoin() {
    prefs().SetInt(GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME, 0);
    prefs().SetInt("WillOpenTutorialBooster", 1);
    GameProgressSnapshot game = Row({3, 5, 7, 8, 9, 10});
    game.blocks[{kBottomRow, 0}].rewards.coin = true;
    game.blocks[{kBottomRow - 1, 1}].num = 3;
    game.blocks[{kBottomRow - 1, 2}].num = 8;
    game.timeRemaining = 2.9f;
    game.lastTimeSave = this->game.machine.clock.Now();
    return game;
  }

  // The 3 is held over the coin block as the tip comes: the tip drops it, and it merges under the
  // tip.
  bool TheClocksTipDuringAHold(int moment) {
    const double waits[] = {0, 0.1, 0.3, 1};
    if (moment >= std::ssize(waits)) return false;
    game.Down(PixelOf({7, 1}));
    game.Move(PixelOf({7, 0}));
    EXPECT_TRUE(game.WaitUntil([] { return Glance().screen == "Tip"; }, 3));
    game.Up();
    game.Wait(waits[moment]);
    return true;
  }

  // A 2 stands on the 4 that is held, over a 2 that carries a coin, and another 4 with a coin waits
  // two columns on.
  GameProgressSnapshot AFallBesideAHeldBlock() {
    GameProgressSnapshot game = Row({5, 2, 7, 8, 9, 10});
    game.blocks[{kBottomRow, 1}].rewards.coin = true;
    game.blocks[{kBottomRow - 1, 1}].num = game.blocks[{kBottomRow - 1, 3}].num = 4;
    game.blocks[{kBottomRow - 1, 3}].rewards.coin = true;
    game.blocks[{kBottomRow - 2, 1}].num = 2;
    return game;
  }

  // The held 4 leaves its column, so the 2 above it falls onto the other 2 and slides into it.
  // Still held, the 4 merges with its equal during that slide, and pays as the slide goes on.
  bool ADragMergeDuringASlide(int moment) {
    const int framesAfter[] = {0, 1, 2, 4, 8};
    if (moment >= std::ssize(framesAfter)) return false;
    const auto moveThrough = [this](Cell from, Cell to, int steps) {
      const PixelPoint start = PixelOf(from), end = PixelOf(to);
      for (int step = 1; step <= steps; ++step) {
        game.Move({std::lerp(start.x, end.x, step / 4.f), std::lerp(start.y, end.y, step / 4.f)});
      }
    };
    game.Down(PixelOf({7, 1}));
    moveThrough({7, 1}, {7, 2}, 4);
    game.Wait(3 * kFrame);
    moveThrough({7, 2}, {7, 3}, 3);
    EXPECT_EQ(Glance().board[7][3], 5);
    EXPECT_TRUE(Board::I().turn().IsMergeSliding());
    if (moment > 0) {
      game.Up();
      game.Wait((framesAfter[moment] - 1) * kFrame);
    }
    return true;
  }

  // The moment at which the player leaves, and how. A kill keeps only what has reached the disk.
  void Leave(Leaving leaving) {
    if (leaving == Leaving::BackgroundThenKill) game.GoToBackground();
    leaving == Leaving::Quit ? game.Quit() : game.Kill();
    // Back after a while, the dial starts afresh, and no row with rewards of its own comes.
    game.machine.clock.Advance(60);
  }

  void GoOn(const Road& road) {
    Launch();
    OpenClassic();
    TapToPlay();
    ClaimAnyPraise();
    for (const Merge& merge : road.merges) {
      const Observation seen = Glance();
      const auto valueAt = [&seen](Cell cell) { return seen.board[cell.row][cell.col]; };
      // Only a merge whose blocks are back, in the cells where the road found them.
      const int value = valueAt(merge.path.front());
      if (value == 0 || value != valueAt(merge.partner)) continue;
      game.Drag(merge.path);
      game.Wait(1.5);
      ClaimAnyPraise();
    }
    if (WaitForScreen("Package", 2)) {
      Tap(kUnlockFree);
      Tap(kClosePackages);
    }
    ASSERT_TRUE(WaitForScreen("Game"));
    game.Wait(1);
  }

  void ClaimAnyPraise() {
    if (!WaitForButton(kNext, 2)) return;
    Tap(kNext);
    Tap(kClaim);
    ASSERT_TRUE(WaitForScreen("Game", 10));
  }

  Tally Count() {
    Tally tally{.coins = prefs().GetInt("coin"),
                .piggyBank = prefs().GetInt("PiggyBankProgress"),
                .merges = prefs().GetInt("MERGE_X_BLOCK"),
                .goalBlocks = GameManager::I().numBlockMax,
                .keys = PageViewBlockMgr::GetUsedKeyUnlockFree("ALL"),
                .tags = ButtonCountDownSpinWheel::I().IsShowing() ? 1 : 0};
    for (const Block* block : Board::I().GetListBlocks()) {
      tally.keys += block->Rewards().key;
      tally.tags += block->Rewards().spinWheel;
    }
    return tally;
  }

  void StoreStart(const Road& road) {
    prefs().DeleteAll();
    SkipTutorials();
    // Endless is open, so the first goal block's praise leads straight back to the game.
    prefs().SetInt("highestnumber_1", 25);
    prefs().SetInt("unlockedEndlessMode", 1);
    prefs().SetInt("firstTimePlayEndless", 1);
    using enum GoalType;
    using enum DailyGoalKeys;
    const auto goal = [](GoalType kind, DailyGoalKeys key, int required) {
      return Goal{
          .requiredData = required, .frequency = Frequency::LOW, .prefsKey = key, .goalType = kind};
    };
    prefs().SetString("DAILY_GOALS", GoalsToJson({goal(MERGE_BLOCK, MERGE_X_BLOCK, 50),
                                                  goal(SPEND_COIN, SPEND_X_COIN, 500),
                                                  goal(WATCH_VIDEO, WATCH_VIDEO_ONCE, 1)}));
    prefs().SetString("DAILY_GOALS_TIME", game.machine.clock.Now().ToStored());
    // No row comes, with rewards of its own.
    ASSERT_TRUE(platform::WriteFile(game.machine.files.DataPath("remote_config.json"),
                                    R"({"TimePushRow2": "200,200,200,200"})"));
    prefs().SetInt("coin", 100);
    prefs().SetInt("PiggyBankProgress", 0);
    prefs().SetString(kClassicSave, (this->*road.game)().ToJson());
  }
};

const PaidOnceTest::Road kRoads[] = {
    {"the praise's claim",
     &PaidOnceTest::PraisedPair,
     &PaidOnceTest::ThePraise,
     {{{{8, 0}, {8, 1}}, {8, 1}}},
     {.coins = 111, .piggyBank = 50, .merges = 1, .goalBlocks = 1}},
    {"a key's flight",
     &PaidOnceTest::CoinThenKey,
     &PaidOnceTest::AKeysFlight,
     {{{{8, 0}, {8, 1}}, {8, 1}}, {{{8, 2}, {8, 3}}, {8, 3}}},
     {.coins = 101, .merges = 2, .goalBlocks = 2, .keys = 1}},
    {"a merge's slide",
     &PaidOnceTest::DropOntoACoin,
     &PaidOnceTest::AMergesSlide,
     {{{{7, 1}, {7, 0}}, {8, 0}}, {{{7, 4}, {7, 5}}, {8, 5}}},
     {.coins = 101, .merges = 2, .goalBlocks = 2, .tags = 1}},
    {"a continue's settle",
     &PaidOnceTest::FullBoardOverACoin,
     &PaidOnceTest::AContinuesSettle,
     // Any touch on the block settles the board.
     {{{{7, 0}}, {8, 0}}},
     {.coins = 71, .merges = 1, .goalBlocks = 2}},
    {"a drag merge during a slide",
     &PaidOnceTest::AFallBesideAHeldBlock,
     &PaidOnceTest::ADragMergeDuringASlide,
     {{{{7, 1}, {7, 2}, {7, 3}}, {7, 3}}},
     {.coins = 102, .merges = 2, .goalBlocks = 2}},
    {"the clock's tip during a hold",
     &PaidOnceTest::TipDueOverACoin,
     &PaidOnceTest::TheClocksTipDuringAHold,
     {{{{7, 1}, {7, 0}}, {8, 0}}},
     {.coins = 101, .merges = 1, .goalBlocks = 2}},
};

TEST_F(PaidOnceTest, WhatTheBoardPaysIsPaidOnceWhereverThePlayerLeaves) {
  for (const Road& road : kRoads) {
    for (int moment = 0;; ++moment) {
      bool reached = true;
      for (const Leaving leaving : {Leaving::Quit, Leaving::BackgroundThenKill, Leaving::Kill}) {
        SCOPED_TRACE(testing::Message() << road.name << ", moment " << moment << ", leaving "
                                        << static_cast<int>(leaving));
        StoreStart(road);
        Launch();
        OpenClassic();
        TapToPlay();
        reached = (this->*road.play)(moment);
        if (!reached) {
          game.Quit();
          break;
        }
        Leave(leaving);
        GoOn(road);
        EXPECT_EQ(Count(), road.paid);
        game.Quit();
      }
      if (!reached) break;
    }
  }
}

const PaidOnceTest::Road& RoadNamed(std::string_view name) {
  return *std::ranges::find_if(kRoads, [name](const auto& road) { return road.name == name; });
}

// What is due is on the disk as the frame that writes it ends, also a payment whose save waited
// for a slide, and at once as the app goes to the background or quits, even with the slide still
// on its way.
TEST_F(PaidOnceTest, WhatIsDueIsOnTheDiskAsItsFrameEndsAndAsTheAppLeaves) {
  enum class Leaving { None, Background, Quit };
  const PaidOnceTest::Road& road = RoadNamed("a drag merge during a slide");
  for (const Leaving leaving : {Leaving::None, Leaving::Background, Leaving::Quit}) {
    SCOPED_TRACE(static_cast<int>(leaving));
    StoreStart(road);
    Launch();
    OpenClassic();
    TapToPlay();
    ASSERT_TRUE((this->*road.play)(0));
    if (leaving == Leaving::None) {
      game.Up();
      game.Wait(0.5);
    }
    if (leaving == Leaving::Background) game.GoToBackground();
    if (leaving == Leaving::Quit) game.Quit();
    const platform::Preferences onDisk(game.machine.files.DataPath(platform::kPreferencesFile));
    EXPECT_EQ(onDisk.GetInt("coin"), prefs().GetInt("coin"));
    EXPECT_EQ(onDisk.GetString(kClassicSave), prefs().GetString(kClassicSave));
    // With the drag's merge, and the slide's.
    const auto kept = GameProgressSnapshot::FromJson(onDisk.GetString(kClassicSave));
    ASSERT_TRUE(kept);
    EXPECT_EQ((kept->blocks[Cell{7, 3}].num), 5);
    EXPECT_EQ((kept->blocks[Cell{8, 1}].num), 3);
    if (leaving != Leaving::Quit) game.Kill();
  }
}

// A wheel tag is spent as its button hides by itself, and a kill then does not bring it back.
TEST_F(PaidOnceTest, ATagSpentAsItsButtonHidesStaysSpent) {
  StoreStart(RoadNamed("a merge's slide"));
  Launch();
  OpenClassic();
  TapToPlay();
  game.Drag({{7, 4}, {7, 5}});
  ASSERT_TRUE(game.WaitUntil([] { return ButtonCountDownSpinWheel::I().IsShowing(); }, 10));
  ASSERT_TRUE(game.WaitUntil([] { return !ButtonCountDownSpinWheel::I().IsShowing(); }, 65));
  game.Wait(0.1);
  game.Kill();
  Launch();
  OpenClassic();
  EXPECT_EQ(Count().tags, 0);
  game.Quit();
}

}  // namespace
}  // namespace tessory
