/*
 * Keeps the daily goals' state in the preferences: the goals, a progress counter for each goal
 * key, and flags for chests and pending animations. Two stamps govern the day: kDrawnAt says when
 * the goals were drawn and decides whether the next day has come, and kCreatedAt is checked
 * against it by time of day. UpdateDailyGoalStatus clears a finished day or else runs that check;
 * SetToDayGoal stores a new draw with both stamps in agreement. The rest answers questions about
 * saved games and booster prices.
 */
#include "rewards/goals/daily_goal_prefs_manager.h"

#include <algorithm>

#include "engine/math/random.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "foundation/record/preference_keys.h"
#include "foundation/record/save_load.h"
#include "foundation/record/time_from_event_helper.h"
#include "platform/log.h"

namespace tessory::DailyGoalPrefsManager {
namespace {

constexpr DateKey kDrawnAt{KEY_DAILY_GOALS_TIME};
constexpr DateKey kCreatedAt{"DAILY_GOAL_DATE_CREATED"};

std::string ChestKey(int chest) { return fmt::format("chest_{}_collected", chest); }
std::string PendingKey(int slot) {
  return fmt::format("viewed_daily_goal_after_completed_{}", slot);
}
std::string EverKey(DailyGoalKeys key) {
  return fmt::format("have_been_completed_{}", NameOf(key));
}

// Compares the local time of day and ignores the date: 23:50 yesterday counts as later than 00:10
// today.
bool IsLaterInTheDay(DateTime a, DateTime b) {
  return a.ToLocal().TimeOfDay() > b.ToLocal().TimeOfDay();
}

void DeleteGoalsAndCounters() {
  Prefs().DeleteKey(KEY_DAILY_GOALS);
  // Each counter is stored under its key's bare name, so the enum must run from 0 without gaps for
  // the loop to reach them all.
  for (int key = 0; key < kDailyGoalKeyCount; ++key) {
    Prefs().DeleteKey(NameOf(static_cast<DailyGoalKeys>(key)));
  }
}

// The flags for goals ever completed are not touched, so they outlast the day.
void ClearDay() {
  DeleteGoalsAndCounters();
  for (int slot : DailyGoalsConstant::GOALSINDEX) {
    SetChestCollected(slot, false);
    SetWillPlayAnimationCompletedDailyGoal(slot, false);
  }
}

int HighestNumberIn(Mode mode) {
  const auto game = SaveLoad::LoadSnapshot(mode);
  return game ? game->highestNum : Constant::START_FROM_LEVEL1;
}

int UseCountIn(Mode mode, size_t booster) {
  const auto game = SaveLoad::LoadSnapshot(mode);
  // A saved game may hold a shorter list than the booster's index; such a booster counts as
  // unused.
  if (!game || booster >= game->boosterUseCount.size()) return 0;
  return game->boosterUseCount[booster].useCount;
}

}  // namespace

void SetToDayGoal(const std::vector<Goal>& goals) {
  const DateTime now = Now();
  // Or the next check would throw away the goals that the player has just been shown.
  const auto created = kCreatedAt.Get();
  // With a created stamp of 18:00 and a draw at 09:00, CheckDateCreateDailyGoals would find the
  // former later and clear the day, so the stamp moves to 09:00. A stamp of 08:00 is kept.
  if (!created || IsLaterInTheDay(*created, now)) kCreatedAt.Set(now);
  kDrawnAt.Set(now);
  Prefs().SetString(KEY_DAILY_GOALS, GoalsToJson(goals));
}

StoredGoals GetToDayGoals(const DailyGoalsData& data) {
  return GoalsFromJson(Prefs().GetString(KEY_DAILY_GOALS), data, Rng());
}

bool MeetConditionNextDailyGoal() {
  return TimeFromEventHelper::MeetConditionToExecuteNextEvent(KEY_DAILY_GOALS_TIME);
}

bool UpdateDailyGoalStatus() {
  const bool isNewDay = MeetConditionNextDailyGoal();
  // The stamps are compared only within a running day, since a new one clears everything anyway.
  // True tells the caller that the stored goals are gone.
  isNewDay ? ClearDay() : CheckDateCreateDailyGoals();
  return isNewDay;
}

void CheckDateCreateDailyGoals() {
  const auto drawn = kDrawnAt.Get();
  // Either value set here is no later in the day than the draw, so the next check keeps the goals.
  // For a draw at 10:00, a check at 15:00 stores 10:00 and one at 09:00 stores 09:00.
  if (!Prefs().HasKey(kCreatedAt.name)) {
    // A missing stamp must not cost the player a day that is under way.
    return kCreatedAt.Set(drawn && IsLaterInTheDay(Now(), *drawn) ? *drawn : Now());
  }
  if (!drawn) {
    Log::Info("No time key");
    return kCreatedAt.Set(Now());
  }
  const auto created = kCreatedAt.Get();
  // Created at 08:00 and drawn at 09:00 is in order; created at 14:00 and drawn at 09:00 is not,
  // and the day is cleared. A created stamp that cannot be read clears it too.
  if (created && !IsLaterInTheDay(*created, *drawn)) return;
  Prefs().DeleteKey(KEY_DAILY_GOALS_TIME);
  ClearDay();
  kCreatedAt.Set(Now());
  Log::Info("Delete time");
}

// Unlike ClearDay, this keeps the chest and animation flags but removes the time of the draw.
void DeleteToDayGoals() {
  Prefs().DeleteKey(KEY_DAILY_GOALS_TIME);
  DeleteGoalsAndCounters();
}

int GetGoalProgress(DailyGoalKeys key) {
  // A stored quantity below zero reads as no progress.
  return std::max(0, SaveLoadItemData::GetItemQuantity(NameOf(key)));
}
void AddGoalProgress(DailyGoalKeys key, int quantity) {
  SaveLoadItemData::AddItemQuantity(NameOf(key), quantity);
}
void SetGoalProgress(DailyGoalKeys key, int value) {
  SaveLoadItemData::SetItemQuantity(NameOf(key), value);
}

bool IsChestCollected(int chest) { return FlagKey{ChestKey(chest)}.IsSet(); }
void SetChestCollected(int chest, bool collected) { FlagKey{ChestKey(chest)}.Set(collected); }

bool WillPlayAnimationCompletedDailyGoal(int slot) { return FlagKey{PendingKey(slot)}.IsSet(); }
void SetWillPlayAnimationCompletedDailyGoal(int slot, bool pending) {
  FlagKey{PendingKey(slot)}.Set(pending);
}

bool HaveBeenCompletedGoal(DailyGoalKeys key) { return FlagKey{EverKey(key)}.IsSet(); }
void SetHaveBeenCompletedGoal(DailyGoalKeys key, bool completed) {
  FlagKey{EverKey(key)}.Set(completed);
}

bool IsEndlessModeUnlocked() {
  return GameData::GetHighestNumberByMode(Mode::Classic) >=
         Constant::Live().HIGHEST_NUMBER_CAN_REACH_IN_NUMBERS;
}

bool IsPlayedModeEndless() {
  return IsEndlessModeUnlocked() && GameData::GetHighScoreByMode(Mode::Endless) > 0;
}

int GetHighestNumberInEndlessMode() { return HighestNumberIn(Mode::Endless); }
int GetHighestNumberInNormalMode() { return HighestNumberIn(Mode::Classic); }

int GetNumOfBlock25CollectedInNormalMode() {
  const auto game = SaveLoad::LoadSnapshot(Mode::Classic);
  return game ? game->numBlock20 : 0;
}

BoosterType GetBoosterType(ItemKey item) {
  if (item == ItemKey::refill_time) return BoosterType::FreezeTime;
  if (item == ItemKey::increase_value) return BoosterType::IncreaseNumber;
  return item == ItemKey::remove_all_connection ? BoosterType::RemoveAllConnector
                                                : BoosterType::None;
}

// The sum is done in 64 bits, so a huge use count reaches the limit instead of overflowing. If
// VALUE_UP were 10, a base of 50 after 3 uses would give 80, or 70 under a limit of 70.
int GetCurrentPrice(int basePrice, int useCount, int upperLimit) {
  return static_cast<int>(
      std::min<int64_t>(upperLimit, basePrice + int64_t{useCount} * Constant::VALUE_UP));
}

// Answers 2 if the player owns two of the item or has the coins for those missing, and otherwise
// 1, even if not one can be paid for.
int NumItemCanUseMax(ItemKey item, Mode mode) {
  const BoosterType type = GetBoosterType(item);
  // Must come before the price tables, which are indexed by the booster's type.
  if (type == BoosterType::None) return 1;
  const auto booster = static_cast<size_t>(type);
  const int used = UseCountIn(mode, booster);
  // Owning two or more makes this zero or less, so the loop is skipped and the cost stays 0.
  const int missing = 2 - std::max(0, SaveLoadItemData::GetItemQuantity(item));
  int cost = 0;
  for (int i = 0; i < missing; ++i) {
    // The price climbs with each purchase: after 3 uses with none owned, the two cost the prices
    // for use counts 3 and 4.
    cost += GetCurrentPrice(Constant::BOOSTER_PRICES[booster], used + i,
                            Constant::BOOSTER_UPPER_LIMITS[booster]);
  }
  return GameData::GetCoin() >= cost ? 2 : 1;
}

bool IsItemCanUse2Time(ItemKey item) {
  // Use counts belong to each mode's saved game, so the same coins may buy two in one mode and not
  // in the other; one is enough.
  return NumItemCanUseMax(item, Mode::Classic) == 2 || NumItemCanUseMax(item, Mode::Endless) == 2;
}

}  // namespace tessory::DailyGoalPrefsManager
