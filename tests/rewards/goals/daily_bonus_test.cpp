/*
 * Plays the daily bonus through the real popup, moving the manual clock by waiting, by time in the
 * background or by a relaunch on another date. Payment is read as the change in saved coins, which
 * start at 100. A test prepares the clock and the stored record first and launches afterwards,
 * since the record is stamped with the clock's time.
 */
#include "rewards/goals/daily_fixture.h"

namespace tessory {
namespace {

class DailyBonusTest : public DailyTest {
 protected:
  // What the claim paid.
  int Claim() {
    const int before = Coins();
    // Five taps must pay once, so a claim that counted twice would show in the difference.
    Hammer(kClaim);
    EXPECT_TRUE(WaitForButton(kGoals));
    return Coins() - before;
  }

  // Leaves the game running on the new date, so that Claim can follow directly when the popup is
  // there.
  bool IsOfferedOn(DateTime time) {
    game.Quit();
    clock().Set(time);
    Launch();
    return PopUpDailyBonus::I().IsShown();
  }
};

TEST_F(DailyBonusTest, TheStreakRisesThroughANewYearRepeatsItsLastDayAndEndsWithAMissedOne) {
  clock().Set({2026, 12, 27, 9});
  Launch();
  // Eight claims run from 27 December to 3 January. The seventh day's 150 is paid again on the
  // eighth, while the stored count goes on to 8.
  for (int expected : {20, 30, 40, 50, 60, 80, 150, 150}) {
    EXPECT_EQ(Claim(), expected);
    game.Background(60);
    EXPECT_FALSE(PopUpDailyBonus::I().IsShown());
    game.Background(kDay);
  }
  EXPECT_EQ(prefs().GetInt("daily_bonus_count"), 8);

  // The popup stays open, unclaimed, for the whole of the missed day.
  game.Background(kDay);
  // The loop ended on the ninth day with the popup open. Another day passes before this claim, so
  // the streak starts again at 20.
  EXPECT_EQ(Claim(), 20);
  EXPECT_TRUE(IsOfferedOn(clock().Now().AddDays(1)));
  EXPECT_EQ(Claim(), 30);
  EXPECT_TRUE(IsOfferedOn(clock().Now().AddDays(2)));
  EXPECT_EQ(Claim(), 20);
}

TEST_F(DailyBonusTest, TheCountdownTurnsIntoAClaimAtMidnight) {
  clock().Set({2026, 12, 31, 23, 59, 30});
  StoreBonusAsClaimed(2);
  Launch();
  Tap("StateHome.OnDailyBonusClicked");
  game.Wait(2);
  EXPECT_TRUE(Shows("Tomorrow"));
  // Matches 00:20 to 00:29, what is left of the last half minute.
  EXPECT_TRUE(Shows("00:2"));
  EXPECT_FALSE(game.FindButton(kClaim));
  game.Wait(30);
  EXPECT_TRUE(Shows("Today"));
  EXPECT_EQ(Claim(), 40);
}

TEST_F(DailyBonusTest, NoMoveOfTheClockPaysADayTwice) {
  const DateTime today = clock().Now();
  Launch();
  EXPECT_EQ(Claim(), 20);
  EXPECT_FALSE(IsOfferedOn(today.AddDays(-3)));
  // Looking into the future ends the streak, but today has still been paid.
  EXPECT_TRUE(IsOfferedOn(today.AddYears(30)));
  // The popup offered thirty years ahead is still open when the clock returns to the paid day, and
  // its button must now pay nothing.
  clock().Set(today.AddHours(1));
  Tap(kClaim);
  game.Wait(1);
  EXPECT_TRUE(Shows("Tomorrow"));
  EXPECT_FALSE(IsOfferedOn(today.AddHours(2)));
  EXPECT_EQ(Coins(), 120);
  EXPECT_TRUE(IsOfferedOn(today.AddDays(1)));
}

TEST_F(DailyBonusTest, AVideoDoublesTheClaimAndLeadsToTheGoalItCompleted) {
  StoreGoals(Merges(9), Spending(9));
  Launch();
  Tap("PopUpDailyBonus.OnClaimBonus");
  Tap("Overlay.Close");
  game.Wait(1);
  EXPECT_EQ(Coins(), 100) << "closed early";

  Tap("PopUpDailyBonus.OnClaimBonus");
  WatchVideo();
  EXPECT_TRUE(game.WaitUntil([&] { return Shows("1/1") && Shows("DAILY BONUS"); }));
  ASSERT_TRUE(WaitForButton(kCloseGoals));
  // 100 + 2 * 20. The other two goals ask for 9 each, so only the video goal can complete here.
  EXPECT_EQ(Coins(), 140);
  game.Wait(3);
  EXPECT_TRUE(Shows("Completed"));
  CloseGoals();
}

TEST_F(DailyBonusTest, ADayAwayInTheShopOverThePackagesEndsOnAHomeThatWorks) {
  StoreBonusAsClaimed();
  // Without coins the theme cannot be bought, and the tap leads to the shop. The final 30 is then
  // the second day's bonus alone.
  prefs().SetInt("coin", 0);
  game.SetAds(AdsMode::None);
  Launch();
  Tap("StateHome.OnButtonPackagesClicked");
  Tap("ThemeItem.OnPageItemButtonClick");
  ASSERT_TRUE(WaitForScreen("Shop"));
  game.Background(kDay);
  Tap(kClaim);
  Hammer("PopUpDailyBonus.OnCloseButtonClicked");
  EXPECT_TRUE(WaitForButton(kGoals));
  EXPECT_EQ(Coins(), 30);
}

TEST_F(DailyBonusTest, ADamagedRecordStillPaysOneDay) {
  StoreBonusAsClaimed(-7);
  prefs().SetString("last_time_claim_daily_bonus", "yesterday");
  Launch();
  EXPECT_EQ(Claim(), 20);
  EXPECT_FALSE(IsOfferedOn(clock().Now()));
}

}  // namespace
}  // namespace tessory
