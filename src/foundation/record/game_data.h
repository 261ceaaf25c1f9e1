#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/game_types.h"
#include "platform/time/date_time.h"

// The player's record. Each value has its own preference key and is written at once.
namespace tessory::GameData {

inline constexpr std::string_view KEY_UNLOCKED_BOOSTER_REFILL_TIME = "UNLOCKED_BOOSTER_REFILL_TIME";
inline constexpr std::string_view KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS =
    "UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS";

// Not stored: what the screens, the board and the session hand to one another during a run.
struct RunFlags {
  RunFlags();

  bool canUseBackButton = false;
  bool isPlayingTutorial = false;
  bool canPlayAnimScale = false;
  bool isRunningEffectContinue = false;
  bool isRunningEffectGameover = false;
  bool isOpeningPause = false;
  bool willShowRating = false;
  bool willShowNoti = false;
  bool isPlayingAnimBestScore = false;
  bool isOpenTutorialFromHome = false;
  bool willPushNewRowAfterFirstTutorial = false;
  bool willShowPopupNoti = false;
  bool isPlayingAnimFirstPlayEndless = false;
  bool isOpenedShop = false;
  bool willCheckDailyBonus = false;
  bool pressedButtonPushRow = false;
  bool willOpenDailyGoal = false;
  bool willCheckToShowTutorialBoosterRefillTime = false;
  bool willCheckToShowTutorialBoosterRemoveAllConnectors = false;
  bool isFlashingProgressbar = false;
  bool isPlayingAnimationKey = false;
  int numOfTimePushRow = 0;
  BoosterType useFreeBooster = BoosterType::None;
  DateTime lastTimeActive;
};

RunFlags& Flags();
DateTime GetLastTimeActive();
void SetLastTimeActive();

// ---- Mode.

Mode GetCurrentMode();
void SetToClassic();
void SetToEndless();
bool IsEndless();
void UnlockEndlessMode();
bool IsEndlessModeUnlocked();
void SetFirstTimePlayEndless();
// True once Endless has been played.
bool IsFirstTimePlayEndless();

// ---- Records. A setter that returns a flag keeps only a better value, and says whether it did.

int64_t GetHighScoreByMode(Mode mode);
bool SetHighScoreByMode(int64_t value, Mode mode);
int64_t GetHighScore();
bool SetHighScore(int64_t value);
bool HasHighScore();
bool AnyHighScore();
int GetHighestNumberByMode(Mode mode);
void SetHighestNumberByMode(int value, Mode mode);
int GetHighestNumber();
bool SetHighestNumber(int value);
int GetHighestBlockMax();
bool SetHighestBlockMax(int count);
// In seconds; -1 for none.
int GetBestTimeToGetBlockMax(int startIndex);
bool SetBestTimeToGetBlockMax(int seconds, int startIndex);
std::string GetKey(int startIndex);
std::string_view GetPostfix(int startIndex);
void SetReachedZFirstTime();
bool IsReachedZFirstTime();

// ---- The game in progress, and the next one.

void SaveGameData(std::string_view snapshot, Mode mode);
std::string GetGameData(Mode mode);
void SetStartPoint(int value);
int GetStartPoint();
int GetIdxStartFrom();
void SetNumVideoToWatch(int count);
int GetNumVideoToWatch();
void SetLastTimeContinueByVideo();
DateTime GetLastTimeContinueByVideo();
bool CanContinueByVideoToday();

// ---- Tutorials.

void SetFinishTutorial();
// False while the tutorial is being played again.
bool IsFinishTutorial();
bool IsFinishTutorial2();
void SetDidCompleteTutorial();
// True once the tutorial has been played to its end.
bool FirstTimeCompleteTutorial();
void SetDidPlayVersionHasContinueHeart();
bool IsPlayedVersionHasContinueHeart();
void SetWillOpenTutorialBooster(bool pending);
bool WillOpenTutorialBooster();
void SetUnlockedBooster(std::string_view key);
bool IsUnlockedBooster(std::string_view key);

// ---- Coins and looks.

int GetCoin();
// A negative amount spends.
void AddCoin(int amount);
void SetDidOpenPackages();
bool DidOpenPackages();
void SetDidShowButtonPackage();
bool DidShowButtonPackage();
int GetThemeUnlocked();
void IncreaseThemeUnlocked();
int GetBlockUnlocked();
void IncreaseBlockUnlocked();
int GetCurrentSkin();
void SetCurrentSkin(int skin);

// ---- Switches.

bool GetIsVibrate();
void SetIsVibrate(bool on);
bool GetIsMute();
void SetIsMute(bool mute);
// True when the music is on.
bool GetBackgroundMusic();
void SetBackgroundMusic(bool isMute);

// ---- Use of the app.

void SetFirstOpenTime();
DateTime GetFirstOpenDate();
int GetSessions();
void IncreaseSession();
int GetPlayCount();
void AddPlayCount();

// ---- Rating and notifications.

void Rate();
bool IsRated();
void SetLastTimeShowRate();
bool CanShowRate();
bool HasKeyLastTimeShowRate();
int GetTodayComplimentShowCount();
void SetTodayComplimentShowCount(int count);
void AddTodayComplimentShowCount();
void ResetTodayComplimentShowCount();
void CheckResetTodayComplimentCount();
inline bool IsEnableNoti() { return true; }
inline bool CanShowPanelAskNoti() { return false; }
void EnableNoti();
void EnablePushNoti();
void UpdatePanelShowRate();
void SetLastTimeAskNoti();
std::optional<DateTime> GetLastTimeAskNoti();

// ---- Leaderboards.

void LoginLB();
void NotLoginLB();
bool IsLoginedLB();
void SetDidPostScoretoNewLeaderboard();
bool DidPostScoretoNewLeaderboard();
void SetTopPercent(float percent);
float GetTopPercent();
void SetRank(int rank, Mode mode);
int GetRank(Mode mode);

// ---- The record of the versions before modes, kept for the migration at launch.

int GetOldHighScore();
void SetOldHighScore(int value);
bool HasOldHighScore();
void DeleteOldHighScore();
int GetOldHighestNumber();
bool HasOldHighestNumber();
void DeleteOldHighgestNumber();
int GetOldHighestBlockMax();
bool HasOldHighestBlockMax();
void DeleteOldHighestBlockMax();
std::string GetOldKeyBestTime(int startIndex);
int GetOldBestTimeToGetBlockMax(int startIndex);
bool HasOldKeyBestTime(int startIndex);
void DeleteOldKeyBestTime(int startIndex);
std::string GetOldGameData();
void DeleteOldGameData();
// Rewrites best scores that are stored as 32-bit integers.
void ConvertIntScoreToLongScore();

}  // namespace tessory::GameData
