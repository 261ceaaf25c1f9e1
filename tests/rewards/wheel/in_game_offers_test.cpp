/*
 * Plays through the offers that turn up around a game: free coins at Home, on leaving the shop and
 * on the board, and the wheel that a merged tag opens. The fixture launches the game and handles
 * the videos, and the bot brings play to the board before the clock is pushed on. Payment is
 * checked through coin totals, which start from 100 here.
 */
#include "board/board.h"
#include "bot/bot.h"
#include "rewards/wheel/wheel_fixture.h"

namespace tessory {
namespace {

constexpr auto kCoinButton = "ButtonCountdown.OnButtonClicked";
constexpr auto kWheelButton = "ButtonCountDownSpinWheel.OnButtonClicked";
constexpr auto kWatch = "FreeCoin.OnWatchVideoClicked";
constexpr auto kClosePopup = "FreeCoin.OnCloseClicked";

class InGameOffersTest : public OffersTest {
 protected:
  void StartPlaying() {
    ASSERT_TRUE(bot.ReachBoard());
    game.Wait(1);
  }

  // Only the device's clock moves, so the board does not fill meanwhile.
  void Pass(double seconds) {
    game.machine.clock.Advance(seconds);
    game.Wait(1);
  }

  Bot bot{game};
};

TEST_F(InGameOffersTest, HomesFreeCoinsPayOnceAndOnlyForAWatchedVideo) {
  LaunchToHome();
  Tuning().freeCoinReward = 15;
  Tap("StateHome.OnButtonFreeCoinClicked");
  // Closed after one second, the video pays nothing and leaves the offer open for the full viewing
  // below.
  WatchVideo(kWatch, 1);
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(Observe().Shows("15 Coins"));

  WatchVideo(kWatch);
  // The button may still show as the popup goes. Another tap on it must not pay again, so 100 + 15
  // stays 115.
  if (game.FindButton(kWatch)) game.Tap(kWatch);
  EXPECT_TRUE(game.WaitUntil([] { return !Observe().Shows("15 Coins"); }));
  EXPECT_EQ(Glance().overlay, "");
  EXPECT_EQ(Coins(), 115);
}

TEST_F(InGameOffersTest, TheShopsPartingOfferPaysAndLeadsOnToTheRunningGame) {
  LaunchToHome();
  StartPlaying();
  Tap("StateGame.OnShopClicked");
  Tap("StateShop.OnCloseClicked");
  WatchVideo(kWatch);
  ASSERT_TRUE(WaitForScreen("Game"));
  EXPECT_EQ(Coins(), 110);
  EXPECT_TRUE(WaitForButton("StateGame.OnButtonPauseClicked"));
  EXPECT_EQ(Glance().session, "Playing");
}

TEST_F(InGameOffersTest, TheCoinButtonShowsAndHidesOnItsClock) {
  LaunchToHome();
  StartPlaying();
  // The button falls due between this look and the next, ten seconds later.
  Pass(290);
  EXPECT_FALSE(game.FindButton(kCoinButton));
  Pass(10);
  ASSERT_TRUE(game.FindButton(kCoinButton));

  Tap(kCoinButton);
  EXPECT_EQ(Glance().session, "FreeCoin");
  Tap(kClosePopup);
  Tap(kCoinButton);
  ASSERT_TRUE(WaitForButton(kClosePopup));
  game.Wait(0.5);
  // Neither way out of the popup, its close button or Back, uses up the coin button.
  game.Back();
  ASSERT_TRUE(WaitForButton(kCoinButton));
  EXPECT_EQ(Glance().session, "Playing");
  Pass(60);
  EXPECT_FALSE(game.FindButton(kCoinButton));

  Pass(300);
  Tap(kCoinButton);
  WatchVideo(kWatch);
  ASSERT_TRUE(game.WaitUntil([] { return Glance().session == "Playing"; }));
  StartPlaying();
  EXPECT_EQ(Coins(), 110);
  EXPECT_FALSE(game.FindButton(kCoinButton));
}

TEST_F(InGameOffersTest, ATagRisesIsMergedAndOpensTheWheelWhichPaysAndReturns) {
  LaunchToHome();
  game.SetAds(AdsMode::None);
  Tuning().timeHideButtonFreeCoin = 100'000;
  // Segment 4 wins even on a draw of 1000, which weights adding up to 1000 would leave to segment
  // 0.
  Tuning().SPIN_WHEEL_RATIO = {0, 0, 0, 0, 1001};
  StartPlaying();
  Pass(301);
  for (int move = 0; move < 200 && !game.FindButton(kWheelButton); ++move) {
    ASSERT_TRUE(bot.ReachBoard());
    bot.PlayWell();
  }
  game.Wait(2);
  ASSERT_TRUE(bot.ReachBoard());
  EXPECT_TRUE(Board::I().spinOnBoard);
  const int before = Coins();

  Tap(kWheelButton);
  // Read while the wheel is up, to show afterwards that play resumes on the same blocks.
  const auto board = Glance().board;
  Tap("StateSpinwheel.OnSpinCoinClicked");
  Tap("RewardAnimation.OnButtonClaimClicked");
  ASSERT_TRUE(WaitForScreen("Game"));
  // The spin costs 50 and segment 4 pays 100.
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(Glance().session, "Playing");
  EXPECT_EQ(Glance().board, board);
  EXPECT_FALSE(Board::I().spinOnBoard);
  game.Wait(1);
  EXPECT_FALSE(game.FindButton(kWheelButton));
}

}  // namespace
}  // namespace tessory
