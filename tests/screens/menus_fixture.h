/*
 * Holds the steps that the screen tests share: launching to Home, entering, pausing and judging a
 * game, and searching the screen or the event log. Play joins most of them: it stores a saved
 * game, launches to Home, picks the mode and taps to start. What a test wants in the record at
 * launch it therefore has to write before calling Play or LaunchToHome.
 */
#pragma once

#include "foundation/record/game_progress_snapshot.h"
#include "platform/storage/files.h"
#include "support/game_fixture.h"

namespace tessory {

class MenusTest : public GameTest {
 protected:
  explicit MenusTest(const DriverOptions& options = {}) : GameTest(options) { SkipTutorials(); }

  // The two blocks at the bottom left merge into `value`; the 5s keep a new row from coming.
  static GameProgressSnapshot OneMoveFrom(int value, int goalBlocks = 0) {
    // Without goal blocks the best number is one below `value`, so the merge sets a new best.
    GameProgressSnapshot saved{.score = 100,
                               .numBlock20 = goalBlocks,
                               .highestNum = goalBlocks > 0 ? value : value - 1,
                               .startFrom = 5,
                               .gameDuration = 754};
    // For 10 the row is 9, 9, 5, 7, 8, 5, where only the first two neighbours match. The array has
    // six entries, so the board must not be wider.
    const std::array bottom{value - 1, value - 1, 5, 7, 8, 5};
    for (int col = 0; col < kBoardCols; ++col) saved.blocks[{kBottomRow, col}].num = bottom[col];
    return saved;
  }

  // Sets the best number and both flags, so neither the lock message nor the introduction stands
  // between Home and Endless.
  void UnlockEndless() {
    prefs().SetInt("highestnumber_1", 25);
    prefs().SetInt("unlockedEndlessMode", 1);
    prefs().SetInt("firstTimePlayEndless", 1);
  }

  void SetRemote(std::string_view json) {
    // A failed assertion leaves only this function; the test is marked as failed but carries on.
    ASSERT_TRUE(platform::WriteFile(game.machine.files.DataPath("remote_config.json"), json));
  }

  // Today's bonus is claimed, so nothing covers Home.
  void LaunchToHome() {
    ClaimTodaysBonus();
    Launch();
    ASSERT_TRUE(WaitForButton("StateHome.ChooseModeClassic"));
  }

  // For Endless call UnlockEndless first, or the mode button answers with a message.
  void Play(const GameProgressSnapshot& saved = OneMoveFrom(10), Mode mode = Mode::Classic) {
    const bool classic = mode == Mode::Classic;
    prefs().SetString(classic ? "gameprogress_1" : "gameprogress_0", saved.ToJson());
    LaunchToHome();
    Tap(classic ? "StateHome.ChooseModeClassic" : "StateHome.ChooseModeEndless");
    TapToPlay();
  }

  void TapToPlay() {
    Tap("StateGame.OnTapToPlay");
    game.Wait(1);
  }

  void Merge() { game.Drag({{8, 0}, {8, 1}}); }
  void Pause() { Tap("StateGame.OnButtonPauseClicked"); }

  void ExpectRunningGame() {
    ASSERT_TRUE(WaitForScreen("Game")) << "stuck on " << Glance().screen;
    game.Wait(1);
    // Running is judged by change: two countdowns half a second apart have to differ.
    const Observation before = Observe();
    game.Wait(0.5);
    EXPECT_EQ(before.session, "Playing");
    EXPECT_TRUE(before.popups.empty());
    EXPECT_NE(Glance().countdown, before.countdown);
    // A goal's banner may cover it for a while.
    EXPECT_TRUE(WaitForButton("StateGame.OnButtonPauseClicked", 8));
  }

  bool WaitForText(std::string_view text, double limit = 10) {
    return game.WaitUntil([&] { return Observe().Shows(text); }, limit);
  }

  int CountEvents(std::string_view name) {
    const std::string log =
        platform::ReadFile(game.machine.files.DataPath("analytics.jsonl")).value_or("");
    int count = 0;
    // Counts plain text matches, so a name inside a longer one counts too. A missing log gives 0.
    for (size_t at = 0; (at = log.find(name, at)) != std::string::npos; ++at) ++count;
    return count;
  }
};

}  // namespace tessory
