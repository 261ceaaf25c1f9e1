/*
 * Checks the shop's price table, then drives the shop through its buttons from Home, a running
 * game and the pause. The fixture's helpers open and close it and wait for the screen that should
 * follow, while the tests compare coins and booster counts in the prefs and see whether the
 * countdown resumes.
 */
#include "foundation/constant.h"
#include "foundation/table.h"
#include "game_over_fixture.h"
#include "platform/fatal_error.h"
#include "screens/shop/shop_data.h"

namespace tessory {
namespace {

constexpr char kBuy[] = "PanelBuyBooster.OnBuyBooster";

TEST(ShopDataTest, PacksStartAtTheBasePriceAndGetCheaperByThePiece) {
  const ShopData data = ShopData::Read(TableEntry::Load("shop.json"));
  for (size_t group = 0; group < ShopData::kGroups.size(); ++group) {
    // The float division keeps fractions of a coin, so packs of different sizes compare by the
    // price of one piece.
    const auto each = [&](size_t row) {
      const ShopBoosterItem& item = data.shopBoosterItems[group][row];
      return static_cast<float>(item.boosterPrice) / item.boosterQuantity;
    };
    EXPECT_EQ(each(0), Constant::BOOSTER_PRICES[static_cast<int>(ShopData::kGroups[group])]);
    EXPECT_LT(each(1), each(0));
    EXPECT_LT(each(2), each(1));
  }
  EXPECT_THROW(ShopData::Read(TableEntry::Parse("shop.json", R"({"shopBoosterItems": []})")),
               FatalError);
}

class ShopTest : public GameOverTest {
 protected:
  void OpenFromHome() {
    SkipTutorials();
    Launch();
    // The bonus popup need not come up, so its absence within the wait is no failure.
    if (WaitForButton("PopUpDailyBonus.OnCloseButtonClicked", 1))
      Tap("PopUpDailyBonus.OnCloseButtonClicked");
    Open("StateHome.OnButtonShopClicked");
  }

  void Open(std::string_view button) {
    Tap(button);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(WaitForScreen("Shop", 2));
  }

  void CloseTo(std::string_view screen) {
    Tap(kCloseShop);
    ASSERT_TRUE(WaitForScreen(screen, 2));
    game.Wait(0.5);
  }
};

TEST_F(ShopTest, QuickTapsCannotSpendCoinsThatAreGone) {
  prefs().SetInt("coin", 40);
  OpenFromHome();
  EXPECT_FALSE(game.FindButton(kBuy, 1)) << "40 coins only buy one clock";
  // The first tap takes 30 of the 40 coins. The second must find the 10 left too few, so one clock
  // is added and no balance goes below zero.
  DoubleTap(kBuy);
  game.Wait(2);
  EXPECT_EQ(Glance().coins, 10);
  EXPECT_EQ(prefs().GetInt("refill_time"), 1);
  EXPECT_FALSE(game.State().HasButton(kBuy));
  CloseTo("Home");
  EXPECT_TRUE(game.State().HasButton("StateHome.ChooseModeClassic"));
}

TEST_F(ShopTest, VideosPayWhatTheirTilesSayAndSpareTheClosingOffer) {
  SetRemote(R"({"FreeCoinReward": 25})");
  OpenFromHome();
  EnableVideos();
  EXPECT_TRUE(game.State().Shows("25 Coins"));
  Tap("StateShop.OnButtonWatchVideoClicked");
  WatchVideo();
  // 100 coins before the video plus the 25 set remotely.
  EXPECT_EQ(Glance().coins, 125);

  EnableVideos();
  Tap("PanelBuyBooster.OnButtonWatchVideoClicked", 1);
  WatchVideo();
  EXPECT_EQ(prefs().GetInt("remove_all_connection"), 1);
  // A video is ready again, so the closing offer could come up. Landing straight on Home shows
  // that a visit with a reward skips it.
  EnableVideos();
  CloseTo("Home");
}

TEST_F(ShopTest, LeavingEmptyHandedOffersFreeCoinsFirst) {
  OpenFromHome();
  EnableVideos();
  // Not CloseTo, which expects the next screen at once: here the offer comes first.
  Tap(kCloseShop);
  Tap("FreeCoin.OnCloseClicked");
  EXPECT_TRUE(WaitForScreen("Home", 2));
  EXPECT_TRUE(WaitForButton("StateHome.ChooseModeClassic", 2));
}

TEST_F(ShopTest, AnEmptyBoosterButtonLeadsToTheShopAndBackToPlay) {
  Play();
  Open("BoosterItem.OnBoosterClicked");
  EXPECT_FALSE(CountdownRuns());
  // Index 1 is the second pack, which holds the three clocks counted below.
  Tap(kBuy, 1);
  CloseTo("Game");
  EXPECT_TRUE(CountdownRuns());
  EXPECT_EQ(prefs().GetInt("refill_time"), 3);
  EXPECT_TRUE(WaitForButton(kPause, 8)) << "once the banner of the spending goal has gone";
}

TEST_F(ShopTest, OpenedAtAnyMomentOfTheClockItLeadsBackToARunningGame) {
  // Nine clocks cover the five rounds, so the booster button never runs empty and opens the shop
  // by itself.
  prefs().SetInt("refill_time", 9);
  Play();
  // The rounds share one game, so each also starts from what the shop visit before it left behind.
  for (const double delay : {0.0, 0.3, 0.7, 1.2, 2.0}) {
    Tap("BoosterItem.OnBoosterClicked");
    game.Wait(delay);
    Open("StateGame.OnShopClicked");
    game.Wait(3);
    CloseTo("Game");
    game.Wait(3);
    EXPECT_EQ(Glance().session, "Playing") << delay;
    EXPECT_TRUE(CountdownRuns()) << delay;
  }
}

TEST_F(ShopTest, OpenedFromPauseItReturnsToPause) {
  Play();
  Tap(kPause);
  ASSERT_TRUE(WaitForScreen("Pause"));
  Open("StateGame.OnShopClicked");
  CloseTo("Pause");
  Tap("StatePause.OnResumeClicked");
  ASSERT_TRUE(WaitForScreen("Game"));
  EXPECT_TRUE(CountdownRuns());
}

}  // namespace
}  // namespace tessory
