/*
 * Posts scores through the manager and reads them back from the game service itself, so the tests
 * see what was stored on each board. Nothing is posted before a sign-in, which comes from a tap or
 * silently at launch when a preference asks for it. Preferences, records and boards outlive a
 * launch, and several tests launch again to use that.
 */
#include "sdk/game_service.h"
#include "services/ads/session_flag.h"
#include "services/leaderboards/google_player_service_mgr.h"
#include "services/overlays/overlay_fixture.h"

namespace tessory {
namespace {

using Mgr = GooglePlayerServiceMgr;

class Leaderboards : public OverlayTest {
 protected:
  void LaunchSignedIn() {
    // Set before the launch, because the silent sign-in happens during it.
    prefs().SetInt("isLoginLB", 1);
    LaunchServices();
  }

  // 0 for an empty board.
  int64_t Top(std::string_view board) {
    // Stays -1 if no reply comes, which tells a missing reply from an empty board.
    int64_t top = -1;
    services().gameService->LoadTopScores(
        board, 1, [&](const auto&, const auto& scores) { top = scores.empty() ? 0 : scores[0]; });
    // The reply writes to a local variable, so it has to arrive within this frame.
    game.Frame();
    return top;
  }
};

TEST_F(Leaderboards, TheFirstTapSignsInAndReportsAndTheNextOpensTheScreen) {
  LaunchServices();
  GameData::SetToClassic();
  GameData::SetHighScore(12840);
  GameData::SetBestTimeToGetBlockMax(83, 1);
  // Not signed in yet, so this score is dropped and the board stays empty.
  Mgr::PostScore(99999);
  EXPECT_EQ(Top("classic_score"), 0);

  Mgr::ShowLeaderboardsUI();
  EXPECT_FALSE(SessionFlag::Enable());
  EXPECT_EQ(Settled().overlay, "");
  EXPECT_TRUE(game.State().Shows("Tap again"));
  // The record of 83 seconds is posted in milliseconds. The screen shows it as 1:23, which is 60 +
  // 23.
  EXPECT_EQ(Top("classic_time_10"), 83000);

  game.Wait(4);
  Mgr::ShowLeaderboardsUI();
  const Observation seen = Settled();
  EXPECT_EQ(seen.overlay, "leaderboards");
  for (const char* text : {"12,840", "1:23", "this device"}) EXPECT_TRUE(seen.Shows(text)) << text;
  ScrollToEnd();
  EXPECT_TRUE(game.State().Shows("Highest number"));
  game.Back();
  EXPECT_EQ(Settled().overlay, "");

  LaunchServices();
  EXPECT_EQ(Mgr::I().bestTimeE, -1);
  EXPECT_EQ(Mgr::I().bestTimeJ, 83000);
}

TEST_F(Leaderboards, ValuesGoToTheBoardsOfTheirMode) {
  LaunchSignedIn();
  GameData::SetToClassic();
  Mgr::PostScore(70);
  Mgr::PostNumOfBlockMax(2);
  // Dropped because the mode is classic. In endless mode 5 is dropped too and 6 is the first
  // number to be posted, so the 0 below covers both cases.
  Mgr::PostHighestNumberEndless(30);
  GameData::SetToEndless();
  Mgr::PostScore(90);
  Mgr::PostHighestNumberEndless(5);
  EXPECT_EQ(Top("endless_highest_number"), 0);
  Mgr::PostHighestNumberEndless(6);
  EXPECT_EQ(Top("endless_highest_number"), 6);
  EXPECT_EQ(Top("classic_score"), 70);
  EXPECT_EQ(Top("classic_goal_blocks"), 2);
  EXPECT_EQ(Top("endless_score"), 90);
}

TEST_F(Leaderboards, OnlyTheFirstSilentSignInReportsTheRecord) {
  LaunchServices();
  GameData::SetToClassic();
  GameData::SetHighScore(100);
  LaunchSignedIn();
  // The second silent sign-in does not post this record, so the board keeps the 100 of the first.
  GameData::SetHighScore(200);
  LaunchSignedIn();
  EXPECT_EQ(Top("classic_score"), 100);
}

TEST_F(Leaderboards, TheStoredRankStandsInUntilThereIsAnEntry) {
  LaunchServices();
  GameData::SetToClassic();
  GameData::SetRank(42, Mode::Classic);
  std::vector<int> ranks;
  const auto ask = [&] {
    const bool signedIn = Mgr::GetRank(Mode::Classic, [&](int rank) { ranks.push_back(rank); });
    game.Frame();
    return signedIn;
  };
  // Without a sign-in the call returns false, but the callback still gets the stored 42. After the
  // sign-in it gets 42 again, until a posted score gives a real rank of 1, which then replaces the
  // stored one.
  EXPECT_FALSE(ask());
  LaunchSignedIn();
  EXPECT_TRUE(ask());
  Mgr::PostScore(10);
  EXPECT_TRUE(ask());
  EXPECT_THAT(ranks, testing::ElementsAre(42, 42, 1));
  EXPECT_EQ(GameData::GetRank(Mode::Classic), 1);
}

}  // namespace
}  // namespace tessory
