/*
 * Plays the game through Home's buttons and checks which screen or message comes next, and what is
 * written to the preferences. Most tests put the record into the wanted state first, launch to an
 * uncovered Home, then tap, wait and observe. Back presses are judged by how often the app was
 * sent to the background. The last test has its store on disk before the driver is built, because
 * what it checks is how the game opens that store.
 */
#include "driver/commands.h"
#include "menus_fixture.h"
#include "support/foreign_rows.h"

namespace tessory {
namespace {

class HomeTest : public MenusTest {
 protected:
  // Makes one round trip from Home into Classic and out through the pause menu. The last wait
  // gives Home time to open a panel by itself, so the caller can look at the screen straight away.
  void ReturnFromAGame() {
    Tap("StateHome.ChooseModeClassic");
    TapToPlay();
    Pause();
    Tap("StatePause.OnHomeClicked");
    game.Wait(2.5);
  }
};

TEST_F(HomeTest, StartsFromFiveBelowTenAndOffersTheStartPointsFromTen) {
  prefs().SetInt("highestnumber_1", 9);
  LaunchToHome();
  Tap("StateHome.ChooseModeClassic");
  TapToPlay();
  ExpectRunningGame();

  game.Quit();
  // The first launch may have saved a Classic game; without the key the second launch has none to
  // continue and must start a new one.
  prefs().DeleteKey("gameprogress_1");
  prefs().SetInt("highestnumber_1", 10);
  LaunchToHome();
  Tap("StateHome.ChooseModeClassic");
  EXPECT_TRUE(WaitForScreen("StartFrom"));
}

TEST_F(HomeTest, LockedEndlessExplainsItselfAndTheBackKeyOnlyClosesTheMessage) {
  // One short of the 25 with which the next test gets in.
  prefs().SetInt("highestnumber_1", 24);
  LaunchToHome();
  Tap("StateHome.ChooseModeEndless");
  ASSERT_TRUE(WaitForButton("PopUpNoti.OnCloseClicked"));
  EXPECT_TRUE(Observe().Shows("to unlock Endless Mode"));
  game.Wait(0.5);
  // The message takes the first Back, so the count stays at 0. With the message gone, the second
  // press reaches Home and sends the app to the background.
  game.Back();
  game.Wait(1);
  EXPECT_TRUE(Observe().HasButton("StateHome.ChooseModeEndless"));
  EXPECT_EQ(game.machine.system.timesSentToBackground, 0);
  game.Back();
  EXPECT_EQ(game.machine.system.timesSentToBackground, 1);
}

TEST_F(HomeTest, TheFirstEndlessGameIsIntroduced) {
  prefs().SetInt("highestnumber_1", 25);
  LaunchToHome();
  Tap("StateHome.ChooseModeEndless");
  ASSERT_TRUE(WaitForText("Create the maximum number possible!"));
  Tap("PopUpNoti.OnCloseClicked");
  ASSERT_TRUE(WaitForScreen("StartFrom"));
  // Both defaults differ from the expected values, so a key that was never written fails here.
  EXPECT_EQ(prefs().GetInt("mode", 1), 0);
  EXPECT_EQ(prefs().GetInt("firstTimePlayEndless", 0), 1);
}

TEST_F(HomeTest, ReturnsFromAGameOfferTheGoalsOnceADayAndThenTheWheel) {
  game.SetAds(AdsMode::None);
  LaunchToHome();
  ReturnFromAGame();
  Tap("DailyGoals.OnButtonCloseClicked");
  // The wheel need not come on a fixed return: up to 12 more are tried, and the loop stops once it
  // shows. Goals that opened a second time would cover the Classic button that the next round
  // taps.
  for (int i = 0; i < 12 && Glance().screen != "SpinWheel"; ++i) ReturnFromAGame();
  EXPECT_EQ(Glance().screen, "SpinWheel");
}

TEST_F(HomeTest, ADueBonusComesBeforeTheGoals) {
  game.SetAds(AdsMode::None);
  Play();
  // Play claims today's bonus on its way to Home; 13 hours later the next one is due.
  game.machine.clock.Advance(13 * 3600);
  Pause();
  Tap("StatePause.OnHomeClicked");
  EXPECT_TRUE(WaitForButton("PopUpDailyBonus.OnClaim"));
  // The goals must not have used up their showing for the day while the bonus took their place.
  EXPECT_FALSE(prefs().HasKey("KeyAutoShowDailyGoals"));
}

TEST_F(HomeTest, EveryPanelCoversHomeAndGivesItBack) {
  // The first name is a button on Home, without its prefix, and the second is the full name of the
  // button that closes the panel.
  const std::pair<std::string, std::string> panels[] = {
      {"OnDailyBonusClicked", "PopUpDailyBonus.OnCloseButtonClicked"},
      {"OnButtonDailyGoalClicked", "DailyGoals.OnButtonCloseClicked"},
      {"OnButtonSpinWheelClicked", "StateSpinwheel.OnCloseClicked"},
      {"OnButtonPackagesClicked", "Packages.OnButtonCloseClicked"},
      {"OnButtonFreeCoinClicked", "FreeCoin.OnCloseClicked"},
      {"OnButtonShopClicked", "StateShop.OnCloseClicked"},
      {"OnButtonStatisticsClicked", "Statistics.OnButtonCloseClicked"}};
  game.SetAds(AdsMode::None);  // Or the shop offers a video as it closes.
  LaunchToHome();
  for (const auto& [open, close] : panels) {
    SCOPED_TRACE(open);
    Tap("StateHome." + open);
    game.Wait(2);
    EXPECT_FALSE(Observe().HasButton("StateHome.ChooseModeClassic"));
    Tap(close);
    game.Wait(2);
    EXPECT_EQ(Glance().session, "Home");
  }
  // After seven panels Home must still be able to start a game, not just look uncovered.
  Tap("StateHome.ChooseModeClassic");
  TapToPlay();
  ExpectRunningGame();
}

TEST_F(HomeTest, RatesOnceATapAndSharesOnlyWithANetwork) {
  game.machine.settings.Merge(R"({"promotion": {"storeHost": "https://store.example"}})");
  const std::string page = "https://store.example/store/apps/details?id=tessory";
  LaunchToHome();
  Tap("StateHome.OnRateClicked");
  EXPECT_EQ(game.machine.system.links, std::vector{page});
  EXPECT_EQ(prefs().GetInt("rate", 0), 1);

  game.machine.system.networkReachable = false;
  Tap("StateHome.OnShareClicked");
  game.Wait(0.5);
  EXPECT_EQ(Glance().overlay, "");
  // Only the network changes between the two taps, so the empty overlay before was due to it.
  game.machine.system.networkReachable = true;
  Tap("StateHome.OnShareClicked");
  Tap("Share.CopyText");
  EXPECT_EQ(game.machine.system.clipboard, "#tessory\n" + page);
}

// Coins wider than the game's integers, in the store before the game opens it.
struct WideCoinsStore {
  platform::TemporaryFolder folder;
  // 3,000,000,000 is above 2,147,483,647, the largest 32-bit integer. Members are initialised in
  // the order they are declared, so `folder` has to stay above this line, which uses it.
  bool written =
      WriteForeignIntegers(folder.Path(platform::kPreferencesFile), {{"coin", 3'000'000'000}});
};

// Bases are built from left to right: the store is written before MenusTest gets the folder, and
// the folder outlives the game. Swapping them would use `folder` before it is constructed.
class WideCoinsTest : protected WideCoinsStore, public MenusTest {
 protected:
  WideCoinsTest() : MenusTest({.machine = {.dataFolder = folder.Path()}}) {}
};

// Read as 32 bits, they were -1,294,967,296.
TEST_F(WideCoinsTest, ShowAsTheCoinsOfAFreshRecord) {
  // An unwritten store would also look like a fresh record, and the test would pass without having
  // tried anything.
  ASSERT_TRUE(written);
  LaunchToHome();
  EXPECT_EQ(Glance().coins, 100);
  EXPECT_THAT(Observe().texts, testing::Contains("100"));
  EXPECT_EQ(Execute(game, "pref coin"), R"({"ok":true,"value":null})");
}

}  // namespace
}  // namespace tessory
