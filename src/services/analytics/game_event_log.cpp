#include "services/analytics/game_event_log.h"

#include <array>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/device.h"
#include "foundation/game_types.h"
#include "foundation/record/game_data.h"
#include "foundation/util/utilities.h"
#include "sdk/ads/impression_data.h"
#include "sdk/analytics.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/event_buckets.h"
#include "services/analytics/firebase_analytics.h"
#include "services/analytics/play_streak.h"
#include "services/analytics/tracking_manager.h"

namespace tessory {
namespace {

using Standard = sdk::CloudAnalytics;
using std::to_string;

constexpr std::array kSessions = {2,  3,  4,  5,  6,  8,  10,  20,  30,
                                  40, 50, 60, 70, 80, 90, 100, 200, 500};
constexpr std::array kDurationMinutes = {1, 2, 3, 4, 5, 6, 8, 12, 16, 20, 30, 40, 50, 60};
constexpr std::array kMinutesBackToGame = {15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180};
constexpr int kMinutesNotAway = 5;
constexpr std::array kViewAds = {5,  10, 15, 20, 25, 30, 35, 40, 45, 50,
                                 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
constexpr std::array kItemsUnlocked = {5, 10, 15};
constexpr std::array kTiersInWeek = {2, 3, 4, 5, 6, 7};
constexpr std::array kTiersDaily = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};

constexpr char KEY_CLAIM_DAILY_REWARD_CONTINOUS_TIMES[] = "firebase_daily_reward_continous_times";

// The two routes: to the cloud back-end only, and to all of them.
void Cloud(std::string_view event, EventParams parameters = {}) {
  FirebaseAnalytics::Track(event, std::move(parameters));
}
void Post(std::string_view event, EventParams parameters = {}) {
  TrackingManager::I().TrackEvent(event, std::move(parameters));
}

void PostAtTier(std::string_view prefix, int value, std::span<const int> tiers) {
  if (Contains(tiers, value)) Post(fmt::format("{}_{}", prefix, value));
}

void PostUnlockCount(std::string_view prefix, int count) {
  const int last = kItemsUnlocked.back();
  if (count > last) Post(fmt::format("{}_OVER{}", prefix, last));
  PostAtTier(prefix, count, kItemsUnlocked);
}

std::string TextOf(auto value) { return std::string(NameOf(value)); }

const char* TextOf(Spin spin) {
  return spin == Spin::FREE ? "FREE" : spin == Spin::VIDEO ? "VIDEO" : "COIN";
}

}  // namespace

// ---- Launch and return.

void GameEventLog::Init() { CountNewOpenGame(); }

void GameEventLog::CountNewOpenGame() {
  auto streak = PlayStreak::Load();
  if (!streak) return PlayStreak::FirstOpen(Now()).Save();
  if (!streak->CountOpen(Now())) return;

  streak->Save();
  PostAtTier("play_a_week", streak->playInWeekTime, kTiersInWeek);
  PostAtTier("play_daily", streak->playDailyContinousTime, kTiersDaily);
}

void GameEventLog::LogSession(int sessionCount) {
  if (!Contains(kSessions, sessionCount)) return;
  const std::string event = fmt::format("user_play_SS{}", sessionCount);
  Cloud(event);
  Post(event);
}

void GameEventLog::LogUserRetention() {
  const int days = Now().Since(GameData::GetFirstOpenDate()).Days();
  for (const std::string& event : RetentionEvents(days)) Post(event);
}

void GameEventLog::LogTimeBackToGame(double minutesAway) {
  if (minutesAway <= kMinutesNotAway) return;
  const auto bucket = NearestBucket(kMinutesBackToGame, minutesAway);
  Post("TIME_BACK_TO_GAME", {{"minutes", bucket ? to_string(*bucket) : "OVER_NUMBER"}});
}

void GameEventLog::TrackAutoGoHome() { Post("AUTO_GO_HOME"); }
void GameEventLog::TrackFirebaseLoadSuccess() { Cloud("firebase_load_Success"); }
void GameEventLog::TrackFirebaseLoadFail() { Cloud("firebase_load_failed"); }

// ---- Play.

void GameEventLog::LogBeginTutorial() { Cloud(Standard::kEventTutorialBegin); }

void GameEventLog::LogCompleteTutorial() {
  Cloud(Standard::kEventTutorialComplete);
  Post("TUTORIAL_COMPELETE");
}

void GameEventLog::LogNewGame(int startFrom, Mode mode) {
  Cloud("newgame", {{"start_from", to_string(startFrom)}, {"mode", TextOf(mode)}});
  Post("START", {{"mode", TextOf(mode)}});
}

void GameEventLog::LogLoseGame(Mode mode, float gameSeconds, int highestNumber) {
  Post("LOSE", {{"total_playtime", fmt::format("{:.0f}", std::trunc(gameSeconds))},
                {"last_char", to_string(highestNumber)},
                {"mode", TextOf(mode)}});
}

void GameEventLog::LogGameDuration(float gameSeconds) {
  if (const auto bucket = NearestBucket(kDurationMinutes, gameSeconds / 60.0)) {
    Post(fmt::format("game_play_duration_{}", *bucket));
  }
}

void GameEventLog::LogScore(int64_t score) {
  Cloud(Standard::kEventPostScore, {{Standard::kParamScore, to_string(GetNearestScore(score))}});
}

void GameEventLog::LogBlockMax() { Cloud("reach_20_block"); }
void GameEventLog::LogHighNum(int highNum) { Cloud("high_number", {{"high_number", highNum}}); }

void GameEventLog::LogReachedBlock(int value, Mode mode) {
  Cloud(fmt::format("reached_block_{}", value));
  LogReachedBlockEndless(value, mode);
}

void GameEventLog::LogReachedBlockEndless(int value, Mode mode) {
  Post("UNLOCK_CHAR", {{"character", to_string(value)}, {"mode", TextOf(mode)}});
}

void GameEventLog::TrackUseBooster(BoosterType boosterType, Mode mode) {
  Post("USE_BOOSTER", {{"type", TextOf(boosterType)}, {"mode", TextOf(mode)}});
}

void GameEventLog::TrackContinueUseCoin() { Post("CONTINUE_USE_COIN"); }

void GameEventLog::TrackStartFrom(int index) {
  constexpr const char* kTypes[] = {"5", "10_VIDEO", "18_VIDEO", "10_COIN", "18_COIN"};
  const bool isKnown = index >= 0 && index < std::ssize(kTypes);
  Post("START_FROM", {{"type", isKnown ? kTypes[index] : ""}});
}

void GameEventLog::TrackMutedMusic() { Post("MUTED_MUSIC"); }
void GameEventLog::LogShare(std::string reason) { Cloud("share", {{"screen", std::move(reason)}}); }

void GameEventLog::LogShare(std::string contentType, std::string itemId) {
  Cloud(Standard::kEventShare, {{Standard::kParamContentType, std::move(contentType)},
                                {Standard::kParamItemId, std::move(itemId)}});
}

void GameEventLog::LogPressButton(std::string buttonName) {
  Cloud("press_button", {{"button_name_", std::move(buttonName)}});
}

// ---- Self-checks.

void GameEventLog::LogUndefinedBlocks() { Cloud("error_undefined_block"); }
void GameEventLog::LogWrongPositionBlock() { Cloud("error_wrong_position_block"); }
void GameEventLog::TrackSetWrongSkin() { Cloud("error_wrong_skin"); }

// ---- Ads.

void GameEventLog::LogBeginAdBreak() { Cloud("begin_adbreak"); }
void GameEventLog::LogEndAdBreak() { Cloud("end_adbreak"); }
void GameEventLog::LogAdBreak() { Cloud("show_adbreak"); }
void GameEventLog::LogCanShowSplashAd() { Cloud("can_show_splash_ad"); }
void GameEventLog::TrackWatchRV(std::string_view key) { Post(key); }
void GameEventLog::TrackAdsShow(std::string_view key) { Post(key); }
void GameEventLog::TrackAdsClick(std::string_view key) { Post(key); }

void GameEventLog::LogViewAds(int value) {
  if (Contains(kViewAds, value)) Cloud(fmt::format("view_ad_{}", value));
}

void GameEventLog::LogAdClick(std::string adType, std::string screen) {
  Cloud("user_click_ad", {{"ad_type", std::move(adType)}, {"screen", std::move(screen)}});
}

void GameEventLog::LogOnWatchVideoToPlayOn(bool isRewarded) {
  Cloud("video_to_play_on", {{"is_rewarded", isRewarded ? "true" : "false"}});
}

void GameEventLog::ImpressionSuccessEvent(const sdk::ImpressionData* impression) {
  if (!impression) return;
  EventParams parameters = {{"mediation_type", "ironSource"},
                            {"ad_unit", impression->adUnit},
                            {"ad_network", impression->adNetwork},
                            {"country", impression->country},
                            {"instance_name", impression->instanceName},
                            {"instance_id", impression->instanceId},
                            {"placement", impression->placement},
                            {"ab", impression->ab},
                            {"lifetime_revenue", impression->lifetimeRevenue},
                            {"conversion_value", impression->conversionValue},
                            {"valuemicros", impression->revenue * 1'000'000},
                            {Standard::kParamValue, impression->revenue},
                            {Standard::kParamCurrency, "USD"},
                            {"param_coin", GameData::GetCoin()}};
  const AdsManager* ads = AdsManager::Find();
  const std::string location = ads ? ads->LastLocationShowAds : "";
  const bool isFullScreen =
      impression->adUnit == "interstitial" || impression->adUnit == "rewarded_video";
  if (isFullScreen && !location.empty()) parameters.Set("param_placement", location);
  Cloud("ad_revenue_sdk", std::move(parameters));
}

// ---- Rewards.

void GameEventLog::TrackShowDailyGoal() { Post("DAILY_GOAL_SHOW"); }
void GameEventLog::TrackOpenChestDailyGoal() { Post("DAILY_GOAL_GET_GIFT"); }
void GameEventLog::TrackShowFreeCoin() { Post("FREE_COIN_SHOW"); }
void GameEventLog::TrackShowSpinWheel() { Post("SPIN_WHEEL_SHOW"); }
void GameEventLog::TrackGetGiftSpinWheel() { Post("SPIN_WHEEL_GET_GIFT"); }
void GameEventLog::TrackStopSpin(Spin spinType) {
  Post("SPIN_WHEEL", {{"type", TextOf(spinType)}});
}
void GameEventLog::TrackSpin(std::string_view key) { Post(key); }
void GameEventLog::TrackSpinCompleted(std::string_view key) { Post(key); }
void GameEventLog::TrackShowDailyReward() { Post("DAILY_REWARD_SHOW"); }
void GameEventLog::TrackXButtonDailyReward() { Post("DAILY_REWARD_X_CLICKED"); }

void GameEventLog::TrackClaim(bool isClaimBonus, std::string_view location) {
  std::string type = isClaimBonus ? "CLAIM_BONUS_" : "CLAIM_";
  for (const unsigned char letter : location) type += static_cast<char>(std::toupper(letter));
  Post("REWARD_ANIMATION_CLAIM", {{"claim_type", type}});
}

void GameEventLog::TrackDailyReward(int day, bool isBonus) {
  Post("DAILY_REWARD",
       {{"day", fmt::format("day_{}", day)}, {"claim_type", isBonus ? "bonus" : "normal"}});
}

void GameEventLog::CountNewClaimDaily(double dayDiff) {
  if (dayDiff < 1) return;
  if (dayDiff >= 2) return ResetClaimDailyContinous();

  const int streak = Prefs().GetInt(KEY_CLAIM_DAILY_REWARD_CONTINOUS_TIMES, 1) + 1;
  Prefs().SetInt(KEY_CLAIM_DAILY_REWARD_CONTINOUS_TIMES, streak);
  if (streak < 2) return;
  Post("DAILY_REWARD_CONTINOUS_CLAIM",
       {{"continous_day", fmt::format("daily_reward_claim_{}", streak)}});
}

void GameEventLog::ResetClaimDailyContinous() {
  Prefs().SetInt(KEY_CLAIM_DAILY_REWARD_CONTINOUS_TIMES, 1);
}

// ---- Packages.

void GameEventLog::TrackShowPackage() { Post("PACKAGE_SHOW"); }
void GameEventLog::TrackBuyTheme() { Post("PACKAGE_BUY_THEME"); }
void GameEventLog::TrackBuyBlockInSkin() { Post("PACKAGE_BUY_BLOCK"); }
void GameEventLog::TrackBuyCollection() { Post("PACKAGE_BUY_COLLECTION"); }
void GameEventLog::TrackBuyEffect() { Post("PACKAGE_BUY_EFFECT"); }
void GameEventLog::TrackThemeUnlocked(int count) { PostUnlockCount("PACKAGE_THEME_UNLOCK", count); }
void GameEventLog::TrackBlockUnlocked(int count) { PostUnlockCount("PACKAGE_BLOCK_UNLOCK", count); }

}  // namespace tessory
