#pragma once

#include "platform/storage/files.h"
#include "services/ads/ads_manager.h"
#include "session_fixture.h"

namespace tessory {

inline constexpr char kContinue[] = "StateContinue.OnPlayOnClicked";
inline constexpr char kContinueByCoin[] = "StateContinue.OnContinueByCoinClicked";
inline constexpr char kReplay[] = "StateEnd.OnReplayClicked";
inline constexpr char kStart[] = "StateStartFrom.OnButtonPlayClicked";
inline constexpr char kCloseShop[] = "StateShop.OnCloseClicked";
inline constexpr int kFullBoard = kBoardRows * kBoardCols;

// A board that the next row ends.
inline GameProgressSnapshot FullGame(int highest, int continuesUsed = 0) {
  GameProgressSnapshot game{.score = 4315, .numBlock20 = 2, .highestNum = highest, .startFrom = 5};
  for (const Cell cell : kCellsFromTop) {
    game.blocks[cell].num = highest - (cell.row * 2 + cell.col * 3) % 7;
  }
  game.ContinueCount = continuesUsed;
  return game;
}

class GameOverTest : public SessionTest {
 protected:
  void SetRemote(std::string_view json) {
    ASSERT_TRUE(platform::WriteFile(game.machine.files.DataPath("remote_config.json"), json));
  }

  // As a stranded player could not: the continue clears blocks and play goes on.
  void ContinueByCoins() {
    Tap(kContinueByCoin);
    ASSERT_TRUE(WaitForScreen("Game"));
    EXPECT_EQ(Glance().coins, 70);
    EXPECT_LT(CountBlocks(), kFullBoard);
    ASSERT_TRUE(game.WaitUntil([] { return Glance().still; }, 5));
    EXPECT_EQ(Glance().session, "Playing");
    EXPECT_TRUE(CountdownRuns());
  }

  // Lets the countdown run out, with no ads, up to that screen.
  void Lose(const GameProgressSnapshot& saved, std::string_view screen = "Continue") {
    prefs().SetInt("highestnumber_1", saved.highestNum);
    Play(saved);
    ASSERT_TRUE(WaitForScreen(screen));
  }

  void ReachEnd(int highest) {
    Lose(FullGame(highest));
    Tap("StateContinue.OnNothanksClicked");
    ASSERT_TRUE(WaitForScreen("End"));
  }

  void ReachStartFrom(int highest = 18) {
    ReachEnd(highest);
    Tap(kReplay);
    ASSERT_TRUE(WaitForScreen("StartFrom"));
  }

  void EnableVideos() {
    game.SetAds(AdsMode::Normal);
    ASSERT_TRUE(game.WaitUntil([] { return AdsManager::I().IsRewardAvailable(); }, 90));
    game.Wait(1.1);
  }

  // Closes the video after that many seconds; it pays after five.
  void WatchVideo(double seconds = 6) {
    ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay == "rewarded"; }));
    game.Wait(seconds);
    Tap("Overlay.Close");
    game.Wait(0.5);
  }
};

}  // namespace tessory
