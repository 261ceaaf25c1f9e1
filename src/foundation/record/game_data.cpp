// The record's flags, counters and switches; game_data_records.cpp has the best results.
#include "foundation/record/game_data.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/background_music_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/constant.h"
#include "foundation/game_hooks.h"
#include "foundation/record/preference_keys.h"
#include "foundation/record/save_load_item_data.h"
#include "foundation/record/time_from_event_helper.h"
#include "platform/log.h"
#include "platform/time/clock.h"

namespace tessory::GameData {
namespace {

// The quoted names are the keys of data already stored on players' devices. Changing one, even
// just its spelling, makes the old value unreadable under the new name.
constexpr IntKey kMode{"mode", static_cast<int>(Mode::Classic)};
constexpr IntKey kStartPoint{"startPoint", Constant::START_FROM_LEVEL1};
constexpr IntKey kVideosToWatch{"num_video_to_watch", Constant::NUM_VIDEO_TO_WATCH};
constexpr IntKey kSessions{"session"};
constexpr IntKey kPlayCount{"playCount"};
constexpr IntKey kThemesUnlocked{"package_theme_unlocked"};
constexpr IntKey kBlocksUnlocked{"package_block_unlocked"};
constexpr IntKey kCurrentSkin{"current_skin", 1};
constexpr IntKey kTodayCompliments{"today_compliment_show_count"};

constexpr FlagKey kEndlessUnlocked{"unlockedEndlessMode"};
constexpr FlagKey kEndlessPlayed{"firstTimePlayEndless"};
constexpr FlagKey kTutorialFinished{"finishTutorial"};
constexpr FlagKey kTutorialCompleted{"did_complete_tutorial"};
constexpr FlagKey kContinueHeart{"continue_heart"};
constexpr FlagKey kBoosterTutorialPending{"WillOpenTutorialBooster"};
constexpr FlagKey kPackagesOpened{"did_open_packages"};
constexpr FlagKey kPackageButtonShown{"did_show_package"};
constexpr FlagKey kRated{"rate"};
constexpr FlagKey kNotificationsOn{"activeNoti"};
constexpr FlagKey kSignedIn{"isLoginLB"};
constexpr FlagKey kScorePosted{"did_post_score_to_new_leaderboad"};

constexpr DateKey kFirstOpen{"firstopen"};
constexpr DateKey kLastAskNoti{"lastTimeAskNoti"};
constexpr DateKey kLastContinueVideo{"LAST_TIME_CONTINUE_VIDEO"};

// Plain names rather than typed keys, because TimeFromEventHelper and Prefs() are handed the key's
// text itself.
constexpr std::string_view keyFirstTimeShowComplimentToday = "first_time_show_compliment_today";
constexpr std::string_view keyLasttimeShowRate = "last_time_show_rate";
constexpr std::string_view kTopPercent = "STATISTIC_TOP_PERCENT";

// The enum's number is part of the key: "gameprogress_0" for Endless, "gameprogress_1" for
// Classic. Renumbering Mode would attach a saved game to the wrong mode.
std::string ProgressKey(Mode mode) {
  return fmt::format("gameprogress_{}", static_cast<int>(mode));
}
// Built from the mode's name, not its number, as in "STATISTIC_RANK_Endless".
std::string RankKey(Mode mode) { return fmt::format("STATISTIC_RANK_{}", NameOf(mode)); }

}  // namespace

// Counts the start of the run as activity, so the time is set before the first SetLastTimeActive.
RunFlags::RunFlags() : lastTimeActive(Now()) {}
RunFlags& Flags() { return PerRun<RunFlags>(); }
DateTime GetLastTimeActive() { return Flags().lastTimeActive; }
void SetLastTimeActive() { Flags().lastTimeActive = Now(); }

// Goes through IsEndless, so any stored number other than 0, a damaged one included, counts as
// Classic.
Mode GetCurrentMode() { return IsEndless() ? Mode::Endless : Mode::Classic; }
void SetToClassic() { kMode.Set(static_cast<int>(Mode::Classic)); }
void SetToEndless() { kMode.Set(static_cast<int>(Mode::Endless)); }
bool IsEndless() { return kMode.Get() == static_cast<int>(Mode::Endless); }
void UnlockEndlessMode() { kEndlessUnlocked.Set(); }
bool IsEndlessModeUnlocked() { return kEndlessUnlocked.IsSet(); }
void SetFirstTimePlayEndless() { kEndlessPlayed.Set(); }
bool IsFirstTimePlayEndless() { return kEndlessPlayed.IsSet(); }

// Each mode has its own slot, so saving an Endless game leaves a Classic one in progress
// untouched.
void SaveGameData(std::string_view snapshot, Mode mode) {
  Prefs().SetString(ProgressKey(mode), snapshot);
}
// Returns the text unchecked; GameProgressSnapshot::FromJson decides whether it describes a game
// that can be resumed.
std::string GetGameData(Mode mode) { return Prefs().GetString(ProgressKey(mode)); }

// Stores any value as given. The range is enforced on reading, in GetStartPoint.
void SetStartPoint(int value) {
  Log::Info("GameData - SetStartPoint{}", value);
  kStartPoint.Set(value);
}

// A damaged value would deal an impossible board.
int GetStartPoint() {
  const int value = kStartPoint.Get();
  // Only the two ends are tested, so a number between levels passes. A value outside them is
  // answered with the fallback, START_FROM_LEVEL1, while the stored one stays as it is.
  const bool isPlayable =
      value >= Constant::START_FROM_LEVEL1 && value <= Constant::START_FROM_LEVEL4;
  return isPlayable ? value : kStartPoint.fallback;
}

int GetIdxStartFrom() {
  // Whole-number division, then one less: a start point of 5 gives 0, 10 gives 1, and 14 still
  // gives 1. The minimum stops the result at the last index of START_FROM_INDEX. A start point
  // under 5 gives -1, for which GetPostfix has an empty suffix.
  return std::min<int>(GetStartPoint() / 5, Constant::START_FROM_INDEX.size()) - 1;
}
// A count that has run below zero is stored as 0.
void SetNumVideoToWatch(int count) { kVideosToWatch.Set(std::max(0, count)); }
int GetNumVideoToWatch() { return kVideosToWatch.Get(); }
void SetLastTimeContinueByVideo() { kLastContinueVideo.Set(Now()); }
// With no video on record the earliest date stands in, so the wait in CanContinueByVideoToday has
// long passed.
DateTime GetLastTimeContinueByVideo() { return kLastContinueVideo.Get().value_or(DateTime::Min()); }
// Measures elapsed time, not the calendar date: 23 hours after the last video the answer is false,
// 25 hours after it is true.
bool CanContinueByVideoToday() { return (Now() - GetLastTimeContinueByVideo()).TotalDays() > 1; }

void SetFinishTutorial() {
  // Both steps are needed. IsFinishTutorial also looks at this run flag, so with it left on the
  // answer would stay false despite the stored flag.
  Flags().isPlayingTutorial = false;
  kTutorialFinished.Set();
}
bool IsFinishTutorial() { return !Flags().isPlayingTutorial && IsFinishTutorial2(); }
// Looks at the stored flag alone, so it stays true while a finished tutorial is replayed.
bool IsFinishTutorial2() { return kTutorialFinished.IsSet(); }
void SetDidCompleteTutorial() { kTutorialCompleted.Set(); }
bool FirstTimeCompleteTutorial() { return kTutorialCompleted.IsSet(); }
void SetDidPlayVersionHasContinueHeart() { kContinueHeart.Set(); }
bool IsPlayedVersionHasContinueHeart() { return kContinueHeart.IsSet(); }
void SetWillOpenTutorialBooster(bool pending) { kBoosterTutorialPending.Set(pending); }
bool WillOpenTutorialBooster() { return kBoosterTutorialPending.IsSet(); }
// The caller's text is used directly as the preference key, such as
// KEY_UNLOCKED_BOOSTER_REFILL_TIME, so it must not match the name of another value.
void SetUnlockedBooster(std::string_view key) { FlagKey{key}.Set(); }
bool IsUnlockedBooster(std::string_view key) { return FlagKey{key}.IsSet(); }

// Coins have no key here; they are an item quantity held by SaveLoadItemData under ItemKey::coin.
int GetCoin() { return SaveLoadItemData::GetItemQuantity(ItemKey::coin); }
void AddCoin(int amount) { SaveLoadItemData::AddItemQuantity(ItemKey::coin, amount); }
void SetDidOpenPackages() { kPackagesOpened.Set(); }
bool DidOpenPackages() { return kPackagesOpened.IsSet(); }
void SetDidShowButtonPackage() { kPackageButtonShown.Set(); }
bool DidShowButtonPackage() { return kPackageButtonShown.IsSet(); }
int GetThemeUnlocked() { return kThemesUnlocked.Get(); }
// The argument is evaluated first, so the count has been increased by the time the hook runs.
void IncreaseThemeUnlocked() { Hooks().themeUnlocked(kThemesUnlocked.Increase()); }
int GetBlockUnlocked() { return kBlocksUnlocked.Get(); }
void IncreaseBlockUnlocked() { Hooks().blockUnlocked(kBlocksUnlocked.Increase()); }
int GetCurrentSkin() { return kCurrentSkin.Get(); }
void SetCurrentSkin(int skin) { kCurrentSkin.Set(skin); }

bool GetIsVibrate() { return VibrateManager::GetIsVibrate(); }
void SetIsVibrate(bool on) { VibrateManager::SetIsViBrate(on); }
bool GetIsMute() { return AudioManager::GetIsMute(); }
void SetIsMute(bool mute) { AudioManager::SetIsMute(mute); }
bool GetBackgroundMusic() { return BackgroundMusicManager::GetBackgroundMusic(); }
void SetBackgroundMusic(bool isMute) { BackgroundMusicManager::SetBackgroundMusic(isMute); }

void SetFirstOpenTime() {
  // Only the first call writes, so calling this at every launch keeps the original date. It takes
  // UtcNow, unlike the other dates here, which take Now().
  if (!kFirstOpen.Get()) kFirstOpen.Set(Device().clock.UtcNow());
}
// Before a date is stored this answers with the present moment and does not store it, so the
// player looks brand new.
DateTime GetFirstOpenDate() { return kFirstOpen.Get().value_or(Device().clock.UtcNow()); }
int GetSessions() { return kSessions.Get(); }
void IncreaseSession() { Hooks().sessionCounted(kSessions.Increase()); }
int GetPlayCount() { return kPlayCount.Get(); }
void AddPlayCount() { kPlayCount.Increase(); }

void Rate() { kRated.Set(); }
bool IsRated() { return kRated.IsSet(); }
void SetLastTimeShowRate() { TimeFromEventHelper::OnEventExecute(keyLasttimeShowRate); }
// The length of the wait is decided in TimeFromEventHelper. The key must be the one that
// SetLastTimeShowRate passes, or the two would speak of different events.
bool CanShowRate() {
  return TimeFromEventHelper::MeetConditionToExecuteNextEvent(keyLasttimeShowRate);
}
bool HasKeyLastTimeShowRate() { return Prefs().HasKey(keyLasttimeShowRate); }
int GetTodayComplimentShowCount() { return kTodayCompliments.Get(); }
void SetTodayComplimentShowCount(int count) { kTodayCompliments.Set(count); }
void AddTodayComplimentShowCount() { kTodayCompliments.Increase(); }
void ResetTodayComplimentShowCount() { kTodayCompliments.Set(0); }

void CheckResetTodayComplimentCount() {
  if (!TimeFromEventHelper::MeetConditionToExecuteNextEvent(keyFirstTimeShowComplimentToday))
    return;
  // The event is recorded together with the reset, because the next call puts its question about
  // the same key.
  TimeFromEventHelper::OnEventExecute(keyFirstTimeShowComplimentToday);
  ResetTodayComplimentShowCount();
}

void EnableNoti() {
  kNotificationsOn.Set();
  UpdatePanelShowRate();
}
void EnablePushNoti() { Hooks().enablePushToken(); }

// Sets values in Constant::Live() and stores nothing. Rate() does not call this, so a new rating
// changes the odds only at the next call: from 0.25 to 0.5 for the notification panel.
void UpdatePanelShowRate() {
  Constant::Live().RATING_SHOW_RATE = 0.5f;
  Constant::Live().ASK_NOTI_SHOW_RATE = IsRated() ? 0.5f : 0.25f;
}
void SetLastTimeAskNoti() { kLastAskNoti.Set(Now()); }
// Empty when the player has not been asked. Callers must handle that themselves, unlike with
// GetLastTimeContinueByVideo, which substitutes a date.
std::optional<DateTime> GetLastTimeAskNoti() { return kLastAskNoti.Get(); }

void LoginLB() { kSignedIn.Set(); }
void NotLoginLB() { kSignedIn.Set(false); }
bool IsLoginedLB() { return kSignedIn.IsSet(); }
void SetDidPostScoretoNewLeaderboard() { kScorePosted.Set(); }
bool DidPostScoretoNewLeaderboard() { return kScorePosted.IsSet(); }
void SetTopPercent(float percent) { Prefs().SetFloat(kTopPercent, percent); }
float GetTopPercent() { return Prefs().GetFloat(kTopPercent); }
// Overwrites without comparing, so a rank can get worse, unlike the best results.
void SetRank(int rank, Mode mode) { Prefs().SetInt(RankKey(mode), rank); }
// -1 means that no rank is stored for this mode.
int GetRank(Mode mode) { return Prefs().GetInt(RankKey(mode), -1); }

}  // namespace tessory::GameData
