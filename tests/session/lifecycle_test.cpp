/*
 * Takes games through launches, quits, the background and long absences, and checks what is kept
 * and whether the countdown waits for a tap. The score is the usual witness: the small game starts
 * at 100 and merging its two 3s makes 104, so finding 104 later shows that the turn survived.
 */
#include "session_fixture.h"

namespace tessory {
namespace {

using LifecycleTest = SessionTest;

TEST_F(LifecycleTest, ASavedGameWaitsForATap) {
  LaunchWithSave(SmallGame().ToJson());
  const Observation seen = game.State();
  EXPECT_THAT(seen.board[8], testing::ElementsAre(3, 3, 5, 7, 8, 5));
  EXPECT_THAT(seen.texts, testing::IsSupersetOf({"100", "x 2", "Tap to play"}));
  EXPECT_FALSE(CountdownRuns());
  TapToPlay();
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(LifecycleTest, AGameQuitWithABlockInHandComesBackWhole) {
  Play();
  MergeThrees();
  const Observation before = Glance();
  game.Down(PixelOf({8, 5}));
  // Carries the block three rows off its cell, so the quit comes in mid-drag; the save must still
  // have it where it stood before the press.
  game.Move(PixelOf({5, 5}));
  game.Wait(0.3);
  Relaunch();
  OpenClassic();
  EXPECT_EQ(Glance().board, before.board);
  EXPECT_EQ(Glance().connectors, before.connectors);
  EXPECT_EQ(Glance().score, 104);
}

TEST_F(LifecycleTest, ADamagedSaveIsSetAsideForANewGame) {
  LaunchWithSave("{not json");
  EXPECT_TRUE(WaitForButton(kTapToPlay));
  EXPECT_GE(CountBlocks(), 12);
  EXPECT_EQ(prefs().GetString("gameprogress_1_damaged"), "{not json");
}

TEST_F(LifecycleTest, TheBackgroundSavesAndHoldsTheCountdownUntilATap) {
  Play();
  MergeThrees();
  const float countdown = Glance().countdown;
  game.Background(60);
  EXPECT_EQ(GameProgressSnapshot::FromJson(prefs().GetString(kClassicSave))->score, 104);

  // Neither the minute away nor these three seconds before the prompt may come off the dial.
  game.Wait(3);
  Tap(kTapToContinue);
  EXPECT_NEAR(Glance().countdown, countdown, 0.05);
  game.Wait(0.5);
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(LifecycleTest, ComingBackToTheFirstPromptAddsNoSecond) {
  LaunchWithSave(SmallGame().ToJson());
  game.Background(60);
  game.Wait(1);
  TapToPlay();
  EXPECT_FALSE(game.State().HasButton(kTapToContinue));
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(LifecycleTest, AnAdGreetsTheReturnAndThePromptFollowsIt) {
  game.SetAds(AdsMode::Normal);
  Play();
  Tap(kPause);
  // Spent on the pause screen, where the countdown stands still, so no row comes meanwhile.
  game.Wait(70);
  Tap(kPause);
  game.Wait(1);
  game.Background(60);
  ASSERT_TRUE(game.WaitUntil([&] { return game.State().overlay == "interstitial"; }, 2));
  EXPECT_TRUE(WaitForButton(kTapToContinue));
  EXPECT_FALSE(CountdownRuns());
}

TEST_F(LifecycleTest, OnlyALongAbsenceLeadsHomeAndTheGameIsKept) {
  Play();
  MergeThrees();
  game.Background(7199);
  Tap(kTapToContinue);
  game.Wait(0.5);
  EXPECT_EQ(Glance().screen, "Game");

  // The two absences lie one second either side of 7200, which pins the limit at two hours.
  game.Background(7201);
  EXPECT_EQ(Glance().screen, "Home");
  OpenClassic();
  TapToPlay();
  EXPECT_EQ(Glance().score, 104);
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(LifecycleTest, ThePauseButtonStopsTheGameAndResumesIt) {
  Play();
  MergeThrees();
  game.Back();
  ASSERT_TRUE(WaitForScreen("Pause"));
  EXPECT_EQ(GameProgressSnapshot::FromJson(prefs().GetString(kClassicSave))->score, 104);
  EXPECT_FALSE(CountdownRuns());

  Tap(kPause);
  ASSERT_TRUE(WaitForScreen("Game"));
  EXPECT_TRUE(CountdownRuns());
  EXPECT_TRUE(WaitForButton(kPushRow));
}

TEST_F(LifecycleTest, ALostGameCanBeNeitherSavedNorResumed) {
  GameProgressSnapshot saved = SmallGame();
  // Alternates 1 and 2 above the bottom 3, so nothing merges and the next row finds no room.
  for (int row = 0; row < kBottomRow; ++row) saved.blocks[{row, 0}].num = 1 + row % 2;
  saved.highestNum = 12;
  Play(saved);
  ASSERT_TRUE(game.WaitUntil([] { return GameData::Flags().isRunningEffectGameover; }));
  // Goes to the background during the game-over effect, and again later from Home, as neither may
  // store the lost board.
  game.Background(5);
  Tap("StateContinue.OnNothanksClicked");
  Tap("StateEnd.OnReplayClicked");
  ASSERT_TRUE(WaitForScreen("StartFrom"));
  Tap(kPause);
  EXPECT_TRUE(WaitForScreen("Home"));
  game.Background(5);
  EXPECT_EQ(prefs().GetString(kClassicSave), "");
}

}  // namespace
}  // namespace tessory
