/*
 * Plays parts of the game through drivers, then reads the usage log of each run and looks for the
 * events it should hold. One test walks the stops of the tour, the other follows a single visitor
 * through a day's absence. The checks ask for a superset, so extra events and a different order
 * pass, while a missing one fails.
 */
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sdk/local/local_analytics.h"
#include "support/game_fixture.h"
#include "tour/tour.h"
#include "tour/visitor.h"

namespace tessory {
namespace {

using Events = std::vector<std::string>;
using testing::IsSupersetOf;

// Each line of the usage log twice: by its name alone, and with its parameters.
Events Logged(const Driver& driver) {
  // A log that cannot be read counts as empty, so the expectation fails with a list of what is
  // missing.
  std::istringstream file(
      platform::ReadFile(driver.machine.files.DataPath(sdk::kAnalyticsFile)).value_or(""));
  Events events;
  for (std::string line; std::getline(file, line);) {
    // Ordered parsing keeps the parameters as they were written, so dump() can be compared letter
    // for letter. SPIN_WHEEL with the type COIN yields both SPIN_WHEEL and
    // SPIN_WHEEL{"type":"COIN"}.
    const auto entry = nlohmann::ordered_json::parse(line);
    events.push_back(entry.at("event"));
    events.push_back(events.back() + entry.at("params").dump());
  }
  return events;
}

class PlayedEvents : public GameTest {};

TEST_F(PlayedEvents, TheScreensReportWhatIsDoneOnThem) {
  std::map<std::string, Events> expected{
      {"tutorial_goal",
       {"login", "firebase_load_Success", "tutorial_begin", "tutorial_complete",
        "TUTORIAL_COMPELETE", "ADS_BANNER_SHOW", "ad_revenue_sdk"}},
      {"booster_saw", {R"(USE_BOOSTER{"type":"RemoveAllConnector","mode":"Classic"})"}},
      {"compliment_time", {"reach_20_block", "reached_block_25", "unlock_z_first_time"}},
      {"piggy_bank", {"GET_REWARD_CLAIM"}},
      {"continued", {"CONTINUE_USE_COIN", "CONTINUE_SUCCESS"}},
      {"share_score", {"LOSE", "post_score", "game_play_duration_12", R"(share{"screen":"end"})"}},
      {"goals_chest", {"DAILY_GOAL_SHOW", "DAILY_GOAL_GET_GIFT"}},
      {"wheel_prize", {"SPIN_WHEEL_SHOW", R"(SPIN_WHEEL{"type":"COIN"})", "spin_home_stop_coin"}},
      {"themed_board", {"PACKAGE_SHOW", "PACKAGE_BUY_THEME"}},
      {"alert", {"FREE_COIN_SHOW", "rv_btn_home_coin", "ADS_REWARD_SHOW_FAIL"}},
  };
  for (const TourStop& stop : TourStops()) {
    // Taking the entry out of the map marks it as used; a stop with no entry gives an empty handle
    // and is not played.
    const auto events = expected.extract(stop.name);
    if (!events) continue;
    Driver driver;
    stop.Reach(driver);
    EXPECT_THAT(Logged(driver), IsSupersetOf(events.mapped())) << stop.name;
  }
  // Whatever is left names a stop that the tour no longer has, which would otherwise go unchecked.
  EXPECT_THAT(expected, testing::IsEmpty());
}

TEST_F(PlayedEvents, AReturnOnTheNextDayIsReportedWithItsAdAndItsBonus) {
  Visitor visitor(game);
  visitor.With("session", 1).WithRemote("{}").Home().Tap("StateHome.ChooseModeClassic");
  visitor.Tap("StateGame.OnTapToPlay").Wait(31);
  game.Background(25 * 60 * 60);
  visitor.Until("interstitial").Tap("PopUpDailyBonus.OnClaim").Wait();

  const Events expected{R"(newgame{"start_from":"5","mode":"Classic"})",
                        R"(START{"mode":"Classic"})",
                        "PlayWithInternet",
                        R"(TIME_BACK_TO_GAME{"minutes":"OVER_NUMBER"})",
                        "AUTO_GO_HOME",
                        "user_play_SS2",
                        "user_retention_d1",
                        "play_a_week_2",
                        "play_daily_2",
                        "ADS_INTERSTITIAL_SHOW",
                        R"(ADS_INTERSTITIAL_COMPLETE{"location":"SplashAd"})",
                        "DAILY_REWARD_SHOW",
                        "DAILY_REWARD",
                        "DAILY_REWARD_CONTINOUS_CLAIM"};
  EXPECT_THAT(Logged(game), IsSupersetOf(expected));
}

}  // namespace
}  // namespace tessory
