/*
 * Drives the game through what follows a full board: the continue paid with coins or a video, the
 * result with its share card, and the choice of where the next game starts. The ladder and the
 * start point rules are also tested on their own, without a running game. The screen tests build
 * on a chain of helpers: Lose plays a saved board until the countdown runs out, ReachEnd then
 * turns the continue down, and ReachStartFrom asks for a replay. These helpers play without ads,
 * so videos are enabled after them, while the remote config is written before them.
 */
#include <filesystem>

#include "board/board.h"
#include "bot/bot.h"
#include "game_over_fixture.h"
#include "platform/image/bitmap.h"
#include "rewards/free_coin/free_coin.h"
#include "screens/state_manager.h"
#include "session/game_manager.h"
#include "session/game_over/continue_ladder.h"
#include "session/game_over/start_from_rules.h"

namespace tessory {
namespace {

TEST(ContinueLadderTest, TheLastEntryRepeatsAndAnEmptyOneEndsTheContinues) {
  // The argument of EntryFor is the number of continues already used, counted from zero: 1 gives
  // the second entry, and 50 is held at the fourth.
  const ContinueLadder standard("1|30,1|60,1|90,0|300");
  EXPECT_EQ(standard.EntryFor(1), (ContinueEntry{1, 60}));
  EXPECT_EQ(standard.EntryFor(50), (ContinueEntry{0, 300}));
  EXPECT_TRUE(standard.CanContinue(50));

  const ContinueLadder limited("1|30,1|60,0|0,1|90");
  EXPECT_TRUE(limited.CanContinue(1));
  EXPECT_FALSE(limited.CanContinue(2));
  // Entry 3 is a usable 1|90, but the 0|0 before it has already ended the ladder.
  EXPECT_FALSE(limited.CanContinue(3));
}

TEST(ContinueLadderTest, WhatDoesNotReadCountsAsZero) {
  // Each number is read whole or not at all: 3x does not pass as 3, and a negative or too large
  // price becomes 0 too. Spaces around a number are allowed, so the last text still gives 1.
  for (const char* text : {"1", "1|", "1|x", "1|3x", "1|-30", " 1 |99999999999"}) {
    EXPECT_EQ(ContinueLadder(text).EntryFor(0), (ContinueEntry{1, 0})) << text;
  }
  EXPECT_FALSE(ContinueLadder("").CanContinue(0));
}

TEST(StartFromRulesTest, OnlyAPointThatCanBeTakenIsPreselected) {
  EXPECT_EQ(PreselectedStartPoint(0, 30, true, true), 5);
  EXPECT_EQ(PreselectedStartPoint(2, 12, true, false), 10);
  // The second argument limits the choice as well as the flags: with 12 the point 18 is out of
  // reach, and the flags that give 18 two cases further on fall back to 5 here.
  EXPECT_EQ(PreselectedStartPoint(2, 12, false, true), 5);
  EXPECT_EQ(PreselectedStartPoint(2, 18, false, true), 18);
  EXPECT_EQ(PreselectedStartPoint(2, 18, false, false), 5);
  EXPECT_EQ(StartPrice(2, Mode::Endless), 100);
}

// Adds the check that ends most replay tests: a fresh game is running from the expected number.
class ReplayTest : public GameOverTest {
 protected:
  void ExpectNewGameFrom(int start) {
    // A failed ASSERT leaves this helper alone, and the calling test runs on, so later failures
    // may only follow from this one.
    ASSERT_TRUE(WaitForScreen("Game"));
    TapToPlay();
    EXPECT_EQ(Board::I().StartFrom(), start);
    EXPECT_EQ(prefs().GetInt("startPoint"), start);
    EXPECT_EQ(Glance().score, 0);
    EXPECT_TRUE(CountdownRuns());
  }
};

TEST_F(GameOverTest, CoinsPayOnceForAContinueThatClearsTheSmallestBlocks) {
  Lose(FullGame(12));
  EXPECT_FALSE(game.State().HasButton(kContinue)) << "there is no video";
  // The price is 30, so a second charge would leave 40 instead of 70.
  DoubleTap(kContinueByCoin);
  ASSERT_TRUE(WaitForScreen("Game"));
  EXPECT_EQ(Glance().coins, 70);
  // The board has 9 rows of 6, so at most 54 - 21 = 33 blocks may be left.
  EXPECT_LE(CountBlocks(), kFullBoard - 21);
  EXPECT_EQ(Glance().session, "Playing");
}

TEST_F(GameOverTest, OnlyAVideoWatchedToItsEndContinues) {
  Lose(FullGame(12));
  EnableVideos();
  Tap(kContinue);
  // Closed after one second, the video has not paid yet: the Continue screen must come back with
  // the board still full.
  WatchVideo(1);
  ASSERT_TRUE(WaitForScreen("Continue", 2));
  EXPECT_EQ(CountBlocks(), kFullBoard);

  Tap(kContinue);
  WatchVideo();
  ASSERT_TRUE(WaitForScreen("Game"));
  EXPECT_LT(CountBlocks(), kFullBoard);
  EXPECT_EQ(Glance().coins, 100);
}

// Else the monkey takes a finished video for a trap.
TEST_F(GameOverTest, TheBotLeavesAVideoThatCoversTheCoinContinue) {
  Lose(FullGame(12));
  EnableVideos();
  Tap(kContinue);
  ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay == "rewarded"; }));
  EXPECT_TRUE(Bot(game).ReachBoard());
}

TEST_F(GameOverTest, APlayerShortOfCoinsVisitsTheShopAndEarnsTheRest) {
  prefs().SetInt("coin", 290);
  // Three continues are used up, which puts the fourth price of the ladder on the button. With 290
  // coins the player cannot pay it, so the same button leads to the shop until the video has added
  // the rest.
  Lose(FullGame(12, 3));
  EXPECT_FALSE(game.State().HasButton(kContinueByCoin));
  EnableVideos();
  Tap(kContinue);
  ASSERT_TRUE(WaitForScreen("Shop"));
  Tap(kCloseShop);
  ASSERT_TRUE(WaitForScreen("Continue", 1)) << "no free coins are offered on this way back";
  EXPECT_EQ(Glance().coins, 290);

  Tap("StateContinue.OnGetCoinClicked");
  WatchVideo();
  Tap(kContinue);
  ASSERT_TRUE(WaitForScreen("Game"));
  // Ending at exactly 0 shows that the video's coins were added once and the price taken once.
  EXPECT_EQ(Glance().coins, 0);
}

TEST_F(GameOverTest, ALadderThatHasRunOutGoesStraightToTheResult) {
  // One continue is used, so the entry at index 1 applies: 0|0 ends the ladder, and the entries
  // after it do not open it again. Lose therefore waits for End instead of Continue.
  SetRemote(R"({"ContinueOption": "1|30,0|0,1|60,1|90"})");
  Lose(FullGame(12, 1), "End");
  game.Wait(1);
  EXPECT_TRUE(game.State().Shows("4315"));
  Tap("StateEnd.OnHomeClicked");
  EXPECT_TRUE(WaitForScreen("Home"));
}

// The continue takes the 21 blocks below 5, and one 9 falls on the other: the first 10.
GameProgressSnapshot NinesOneApart() {
  GameProgressSnapshot game{.score = 4315, .highestNum = 9, .startFrom = 5};
  for (const Cell cell : kCellsFromTop) {
    // Marks five blocks in each of rows 5, 6 and 8 and all six of row 7, 21 in total. They get 1
    // to 4 and the others 5 to 8, so a continue that takes the smallest takes exactly these.
    const bool small =
        cell.row >= 6 ? cell.col > 0 || cell.row == 7 : cell.row == 5 && cell.col > 0;
    // Going down a column the value changes at each step, so blocks that stay next to each other
    // do not merge when they fall.
    game.blocks[cell].num = (small ? 1 : 5) + (cell.row + 2 * cell.col) % 4;
  }
  // The block between them, at row 7, is one of the small ones. Once it is gone the upper 9 drops
  // onto the lower, which makes this the single merge of the turn.
  game.blocks[{6, 0}].num = game.blocks[{8, 0}].num = 9;
  return game;
}

TEST_F(GameOverTest, AComplimentThatTheContinuesTurnOpensKeepsTouchesOffTheGame) {
  prefs().SetInt("rate", 1);
  Lose(NinesOneApart());
  Tap(kContinueByCoin);
  ASSERT_TRUE(game.WaitUntil([] { return Glance().screen == "Game"; }));
  // The state manager turns busy while the compliment is still loading. That short gap, with the
  // game screen showing and no popup over it yet, is where a touch could do harm.
  ASSERT_TRUE(game.WaitUntil([] { return StateManager::I().IsBusy(); }, 10));
  EXPECT_TRUE(Glance().shield);
  // The pause that it asks for would be dropped, and take the bottom bar with it.
  game.Back();
  ASSERT_TRUE(WaitForScreen("Compliment"));
  Tap("Compliment.OnButtonNextClicked");
  Tap("StateGetReward.OnClaimClicked");
  ASSERT_TRUE(WaitForScreen("Game"));
  game.Wait(1);
  EXPECT_EQ(Glance().session, "Playing");
  EXPECT_TRUE(CountdownRuns());
  // The booster button belongs to the bottom bar, so finding it, and a working pause after it,
  // shows that the dropped touch left the bar in place.
  EXPECT_TRUE(WaitForButton("BoosterItem.OnBoosterClicked", 8));
  Tap(kPause);
  EXPECT_TRUE(WaitForScreen("Pause"));
}

// The free coins close as the last row falls due, and the game over begins as they slide out.
TEST_F(GameOverTest, APopupThatFinishesClosingDuringTheGameOverLeavesTheShieldUp) {
  constexpr char kFreeCoins[] = "ButtonCountdown.OnButtonClicked";
  GameProgressSnapshot saved = FullGame(12);
  saved.timeRemaining = 3;
  prefs().SetInt("highestnumber_1", saved.highestNum);
  // Play is called directly because Lose would wait for the Continue screen and miss the moment
  // under test. The best number is set by hand for the same reason.
  Play(saved);
  game.machine.clock.Advance(301);
  ASSERT_TRUE(WaitForButton(kFreeCoins));
  // The position is taken while the button can still be found, so that the later tap can go to the
  // same place whatever covers it then.
  const PixelPoint pause = *game.FindButton(kPause);
  // A quarter of a second is less than the popup needs to open and close, so the countdown ends
  // while it is still on its way out.
  ASSERT_TRUE(game.WaitUntil([] { return Glance().countdown <= 0.25f; }));
  game.Tap(kFreeCoins);
  Tap("FreeCoin.OnCloseClicked");
  ASSERT_TRUE(game.WaitUntil([] { return !FreeCoin::I().IsShowing(); }, 2));
  // Confirms the overlap: without a game over already running, the shield check below would prove
  // nothing.
  ASSERT_TRUE(GameData::Flags().isRunningEffectGameover);
  EXPECT_TRUE(Glance().shield);
  // Either would open Pause, and the switch to the continue would be dropped.
  game.TapAt(pause);
  game.Back();
  ASSERT_TRUE(WaitForScreen("Continue"));
  ContinueByCoins();
}

// Nothing the player does can keep the machine busy then; a popup stands in for whatever might.
TEST_F(GameOverTest, TheResultWaitsOutASwitchThatRunsAsTheInterstitialCloses) {
  SetRemote(R"({"InterCooldownTime": 0})");
  game.SetAds(AdsMode::Normal);
  prefs().SetInt("highestnumber_1", 12);
  // The save is launched but not yet played, because the full board would be lost within seconds
  // and the interstitial has to be loaded before that.
  LaunchWithSave(FullGame(12).ToJson());
  ASSERT_TRUE(game.WaitUntil([] { return AdsManager::I().IsInterstitialAvailabie(); }, 90));
  TapToPlay();
  ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay == "interstitial"; }));
  // It closes itself after three seconds.
  game.Wait(2.8);
  ASSERT_EQ(Glance().overlay, "interstitial");
  // About 0.2 seconds of the ad remain, so the switch that this popup starts is still running when
  // the ad closes. The busy check below confirms it.
  StateManager::I().LoadPopup("Setting");
  ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay.empty(); }, 1));
  ASSERT_TRUE(StateManager::I().IsBusy());
  ASSERT_TRUE(game.WaitUntil([] { return Glance().screen == "Continue"; }, 2));
  // The result has been reached beneath the popup. Closing the popup must leave a Continue screen
  // that answers to touches.
  Tap("StateSetting.OnCloseClicked");
  ASSERT_TRUE(WaitForScreen("Continue"));
  ContinueByCoins();
}

// A quit at any moment after the payment comes back to the game that the continue leaves: 21 of
// the 54 blocks gone, the rest fallen onto each other, one continue used. The 7 at the bottom is
// thrown, and its joint with the 10 goes with it.
TEST_F(GameOverTest, APaidContinueOutlastsAQuitDuringItsEffect) {
  // The video case stands last because it leaves the ads switched on, and Lose in a following pass
  // expects none.
  const struct {
    const char* moment;
    bool byVideo;
    // Counted from the payment, or from the return to the game screen.
    bool onGameScreen;
    double seconds;
    int coinsLeft;
  } cases[] = {
      {"as the coins fly", false, false, 0.3, 70},
      {"as the blocks shake", false, true, 0.8, 70},
      {"as the board settles", false, true, 2.6, 70},
      {"after the video", true, false, 0.5, 100},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.moment);
    GameProgressSnapshot full = FullGame(12);
    // In FullGame(12) the bottom row starts with 12 - 16 % 7 = 10 and 12 - 19 % 7 = 7. The board
    // holds seven 6s and eight 7s, only 15 blocks, so every 7 is among the 21 that go.
    full.connectors = {{{kBottomRow, 0}, {kBottomRow, 1}}};
    Lose(full);
    if (each.byVideo) {
      EnableVideos();
      Tap(kContinue);
      WatchVideo();
    } else {
      Tap(kContinueByCoin);
    }
    if (each.onGameScreen) {
      ASSERT_TRUE(game.WaitUntil([] { return Glance().screen == "Game"; }));
    }
    game.Wait(each.seconds);
    // The raised shield shows that the effect is still running, so the quit really interrupts it.
    ASSERT_TRUE(Glance().shield);

    Relaunch();
    OpenClassic();
    const auto saved = GameProgressSnapshot::FromJson(prefs().GetString(kClassicSave));
    ASSERT_TRUE(saved);
    // The count is checked in the save and in the loaded game. If it were lost, the next continue
    // would be offered at the first price again.
    EXPECT_EQ(saved->ContinueCount, 1);
    EXPECT_EQ(GameManager::I().ContinueCount, 1);
    EXPECT_EQ(Glance().coins, each.coinsLeft);
    EXPECT_EQ(CountBlocks(), kFullBoard - 21);
    EXPECT_TRUE(Glance().connectors.empty());
    const auto& board = Glance().board;
    for (const Cell cell : kCellsFromTop) {
      // An empty cell is 0, so a block above one would mean that the save was made before the fall
      // was complete.
      if (cell.row < kBottomRow && board[cell.row][cell.col] > 0) {
        EXPECT_GT(board[cell.row + 1][cell.col], 0) << "a block floats at " << cell.row;
      }
    }
    TapToPlay();
    EXPECT_TRUE(CountdownRuns());
    game.Quit();
    // Coins carry over between launches, and the next case again counts on starting with 100.
    prefs().SetInt("coin", 100);
  }
}

TEST_F(GameOverTest, TheCardIsCapturedOnceAndAFailedWriteIsReported) {
  ReachEnd(12);
  const std::string path = game.machine.files.DataPath("screenshot.png");
  // Returns the overlay that is up one second after the tap, then closes it with the back key so
  // that the next call starts from the end screen.
  const auto share = [&] {
    Tap("StateEnd.Share");
    game.Wait(1);
    const std::string overlay = Glance().overlay;
    game.Back();
    game.Wait(1);
    return overlay;
  };

  // A directory that is not empty takes the picture's path, so the file cannot be written there.
  // The next share must try again instead of counting this one as done.
  std::filesystem::create_directories(path + "/in_the_way");
  EXPECT_EQ(share(), "alert");
  std::filesystem::remove_all(path);

  EXPECT_EQ(share(), "share");
  const auto picture = platform::Bitmap::Load(path);
  ASSERT_TRUE(picture);
  EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(1200, 628));
  // The last channel of the corner pixel is full, so the card is opaque there.
  EXPECT_EQ(picture->At(0, 0)[3], 255);

  const auto written = std::filesystem::last_write_time(path);
  EXPECT_EQ(share(), "share");
  // An unchanged write time means that the second share used the existing file.
  EXPECT_EQ(std::filesystem::last_write_time(path), written);
}

// A second touch in any frame while the share card is made, up to its sheet: the back key, or a
// tap on a button of the end screen. Signed in, the leaderboard button opens a screen of its own.
using TouchWhileSharing = std::tuple<std::string_view, int>;

class ShareTest : public GameOverTest, public testing::WithParamInterface<TouchWhileSharing> {
 protected:
  // Puts the three values into one tuple, so a failed comparison prints all of them together.
  static std::tuple<std::string, std::string, std::string> Seen() {
    const Observation seen = Glance();
    return {seen.overlay, seen.screen, seen.session};
  }
};

TEST_P(ShareTest, ATouchBeforeTheSheetIsUpIsRefused) {
  const auto [touch, frames] = GetParam();
  prefs().SetInt("isLoginLB", 1);
  ReachEnd(12);
  // Looked up before the share begins, as the button may be out of reach afterwards. The back key
  // has no position, and its branch below does not read this one.
  const std::optional<PixelPoint> at = game.FindButton(touch);
  Tap("StateEnd.Share");
  for (int frame = 0; frame < frames; ++frame) game.Frame();
  touch == "Back" ? game.Back() : game.TapAt(at.value());
  ASSERT_TRUE(game.WaitUntil([] { return !Glance().overlay.empty(); }, 1));
  EXPECT_EQ(Seen(), std::tuple("share", "End", "End"));
  Tap("Overlay.Close");
  game.Wait(1);
  EXPECT_EQ(Seen(), std::tuple("", "End", "End"));
  // A working button at the end shows that neither the share nor the refused touch left the screen
  // blocked.
  Tap(kReplay);
  EXPECT_TRUE(WaitForScreen("StartFrom"));
}

// Four touches in each of the frames 0 to 11 make 48 cases.
INSTANTIATE_TEST_SUITE_P(, ShareTest,
                         testing::Combine(testing::Values("Back", kReplay, "StateEnd.OnHomeClicked",
                                                          "StateEnd.OnLeaderBoardClicked"),
                                          testing::Range(0, 12)),
                         [](const auto& each) {
                           // Test names may not contain dots, so only what follows the last one is
                           // kept. Back has none: rfind gives npos, npos + 1 wraps to 0, and the
                           // whole word stays.
                           const std::string_view touch = std::get<0>(each.param);
                           return fmt::format("{}After{}Frames", touch.substr(touch.rfind('.') + 1),
                                              std::get<1>(each.param));
                         });

// The card goes back to its pool as the game comes back, before its sheet opens.
TEST_F(GameOverTest, AShareCutShortByTheBackgroundHoldsNothing) {
  ReachEnd(12);
  Tap("StateEnd.Share");
  game.Background(1);
  game.Wait(1);
  EXPECT_EQ(Glance().overlay, "");
  // Reaching the next screen shows that the abandoned card left no shield behind.
  Tap(kReplay);
  EXPECT_TRUE(WaitForScreen("StartFrom"));
}

// Home pressed in any frame while the card is made, for long enough to be taken Home: the card
// ends with the absence, and neither its shield nor its sheet outlasts the return.
class ShareLeftForLongTest : public GameOverTest, public testing::WithParamInterface<int> {};

TEST_P(ShareLeftForLongTest, LeadsHomeAndLeavesNothingBehind) {
  ReachEnd(12);
  Tap("StateEnd.Share");
  for (int frame = 0; frame < GetParam(); ++frame) game.Frame();
  game.Background(8000);
  EXPECT_EQ(Glance().screen, "Home");
  EXPECT_EQ(Glance().session, "Home");
  game.Wait(1);
  EXPECT_EQ(Glance().overlay, "");
  EXPECT_FALSE(Glance().shield);
  OpenClassic();
  // The finished game is not resumed: opening the mode from Home goes on to the choice of a start,
  // which the highest number of 12 allows.
  EXPECT_TRUE(WaitForScreen("StartFrom"));
}

// The first, a middle and the last of the frames that ShareTest covers.
INSTANTIATE_TEST_SUITE_P(, ShareLeftForLongTest, testing::Values(0, 6, 11),
                         [](const auto& each) { return fmt::format("After{}Frames", each.param); });

TEST_F(ReplayTest, BelowTenThereIsNothingToChoose) {
  // With a highest number of 9 not even the start from 10 is earned, so the replay skips the
  // StartFrom screen.
  ReachEnd(9);
  Tap(kReplay);
  ExpectNewGameFrom(5);
}

TEST_F(ReplayTest, WithoutAVideoOnlyFiveCanBeChosen) {
  // The default highest number is 18, so it is the missing video that takes the button away, not
  // the player's progress.
  ReachStartFrom();
  EXPECT_FALSE(game.State().HasButton("StateStartFrom.SelectStartFromLevel2"));
  Tap(kStart);
  ExpectNewGameFrom(5);
}

TEST_F(ReplayTest, TenTakesOneVideo) {
  ReachStartFrom(12);
  EnableVideos();
  // Level 3 is the start from 18, which a highest number of 12 has not earned even with videos at
  // hand.
  EXPECT_FALSE(game.State().HasButton("StateStartFrom.SelectStartFromLevel3"));
  Tap("StateStartFrom.SelectStartFromLevel2");
  Tap(kStart);
  WatchVideo();
  ExpectNewGameFrom(10);
}

TEST_F(ReplayTest, EighteenTakesTwoVideos) {
  ReachStartFrom();
  EnableVideos();
  Tap("StateStartFrom.SelectStartFromLevel3");
  Tap(kStart);
  WatchVideo();
  // The first video is counted but does not start the game. The screen comes back, and the point
  // has to be selected again for the second.
  ASSERT_TRUE(WaitForScreen("StartFrom", 1));
  EXPECT_EQ(prefs().GetInt("num_video_to_watch"), 1);

  Tap("StateStartFrom.SelectStartFromLevel3");
  Tap(kStart);
  WatchVideo();
  ExpectNewGameFrom(18);
  EXPECT_EQ(prefs().GetInt("num_video_to_watch"), 2);
}

TEST_F(ReplayTest, ADoubleTapPaysForOneStart) {
  SetRemote(R"({"EnableStartFromByCoin": true})");
  ReachStartFrom();
  Tap("StateStartFrom.SelectStartFromLevel3");
  DoubleTap(kStart);
  ExpectNewGameFrom(18);
  // A start from 18 costs 50, so a second charge would have left 0.
  EXPECT_EQ(Glance().coins, 50);
}

TEST_F(ReplayTest, TheCounterDropsAsTheCoinsLandInTheButton) {
  SetRemote(R"({"EnableStartFromByCoin": true})");
  ReachStartFrom();
  Tap("StateStartFrom.SelectStartFromLevel2");
  ASSERT_TRUE(game.State().Shows("100"));
  Tap(kStart);
  // The coins are taken at the tap, and the label on the screen follows when the flying coins
  // arrive. Both values are checked because they differ in between.
  EXPECT_EQ(Glance().coins, 70);
  EXPECT_TRUE(game.State().Shows("100")) << "the counter dropped at the tap";
  EXPECT_FALSE(game.State().Shows("70"));
  ASSERT_TRUE(game.WaitUntil([this] { return game.State().Shows("70"); }, 3));
  ExpectNewGameFrom(10);
}

TEST_F(ReplayTest, AStartBoughtWithCoinsOutlastsAQuitWhileTheCoinsFly) {
  SetRemote(R"({"EnableStartFromByCoin": true})");
  ReachStartFrom();
  Tap("StateStartFrom.SelectStartFromLevel3");
  Tap(kStart);
  game.Wait(0.5);
  // Still on the StartFrom screen, so the quit comes after the payment and before the new game is
  // shown.
  ASSERT_EQ(Glance().screen, "StartFrom");
  Relaunch();
  OpenClassic();
  ExpectNewGameFrom(18);
  EXPECT_EQ(Glance().coins, 50);
}

// From the video's close, a quit or a kill never costs the player the start they watched it for.
TEST_F(ReplayTest, AStartWatchedForOutlastsAQuitOrAKillAsTheGameComesIn) {
  const struct {
    const char* moment;
    double afterClose;
    const char* screen;
    bool isKill;
  } cases[] = {
      {"a quit as the game slides in", 0.2, "StartFrom", false},
      {"a kill as the game slides in", 0.2, "StartFrom", true},
      {"a kill once the game is in", 1, "Game", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.moment);
    // The pass before left the ads on, and ReachStartFrom has to lose a game without them.
    game.SetAds(AdsMode::None);
    ReachStartFrom(12);
    EnableVideos();
    Tap("StateStartFrom.SelectStartFromLevel2");
    Tap(kStart);
    ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay == "rewarded"; }));
    // WatchVideo is not used here, as its half second of waiting after the close would overshoot
    // the cases at 0.2.
    game.Wait(6);
    Tap("Overlay.Close");
    game.Wait(each.afterClose);
    ASSERT_EQ(Glance().screen, each.screen);

    // What a kill leaves: the quit's own save never happens.
    const std::string left = prefs().GetString(kClassicSave);
    game.Quit();
    if (each.isKill) prefs().SetString(kClassicSave, left);
    Launch();
    OpenClassic();
    ExpectNewGameFrom(10);
    game.Quit();
  }
}

TEST_F(ReplayTest, TooFewCoinsLeadToTheShopAndBack) {
  SetRemote(R"({"EnableStartFromByCoin": true})");
  // One coin short of the 30 that a start from 10 costs.
  prefs().SetInt("coin", 29);
  ReachStartFrom();
  Tap("StateStartFrom.SelectStartFromLevel2");
  Tap(kStart);
  ASSERT_TRUE(WaitForScreen("Shop"));
  Tap(kCloseShop);
  ASSERT_TRUE(WaitForScreen("StartFrom"));
  EXPECT_EQ(Glance().coins, 29);
  Tap(kStart);
  // Back from the shop, the start falls back to the free 5, although 10 was selected before.
  ExpectNewGameFrom(5);
}

TEST_F(ReplayTest, WithTheAdWarningOnAnAdComesBeforeTheResultAndAfterTheFreeStart) {
  SetRemote(R"({"LocationAdWarning": true})");
  Lose(FullGame(12));
  EnableVideos();
  const auto sitThroughAdAfter = [this](const char* button) {
    // Gives the pause between two interstitials time to pass, so that the button's ad is due.
    game.Wait(31);
    Tap(button);
    ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay == "interstitial"; }, 3)) << button;
    game.Wait(3.5);
    // The ad may have closed itself after three seconds, so it is closed by hand only if it is
    // still up.
    if (!Glance().overlay.empty()) Tap("Overlay.Close");
  };
  sitThroughAdAfter("StateContinue.OnNothanksClicked");
  ASSERT_TRUE(WaitForScreen("End"));
  Tap(kReplay);
  sitThroughAdAfter(kStart);
  ExpectNewGameFrom(5);
  EXPECT_FALSE(game.State().HasButton(kTapToContinue));
}

TEST_F(ReplayTest, ThePromotionTakesTheBannersPlaceForAsLongAsTheResultShows) {
  constexpr char kPromotion[] = "ButtonMoreGames.ShowGame";
  constexpr char kRecord[] = "https://promotion.invalid/video|com.a.b|Other game";
  const std::string cache = game.machine.files.DataPath("data/Images");
  std::filesystem::create_directories(cache);
  // The video is put into the cache beforehand, so nothing has to be downloaded. The file is named
  // after the record's second field without its dots: com.a.b becomes comab.
  std::filesystem::copy_file(TESSORY_SOURCE_DIR "/tests/platform/red_then_blue.mp4",
                             cache + "/icon_comab.mp4");
  prefs().SetString("NewGameVideo", kRecord);
  // The remote config carries the same record as the pref, which matches the video already in the
  // cache.
  SetRemote(std::string(R"({"NewGameGif": ")") + kRecord + R"("})");

  ReachEnd(9);
  ASSERT_TRUE(WaitForButton(kPromotion));
  EXPECT_TRUE(game.State().Shows("Other game"));
  for (const char* button : {"StateEnd.OnHomeClicked", "StateEnd.Share"}) {
    EXPECT_TRUE(game.State().HasButton(button)) << button;
  }
  Tap(kReplay);
  ExpectNewGameFrom(5);
  // The promotion belongs to the result and must be gone once the new game is running.
  EXPECT_FALSE(game.State().Shows("Other game"));
}

}  // namespace
}  // namespace tessory
