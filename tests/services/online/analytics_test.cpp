/*
 * Checks which events reach which analytics back end and in what form. A test makes something
 * happen and then takes the recorded lines, each of which begins with the back end it went to:
 * cloud, attribution or social. Launching records lines too, so the fixture discards them before a
 * test begins. The bucket functions and the log's rotation are tested on their own, without a
 * game.
 */
#include "foundation/game_types.h"
#include "sdk/ads/impression_data.h"
#include "sdk/local/analytics_file.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/event_buckets.h"
#include "services/analytics/facebook_analytics.h"
#include "services/analytics/firebase_analytics.h"
#include "services/analytics/game_event_log.h"
#include "services/analytics/tracking_manager.h"
#include "services/online/online_fixture.h"

namespace tessory {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using G = GameEventLog;

class AnalyticsTest : public OnlineTest {
 protected:
  AnalyticsTest() { Relaunch(); }

  void Relaunch() {
    Launch();
    TakeEvents();
  }
  // Returns only what Init logs, as the launch's own lines are taken away first. The preferences
  // outlast the relaunch, which is how a streak goes on from one call to the next.
  Lines OpenAfterHours(double hours) {
    machine.clock.Advance(hours * 3600);
    Relaunch();
    G::Init();
    return TakeEvents();
  }
};

TEST_F(AnalyticsTest, TheCatalogueNamesEventsAndBucketsTheirValues) {
  // Each case lists its complete output in order, and an empty list means that nothing may be
  // logged. Values are cut or bucketed: 61.9 seconds are sent as 61, a score of 750 as 1000, and
  // 22.5 minutes away as 30. Playing time counts the minute that has begun, so 59 seconds fall
  // into minute 1 and 7 * 60 into minute 8, while a full hour is past the last bucket.
  const std::pair<Action, Lines> cases[] = {
      {[] { G::LogNewGame(10, Mode::Classic); },
       {R"(cloud newgame {"start_from":"10","mode":"Classic"})",
        R"(cloud START {"mode":"Classic"})"}},
      {[] { G::LogLoseGame(Mode::Endless, 61.9f, 14); },
       {R"(cloud LOSE {"total_playtime":"61","last_char":"14","mode":"Endless"})"}},
      {[] { G::LogScore(750); }, {R"(cloud post_score {"score":"1000"})"}},
      {[] { G::LogGameDuration(59); }, {"cloud game_play_duration_1"}},
      {[] { G::LogGameDuration(7 * 60); }, {"cloud game_play_duration_8"}},
      {[] { G::LogGameDuration(60 * 60); }, {}},
      {[] { G::LogTimeBackToGame(5); }, {}},
      {[] { G::LogTimeBackToGame(22.5); }, {R"(cloud TIME_BACK_TO_GAME {"minutes":"30"})"}},
      {[] { G::LogTimeBackToGame(180); }, {R"(cloud TIME_BACK_TO_GAME {"minutes":"OVER_NUMBER"})"}},
      {[] { G::LogSession(9); }, {}},
      {[] { G::LogSession(10); }, {"cloud user_play_SS10", "cloud user_play_SS10"}},
      {[] { G::TrackThemeUnlocked(11); }, {}},
      {[] { G::TrackThemeUnlocked(15); }, {"cloud PACKAGE_THEME_UNLOCK_15"}},
      {[] { G::TrackBlockUnlocked(16); }, {"cloud PACKAGE_BLOCK_UNLOCK_OVER15"}},
      {[] { G::TrackStartFrom(4); }, {R"(cloud START_FROM {"type":"18_COIN"})"}},
      {[] { G::TrackStartFrom(7); }, {R"(cloud START_FROM {"type":""})"}},
      {[] { G::TrackClaim(true, "daily_goal"); },
       {R"(cloud REWARD_ANIMATION_CLAIM {"claim_type":"CLAIM_BONUS_DAILY_GOAL"})"}},
      {[] { G::ImpressionSuccessEvent(nullptr); }, {}},
  };
  for (const auto& [happen, events] : cases) {
    happen();
    // Taking the events also empties the record, so no case sees the lines of the one before.
    EXPECT_EQ(TakeEvents(), events);
  }
}

TEST_F(AnalyticsTest, OnlyAFullScreenAdsRevenueNamesItsPlacement) {
  // Set once for both reports, so the banner lacks a placement because of its kind and not because
  // none was known.
  AdsManager::I().LastLocationShowAds = "Gameover";
  const auto report = [&](const sdk::ImpressionData& impression) {
    G::ImpressionSuccessEvent(&impression);
    return TakeEvents().back();
  };
  // The revenue is sent twice, as it is and in millionths: 0.5 becomes 500000.0.
  EXPECT_THAT(report({.adUnit = "interstitial", .revenue = 0.5}),
              AllOf(HasSubstr(R"("valuemicros":500000.0,"value":0.5)"),
                    HasSubstr(R"("param_placement":"Gameover")")));
  EXPECT_THAT(report({.adUnit = "banner"}), Not(HasSubstr("param_placement")));
}

TEST(EventBuckets, ScoresAndRetention) {
  // A score goes to the nearest step: 749 stays at 500, while 750, halfway to 1000, goes up in the
  // catalogue test. Below 500 the result is -1 and above 10,000,000 it is 1; both are markers, not
  // steps.
  const std::pair<int64_t, int> scores[] = {
      {499, -1}, {500, 500}, {749, 500}, {7500, 10'000}, {10'000'000, 10'000'000}, {10'000'001, 1}};
  for (const auto& [score, bucket] : scores) EXPECT_EQ(GetNearestScore(score), bucket) << score;

  // One day can have several names. Weeks are rounded down, so day 8 still counts as w1, and day
  // 30 is both w4 (30 / 7 = 4) and m1. Day zero, a negative day and day 390 have none.
  EXPECT_THAT(RetentionEvents(0), IsEmpty());
  EXPECT_THAT(RetentionEvents(-9), IsEmpty());
  EXPECT_THAT(RetentionEvents(7), ElementsAre("user_retention_d7", "user_retention_w1"));
  EXPECT_THAT(RetentionEvents(8), ElementsAre("user_retention_w1"));
  EXPECT_THAT(RetentionEvents(30), ElementsAre("user_retention_w4", "user_retention_m1"));
  EXPECT_THAT(RetentionEvents(390), IsEmpty());
}

TEST_F(AnalyticsTest, PlayStreaksCountWholeDaysFromTheFirstOpen) {
  // Counted from the first open, the launches come at 0, 23, 43, 49, 97 and 193 hours, which is on
  // days 0, 0, 1, 2, 4 and 8. The 43rd and 49th hours are only six apart but lie on different
  // days, so both count. Day 3 is missed: the week's count still rises to 4, but the daily streak
  // ends. Day 8 belongs to a new week, whose first day is not logged.
  EXPECT_THAT(OpenAfterHours(0), IsEmpty());
  EXPECT_THAT(OpenAfterHours(23), IsEmpty());
  EXPECT_THAT(OpenAfterHours(20), ElementsAre("cloud play_a_week_2", "cloud play_daily_2"));
  EXPECT_THAT(OpenAfterHours(6), ElementsAre("cloud play_a_week_3", "cloud play_daily_3"));
  EXPECT_THAT(OpenAfterHours(48), ElementsAre("cloud play_a_week_4")) << "a day was skipped";
  EXPECT_THAT(OpenAfterHours(96), IsEmpty()) << "a new week";

  // A stored time that cannot be read makes the next launch count as a first open: it logs
  // nothing, and the one a day later is day 2.
  machine.prefs.SetString("firebase_next_week_time", "damaged");
  EXPECT_THAT(OpenAfterHours(24), IsEmpty());
  EXPECT_THAT(OpenAfterHours(24), ElementsAre("cloud play_a_week_2", "cloud play_daily_2"));
}

TEST_F(AnalyticsTest, ASkippedDayEndsTheClaimStreak) {
  // The values are days since the last claim. 1.5 makes the streak 2, 0.5 is too soon to count,
  // and 1.5 makes it 3. At 2.0 a day was skipped, so it silently falls back to 1, and the last 1.5
  // brings 2 again.
  for (const double dayDiff : {1.5, 0.5, 1.5, 2.0, 1.5}) G::CountNewClaimDaily(dayDiff);
  EXPECT_THAT(TakeEvents(),
              ElementsAre(HasSubstr("daily_reward_claim_2"), HasSubstr("daily_reward_claim_3"),
                          HasSubstr("daily_reward_claim_2")));
}

TEST_F(AnalyticsTest, AdMilestonesReachTheirOwnBackEnds) {
  // Four earlier views make the next one the fifth, which is a milestone.
  machine.prefs.SetInt("InterAdView", 4);
  TrackingManager::I().TrackAdsShow(AdsType::Interstitial);
  // The order matters here: the general lines come first, then the milestone for views as a whole,
  // then the one for interstitials, each to the cloud before attribution.
  EXPECT_THAT(TakeEvents(),
              ElementsAre("cloud ADS_INTERSTITIAL_SHOW",
                          R"(attribution af_ad_view {"af_adrev_ad_type":"Interstitial"})",
                          "cloud ad_view_5", "attribution ad_views_5", "cloud ad_views_inters_5",
                          "attribution ad_views_inters_5"));

  TrackingManager::I().TrackAdsShow(AdsType::Banner);
  EXPECT_THAT(TakeEvents(), ElementsAre("cloud ADS_BANNER_SHOW", HasSubstr("af_ad_view")));

  machine.prefs.SetInt("InterAdClick", 3);
  TrackingManager::I().TrackAdsClick(AdsType::Banner);
  // The interstitial line carries the stored count of 3; a click on a banner does not raise it.
  EXPECT_THAT(TakeEvents(), ElementsAre("cloud ad_clicks_1", "cloud ADS_BANNER_CLICK",
                                        "cloud Interstitial_Click_3", HasSubstr("af_ad_click")));
}

TEST_F(AnalyticsTest, TheCustomManagerReportsFewerMilestones) {
  NewRun();
  // Added to an empty run in place of a launch, so the calls through TrackingManager::I() below
  // end up at this manager.
  SceneRoot().Add<CustomTrackingManager>();
  TakeEvents();
  machine.prefs.SetInt("RewardAdView", 4);
  TrackingManager::I().TrackAdsShow(AdsType::RewardedVideo);
  TrackingManager::I().TrackAdsClick(AdsType::RewardedVideo);
  // From the same four views, the fifth gives a single milestone line, to the cloud alone, and the
  // click gives none.
  EXPECT_THAT(TakeEvents(),
              ElementsAre("cloud ADS_REWARD_SHOW", HasSubstr("af_ad_view"), "cloud ad_views_5",
                          "cloud ADS_REWARD_CLICK", HasSubstr("af_ad_click")));
}

TEST_F(AnalyticsTest, EachBackEndGetsAnEventInItsOwnForm) {
  Configure({{"AppsflyerSettings", {{"appsflyerDevKey", "secret"}}}});
  Launch();
  // The key is configured before the launch, so this covers the events of the start-up itself.
  EXPECT_THAT(TakeEvents(), Not(Contains(HasSubstr("secret"))));

  FacebookAnalytics::Options().enableTrack = true;
  TrackingManager::I().SetLimitedEventList({"E"});
  // The result holds the parameters with the id that was added on the way. The expected text needs
  // it, as the test does not choose the id.
  const EventParams sent = TrackingManager::I().TrackEvent("E", {{"n", 3}, {"x", 0.5}});

  ASSERT_TRUE(sent.Find("appsflyer_id"));
  // Attribution gets each value as text and without the id. The other two get 3 and 0.5 as
  // numbers, with the id at the end.
  const std::string typed =
      R"(E {"n":3,"x":0.5,"appsflyer_id":")" + sdk::ToText(*sent.Find("appsflyer_id")) + "\"}";
  EXPECT_THAT(TakeEvents(), ElementsAre(R"(attribution E {"n":"3","x":"0.5"})", "social " + typed,
                                        "cloud " + typed));
}

TEST_F(AnalyticsTest, CloudEventsCarryTheLastValidPublicAddress) {
  Configure({{"ipLookup", {{"host", server.Url()}, {"key", "k&y"}}}});
  const std::pair<const char*, const char*> cases[] = {
      {R"({"query":"999.1.1.1"})", "cloud e"},
      {R"({"query":"203.0.113.7"})", R"(cloud e {"ip":"203.0.113.7"})"},
      {"garbage", R"(cloud e {"ip":"203.0.113.7"})"},
      {R"({"query":7})", R"(cloud e {"ip":"203.0.113.7"})"},
      {R"({"query":"2001:db8::1"})", R"(cloud e {"ip":"2001:db8::1"})"},
  };
  for (const auto& [answer, event] : cases) {
    server.Serve("/json", answer);
    Relaunch();
    FirebaseAnalytics::Track("e");
    EXPECT_THAT(TakeEvents(), ElementsAre(event)) << answer;
  }
  // The & in the key has to be encoded, or the server would see a key of k and a second parameter
  // y.
  EXPECT_EQ(server.Requests().back(), "/json?key=k%26y");
}

TEST(AnalyticsFile, RotatesAtItsCapAcrossRuns) {
  const platform::TemporaryFolder folder;
  const std::string path = folder.Path("events");
  for (int run = 0; run < 20; ++run) {
    // A new object for each write stands for a new run, so the size has to be taken from what is
    // already on disk. The byte \xff is not valid UTF-8 and must not stop the line from being
    // written.
    sdk::AnalyticsFile(path, 200).Write("cloud", "not text: \xff", {{"run", run}});
    EXPECT_LE(platform::FileSize(path), 200u);
  }
  // The rotated file holds the older lines and is read first. Together the two must still have the
  // last four runs in order.
  EXPECT_THAT(*platform::ReadFile(path + ".1") + *platform::ReadFile(path),
              testing::ContainsRegex(R"("run":16.*"run":17.*"run":18.*"run":19)"));
}

}  // namespace
}  // namespace tessory
