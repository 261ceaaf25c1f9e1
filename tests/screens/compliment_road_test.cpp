/*
 * Walks the roads from a praised merge through the reward screen and back to a running game,
 * crossing each with four outcomes of the bonus video. ReachReward prepares the player and makes
 * the merge, Claim takes the reward and returns the coins promised, and the test closes whatever
 * prompt the route brings before comparing totals.
 */
#include "menus_fixture.h"

namespace tessory {
namespace {

// What stands between the reward and the game: nothing, the rating prompt or the message that
// Endless is unlocked.
enum class Route { Plain, Rating, Message };
enum class Video { Watched, Abandoned, Failed, Unavailable };

struct Road {
  const char* name;
  int value, earlierGoalBlocks;
  Mode mode;
  Route route;
};

constexpr Road kRoads[] = {
    {"Milestone", 10, 0, Mode::Classic, Route::Plain},
    {"MilestoneToRating", 10, 0, Mode::Classic, Route::Rating},
    {"FirstGoalBlock", 25, 0, Mode::Classic, Route::Plain},
    {"FirstGoalBlockToMessage", 25, 0, Mode::Classic, Route::Message},
    {"FifthGoalBlockToRating", 25, 4, Mode::Classic, Route::Rating},
    {"FirstUnlimitedBlock", 1'000'000, 0, Mode::Endless, Route::Plain},
};
// Indexed by the value of Video, so the order must match the enum.
constexpr const char* kVideoNames[] = {"Watched", "Abandoned", "Failed", "Unavailable"};
constexpr char kBonus[] = "StateGetReward.OnClaimBonusClicked";

class ComplimentRoadTest : public MenusTest,
                           public testing::WithParamInterface<std::tuple<Road, Video>> {
 protected:
  void ReachReward(const Road& road) {
    // A player who has rated gets no prompt, and the unlock message needs Endless still locked.
    // Both are settled before the game is launched.
    prefs().SetInt("rate", road.route != Route::Rating);
    if (road.route != Route::Message) UnlockEndless();
    Play(OneMoveFrom(road.value, road.earlierGoalBlocks), road.mode);
    Merge();
    Tap("Compliment.OnButtonNextClicked");
    ASSERT_TRUE(WaitForButton("StateGetReward.OnClaimClicked"));
  }

  // Returns the coins that the screen promised.
  int Claim(Video video) {
    // Set only now, with the reward screen open, so that the bonus button is there to be tapped.
    if (video == Video::Failed) game.SetAds(AdsMode::Fail);
    if (video == Video::Unavailable) {
      EXPECT_FALSE(game.FindButton(kBonus));
    } else {
      // The label changes as the needle swings. Waiting for x5 last means that the tap lands on
      // it, and 10 x 5 gives the 50 returned below.
      EXPECT_TRUE(WaitForButton(kBonus) && WaitForText("Claim x3") && WaitForText("Claim x5"));
      game.Tap(kBonus);
      game.Wait(video == Video::Watched ? 6.5 : 1);
      EXPECT_EQ(Glance().overlay, video == Video::Failed ? "alert" : "rewarded");
      // Back closes the watched or abandoned video, or the alert of a failed one. After the last
      // two the plain claim must still work.
      game.Back();
      if (video == Video::Watched) return 50;
    }
    Tap("StateGetReward.OnClaimClicked");
    return 10;
  }
};

TEST_P(ComplimentRoadTest, PaysAndLeadsBackToARunningGame) {
  const auto& [road, video] = GetParam();
  if (video == Video::Unavailable) game.SetAds(AdsMode::None);
  // A failed ASSERT in a helper ends just the helper, so this wrapper is what stops the test.
  ASSERT_NO_FATAL_FAILURE(ReachReward(road));
  const int coins = Glance().coins;
  const int promised = Claim(video);
  if (road.route == Route::Rating) Tap("StateRateUs.OnLaterClicked");
  if (road.route == Route::Message) Tap("PopUpNoti.OnCloseClicked");
  ExpectRunningGame();
  EXPECT_EQ(Glance().coins, coins + promised);
}

INSTANTIATE_TEST_SUITE_P(, ComplimentRoadTest,
                         testing::Combine(testing::ValuesIn(kRoads),
                                          testing::Values(Video::Watched, Video::Abandoned,
                                                          Video::Failed, Video::Unavailable)),
                         [](const auto& test) {
                           // Gives names such as Milestone_Watched.
                           return std::string(std::get<Road>(test.param).name) + "_" +
                                  kVideoNames[static_cast<int>(std::get<Video>(test.param))];
                         });

}  // namespace
}  // namespace tessory
