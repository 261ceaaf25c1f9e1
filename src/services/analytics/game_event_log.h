#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/analytics/spin.h"

namespace tessory::sdk {
struct ImpressionData;
}

namespace tessory {

enum class BoosterType;
enum class Mode;

// The catalogue of the game's analytics events: one operation for each happening, so that no
// caller spells an event's name.
class GameEventLog {
 public:
  // ---- Launch and return.
  static void Init();
  static void CountNewOpenGame();
  static void LogSession(int sessionCount);
  static void LogUserRetention();
  static void LogTimeBackToGame(double minutesAway);
  static void TrackAutoGoHome();
  static void TrackFirebaseLoadSuccess();
  static void TrackFirebaseLoadFail();

  // ---- Play.
  static void LogBeginTutorial();
  static void LogCompleteTutorial();
  static void LogNewGame(int startFrom, Mode mode);
  static void LogLoseGame(Mode mode, float gameSeconds, int highestNumber);
  static void LogGameDuration(float gameSeconds);
  static void LogScore(int64_t score);
  static void LogBlockMax();
  static void LogHighNum(int highNum);
  static void LogReachedBlock(int value, Mode mode);
  static void LogReachedBlockEndless(int value, Mode mode);
  static void TrackUseBooster(BoosterType boosterType, Mode mode);
  static void TrackContinueUseCoin();
  static void TrackStartFrom(int index);
  static void TrackMutedMusic();
  static void LogShare(std::string reason);
  static void LogShare(std::string contentType, std::string itemId);
  // The cloud-only "press_button".
  static void LogPressButton(std::string buttonName);

  // ---- Self-checks.
  static void LogUndefinedBlocks();
  static void LogWrongPositionBlock();
  static void TrackSetWrongSkin();

  // ---- Ads. A key is the event's name.
  static void LogBeginAdBreak();
  static void LogEndAdBreak();
  static void LogAdBreak();
  static void LogViewAds(int value);
  static void LogAdClick(std::string adType, std::string screen);
  static void LogCanShowSplashAd();
  static void LogOnWatchVideoToPlayOn(bool isRewarded);
  static void ImpressionSuccessEvent(const sdk::ImpressionData* impression);
  static void TrackWatchRV(std::string_view key);
  static void TrackAdsShow(std::string_view key);
  static void TrackAdsClick(std::string_view key);

  // ---- Rewards.
  static void TrackShowDailyGoal();
  static void TrackOpenChestDailyGoal();
  static void TrackClaim(bool isClaimBonus, std::string_view location);
  static void TrackShowFreeCoin();
  static void TrackShowSpinWheel();
  static void TrackGetGiftSpinWheel();
  static void TrackStopSpin(Spin spinType);
  static void TrackSpin(std::string_view key);
  static void TrackSpinCompleted(std::string_view key);
  static void TrackShowDailyReward();
  static void TrackXButtonDailyReward();
  static void TrackDailyReward(int day, bool isBonus);
  // The streak of daily-bonus claims is read from the preferences each time; nothing loads it.
  static void CountNewClaimDaily(double dayDiff);
  static void ResetClaimDailyContinous();

  // ---- Packages.
  static void TrackShowPackage();
  static void TrackBuyTheme();
  static void TrackBuyBlockInSkin();
  static void TrackBuyCollection();
  static void TrackBuyEffect();
  static void TrackThemeUnlocked(int count);
  static void TrackBlockUnlocked(int count);
};

}  // namespace tessory
