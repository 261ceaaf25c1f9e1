/*
 * Runs the whole game on a set clock and drives the statistics panel through named taps, judging
 * it by the texts on screen. One test saves scores, relaunches and crosses New Year with the panel
 * open; the other seeds the stored preference, closes the panel and expects the same mode and page
 * on reopening.
 */
#include "cosmetics/statistics/statistic_data_manager.h"
#include "cosmetics/statistics/statistics.h"
#include "support/game_fixture.h"

namespace tessory {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class StatisticsPanelTest : public GameTest {
 protected:
  // The clock starts one hour before 2027, so the 3600 seconds spent in the background are just
  // enough to change the year.
  StatisticsPanelTest() : GameTest({.machine = {.now = {2026, 12, 31, 23, 0, 0}}}) {
    SkipTutorials();
    // Neither the daily bonus nor an ad comes between.
    for (const char* key : {"first_day_daily_bonus", "last_time_claim_daily_bonus"}) {
      prefs().SetString(key, game.machine.clock.Now().ToStored());
    }
    game.SetAds(AdsMode::None);
  }

  void Open() {
    Tap("StateHome.OnButtonStatisticsClicked");
    EXPECT_TRUE(game.State().shield);
    game.Wait(0.5);
  }
};

TEST_F(StatisticsPanelTest, ChartsSavedScoresByModeAndMovesOnAtNewYear) {
  Launch();
  StatisticDataManager::I().AddNewData(/*isModeEndless=*/false, 900);
  StatisticDataManager::I().AddNewData(/*isModeEndless=*/true, 4321);
  StatisticDataManager::I().SaveData();
  // The scores must come back from storage here, so SaveData has to run before this.
  Relaunch();

  Open();
  EXPECT_THAT(game.State().texts, IsSupersetOf({"Best today: 900", "December", "25", "31"}));
  Tap("Statistics.SwitchMode", 1);
  Tap("Statistics.OnToggleGroupChanged", 2);
  EXPECT_THAT(game.State().texts, IsSupersetOf({"Best this year: 4321", "2024", "2026"}));

  game.Background(3600);
  game.Frame();
  // Last year's bar stands, with no number over it.
  EXPECT_THAT(game.State().texts, IsSupersetOf({"Best this year: 0", "2026", "2027"}));
  EXPECT_THAT(game.State().texts, Not(Contains("4321")));
}

TEST_F(StatisticsPanelTest, OpensAgainOnTheModeAndPageItWasClosedOn) {
  // Seeded before Launch, so that the record is there when the game starts.
  prefs().SetString("STATISTIC_DATA_ENDLESS",
                    R"({"StatisticData":[{"score":77,"timeRecorded":"12/1/2026 2:45:17 PM"}]})");
  Launch();
  Open();
  Tap("Statistics.SwitchMode", 1);
  Tap("Statistics.OnToggleGroupChanged", 1);
  Tap("Statistics.OnButtonCloseClicked");
  game.Wait(0.5);
  EXPECT_FALSE(Statistics::I().IsShowing());

  Open();
  EXPECT_THAT(game.State().texts, Contains("Best this month: 77"));
}

}  // namespace
}  // namespace tessory
