/*
 * Calls the screen manager directly while the game runs, to reach cases that taps alone would not,
 * such as unknown names and requests that come too early. The effect is read from the observed
 * screen, popups and shield, or from the manager itself.
 */
#include "screens/state_manager.h"

#include "menus_fixture.h"

namespace tessory {
namespace {

using StateManagerTest = MenusTest;

TEST_F(StateManagerTest, UnknownNamesAndRequestsWhileBusyAreDropped) {
  LaunchToHome();
  StateManager& screens = StateManager::I();
  screens.LoadNextState("Nowhere");
  screens.LoadNextStateInstant("Home");
  screens.LoadPopup("Nowhere");
  screens.ExitPopUp();
  // A request that was half accepted would leave the manager busy or the shield up.
  EXPECT_FALSE(screens.IsBusy() || screens.IsShieldEnabled());

  Tap("StateHome.OnButtonShopClicked");
  // Arrives while the shop is still opening, so it is dropped and not queued.
  screens.LoadNextState("Package");
  game.Wait(2);
  EXPECT_EQ(Glance().screen, "Shop");
  EXPECT_FALSE(Glance().shield);
}

TEST_F(StateManagerTest, PopupsStackAndTheBackKeyClosesTheMessageButLeavesSettingsToHome) {
  LaunchToHome();
  // The second Setting is requested while the first is still open below the message, so the stack
  // stays at two.
  for (const char* name : {"Setting", "PopupNoti", "Setting"}) {
    StateManager::I().LoadPopup(name);
    game.Wait(0.5);
  }
  EXPECT_THAT(Observe().popups, testing::ElementsAre("Setting", "PopupNoti"));
  EXPECT_FALSE(game.FindButton("StateSetting.OnCloseClicked"));
  game.Back();
  EXPECT_TRUE(WaitForButton("StateSetting.OnCloseClicked", 1));
  EXPECT_EQ(game.machine.system.timesSentToBackground, 0);
  // Settings leaves Back to Home: the app goes to the background and the popup stays open.
  game.Back();
  game.Wait(1);
  EXPECT_EQ(game.machine.system.timesSentToBackground, 1);
  EXPECT_THAT(Observe().popups, testing::ElementsAre("Setting"));
  EXPECT_TRUE(Observe().HasButton("StateSetting.OnCloseClicked"));
}

TEST_F(StateManagerTest, TheRatingGateCountsTheDaysComplimentsAndDistrustsAClockSetBack) {
  SetRemote(R"({"RatingOption": "3|2"})");
  LaunchToHome();
  // Adds up to five compliments and returns the number at which a rating is first allowed, or 0 if
  // five are not enough.
  const auto complimentsUntilAsked = [] {
    for (int count = 1; count <= 5; ++count) {
      GameData::CheckResetTodayComplimentCount();
      GameData::AddTodayComplimentShowCount();
      if (StateManager::CanShowRating()) return count;
    }
    return 0;
  };
  EXPECT_EQ(complimentsUntilAsked(), 3);
  GameData::SetLastTimeShowRate();
  // Puts the last rating a day into the future, where no number of compliments tried is enough.
  // Going 48 hours forward lands a day after it, and two will do.
  game.machine.clock.Advance(-24 * 3600);
  EXPECT_EQ(complimentsUntilAsked(), 0);
  game.machine.clock.Advance(48 * 3600);
  EXPECT_EQ(complimentsUntilAsked(), 2);
}

}  // namespace
}  // namespace tessory
