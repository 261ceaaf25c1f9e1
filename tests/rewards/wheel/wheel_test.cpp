/*
 * Drives the wheel from Home through its spins, prizes, rest and gifts, and checks what the player
 * is charged and paid. A test opens the wheel, rigs the weights so that the segment is known, then
 * spins for coins or a video and claims. Results are read from the coins and the stored prefs,
 * often after a quit and a new launch, since a prize must be neither lost nor paid twice.
 */
#include "art/icons.h"
#include "rewards/presentation/reward_animation.h"
#include "rewards/wheel/spin_wheel.h"
#include "rewards/wheel/spin_wheel_arrow.h"
#include "rewards/wheel/spinwheel_time_verify.h"
#include "rewards/wheel/wheel_fixture.h"

namespace tessory {
namespace {

constexpr auto kOpen = "StateHome.OnButtonSpinWheelClicked";
constexpr auto kCoinSpin = "StateSpinwheel.OnSpinCoinClicked";
constexpr auto kVideoSpin = "StateSpinwheel.OnSpinVideoClicked";
constexpr auto kGift = "StateSpinwheel.OnGiftClicked";
constexpr auto kClose = "StateSpinwheel.OnCloseClicked";
constexpr auto kClaim = "RewardAnimation.OnButtonClaimClicked";
constexpr auto kDouble = "RewardAnimation.OnButtonClaimBonusClicked";
// Positions on the wheel, counted from 0, as Rig takes them.
constexpr size_t k25Coins = 0, kEmpty = 5, kThreeClocks = 7;

class WheelTest : public OffersTest {
 protected:
  void Open() {
    LaunchToHome();
    Tap(kOpen);
    ASSERT_TRUE(WaitForScreen("SpinWheel"));
  }

  // Leaves one segment with any weight. At 1001 it also covers a draw of 1000, which would
  // otherwise fall back on segment 0.
  static void Rig(size_t segment) {
    Tuning().SPIN_WHEEL_RATIO = {};
    Tuning().SPIN_WHEEL_RATIO[segment] = 1001;
  }

  static float PointerAngle() {
    // Folds the angle into -180 to 180, so that a swing backwards reads as negative: 350 becomes
    // -10.
    return std::remainder(SpinWheel::I().parts().arrow->node().Angle(), 360.f);
  }
};

TEST_F(WheelTest, ACoinSpinChargesAndPaysOnceThenRestsAcrossARelaunch) {
  Open();
  Rig(k25Coins);
  // Eight quick taps must count as one spin: 100 - 50 leaves 50, and the prize of 25 then makes
  // 75.
  Hammer(kCoinSpin);
  EXPECT_EQ(Coins(), 50);
  Hammer(kClaim);
  ASSERT_TRUE(WaitForScreen("Home"));
  EXPECT_EQ(Coins(), 75);
  EXPECT_EQ(prefs().GetInt("STOP_NUMBERS"), 1);
  EXPECT_EQ(prefs().GetInt("STOP_NUMBERS_LIFETIME"), 1);
  EXPECT_NEAR(SpinwheelTimeVerify::TimeToNextSpin().TotalSeconds(), 60, 1);

  game.Wait(15);
  Relaunch();
  // The rest of 60 s runs on through the relaunch: 15 s of waiting and a few for the launch leave
  // about 41.
  EXPECT_NEAR(SpinwheelTimeVerify::TimeToNextSpin().TotalSeconds(), 41, 3);
  Tap(kOpen);
  // During the rest the tap must not open the wheel, so there is no screen to wait for.
  game.Wait(1);
  EXPECT_EQ(Glance().screen, "Home");
  game.Wait(45);
  EXPECT_FALSE(prefs().HasKey("Spinwheel"));
  Tap(kOpen);
  EXPECT_TRUE(WaitForScreen("SpinWheel"));
}

TEST_F(WheelTest, ASpinCutShortByQuittingPaysItsPrizeOnceAtTheNextLaunch) {
  // While the price flies, while the wheel turns, and with the prize on show.
  int coins = 100;
  for (const double seconds : {0.1, 4.0, 12.0}) {
    Open();
    Rig(k25Coins);
    Tap(kCoinSpin);
    game.Wait(seconds);
    game.Quit();
    LaunchToHome();
    // A round costs 50 and pays 25, so the totals are 75, 50 and 25, and even the last round
    // starts with the price in hand. The next round opens the wheel without waiting for a rest.
    EXPECT_EQ(Coins(), coins -= 25) << seconds;
    game.Quit();
  }
}

TEST_F(WheelTest, OnlyAWatchedVideoSpinsAndOnlyAWatchedOneDoubles) {
  Open();
  Rig(kThreeClocks);
  const int clocks = prefs().GetInt("refill_time");
  WatchVideo(kVideoSpin, 1);
  // Gives a spin wrongly started by the abandoned video time to show in the count.
  game.Wait(2);
  EXPECT_EQ(prefs().GetInt("STOP_NUMBERS"), 0);

  WatchVideo(kVideoSpin);
  WatchVideo(kDouble, 1);
  // The three clocks are credited while the prize is still on show, so abandoning the second video
  // costs nothing. Watching it adds three more.
  EXPECT_EQ(prefs().GetInt("refill_time"), clocks + 3);
  WatchVideo(kDouble);
  ASSERT_TRUE(WaitForScreen("Home"));
  EXPECT_EQ(prefs().GetInt("refill_time"), clocks + 6);
  EXPECT_EQ(Coins(), 100);
}

// Off the game's screen a quit saves nothing, so it leaves what a kill would.
TEST_F(WheelTest, AQuitJustAfterTheDoublesVideoKeepsTheDouble) {
  Open();
  Rig(kThreeClocks);
  const int clocks = prefs().GetInt("refill_time");
  WatchVideo(kVideoSpin);
  WatchVideo(kDouble);
  game.Quit();
  LaunchToHome();
  EXPECT_EQ(prefs().GetInt("refill_time"), clocks + 6);
}

TEST_F(WheelTest, NeitherButtonWorksWithoutItsMeans) {
  Open();
  // One coin short of the price. Without a network there is no video to offer either.
  prefs().SetInt("coin", 49);
  game.machine.system.networkReachable = false;
  game.Wait(6);
  EXPECT_FALSE(game.FindButton(kCoinSpin));
  EXPECT_FALSE(game.FindButton(kVideoSpin));
  Tap(kClose);
  EXPECT_TRUE(WaitForScreen("Home"));
  EXPECT_TRUE(SpinwheelTimeVerify::CanSpin());
}

TEST_F(WheelTest, LeavingEarlyStillStartsTheRest) {
  Open();
  Rig(kThreeClocks);
  WatchVideo(kVideoSpin);
  Tap(kClaim);
  // Closes the wheel by hand instead of waiting for it to return to Home. The rest must have
  // started all the same.
  Tap(kClose);
  ASSERT_EQ(Glance().screen, "Home");
  EXPECT_FALSE(SpinwheelTimeVerify::CanSpin());
}

TEST_F(WheelTest, ThePinsKickThePointerAndItRestsOnEverySegmentThatPays) {
  Open();
  Tuning().durationBetween2Spin = 0;
  prefs().SetInt("coin", 1000);
  float widest = 0, furthestBack = 0;
  // Samples the pointer after each frame, since a kick is over long before the wheel stops. The
  // widest swing is measured afresh for each segment, the furthest one back over all the spins.
  game.afterFrame = [&] {
    widest = std::max(widest, PointerAngle());
    furthestBack = std::min(furthestBack, PointerAngle());
  };
  // Coins by segment. A 0 is the empty segment or a prize of another kind.
  constexpr std::array kCoinsWon{25, 0, 50, 10, 100, 0, 0, 0};
  for (size_t segment = 0; segment < kCoinsWon.size(); ++segment) {
    Rig(segment);
    widest = 0;
    const int before = Coins();
    Tap(kCoinSpin);
    ASSERT_TRUE(
        game.WaitUntil([&] { return Observe().HasButton(segment == kEmpty ? kClose : kClaim); }));
    // Eight segments of 45 degrees make the circle, so segment 3 rests at 135.
    EXPECT_FLOAT_EQ(SpinWheel::I().parts().spinTransform->LocalAngle(), 45.f * segment);
    EXPECT_NEAR(PointerAngle(), 0, 2.5) << segment;
    EXPECT_GT(widest, 35) << segment;
    EXPECT_EQ(Coins(), before - 50 + kCoinsWon[segment]);
    if (segment != kEmpty) Tap(kClaim);
  }
  // The hook refers to this test's local variables and must go before they do.
  game.afterFrame = {};
  EXPECT_GT(furthestBack, -5);
  EXPECT_EQ(Glance().screen, "SpinWheel");
}

TEST_F(WheelTest, OnlyAPrizeOfCoinsShowsACoinBesideItsAmount) {
  Open();
  Tuning().durationBetween2Spin = 0;
  prefs().SetInt("coin", 1000);
  for (const auto& [segment, amount, coin] :
       {std::tuple{k25Coins, "25", true}, {kThreeClocks, "3", false}}) {
    Rig(segment);
    Tap(kCoinSpin);
    ASSERT_TRUE(game.WaitUntil([] { return Observe().HasButton(kClaim); }));
    EXPECT_TRUE(Observe().Shows(amount)) << segment;
    // The icon is found even when hidden, so the test is whether it is active.
    const Node* shown = RewardAnimation::I().node().Find(art::icons::coin.name);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->IsActive(), coin) << segment;
    Tap(kClaim);
  }
}

TEST_F(WheelTest, EachGiftPaysOnceAndTheLastStartsTheCountAgain) {
  // Enough spins for all three gifts, the last of which is reached at 50.
  prefs().SetInt("STOP_NUMBERS", 60);
  Open();
  // Gift 1 pays 20 once, its second round adds nothing, and gift 2 pays 100. The count stays at 60
  // while a gift is left.
  for (const auto& [gift, coins] : {std::pair{1, 120}, {1, 120}, {2, 220}}) {
    Hammer(kGift, gift);
    game.Wait(6);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(prefs().GetInt("STOP_NUMBERS"), 60);
  }
  // Gift 0 is the last one left and pays 10. Taking it clears the count and the collected marks,
  // so with no spins counted the second round pays nothing.
  for (int again = 0; again < 2; ++again) {
    Hammer(kGift, 0);
    game.Wait(6);
    EXPECT_EQ(Coins(), 230);
  }
  EXPECT_TRUE(Observe().Shows("230"));
  EXPECT_EQ(prefs().GetInt("STOP_NUMBERS"), 0);
  EXPECT_EQ(prefs().GetInt("gift_1_collected"), 0);
}

}  // namespace
}  // namespace tessory
