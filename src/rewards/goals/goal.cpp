#include "rewards/goals/goal.h"

#include <fmt/core.h>

#include "cosmetics/packages/page_view_collection_mgr.h"
#include "rewards/goals/daily_goal_prefs_manager.h"

namespace tessory {
namespace {

constexpr std::string_view kGoalBlockMark = "[BIG_BLOCK]";

// {0} is the target and {1} the plural's "s".
std::string_view PatternOf(DailyGoalKeys key) {
  using enum DailyGoalKeys;
  switch (key) {
    case COLLECT_1_BLOCK_25_NORMAL_MODE:
    case COLLECT_5_BLOCK_25_NORMAL_MODE:
    case COLLECT_X_BLOCK_25_CLASSIC_MODE: return "Collect {0} block [BIG_BLOCK] in Classic Mode";
    case WATCH_VIDEO_ONCE:
    case WATCH_VIDEO_X_TIMES: return "Watch video reward {0} time{1}";
    case STOP_SPIN_WHEEL_ONCE:
    case STOP_SPIN_WHEEL_X_TIMES: return "Stop spin wheel {0} time{1}";
    case REACH_TO_NUMBER_IN_ENDLESS_MODE:
    case REACH_TO_NUMBER_IN_ENDLESS_MODE_BEGINNER:
    case REACH_NUMBER_X_ENDLESS_MODE: return "Reach to number {0} in Endless Mode";
    case REACH_TO_NUMBER_IN_NORMAL_MODE_BEGINNER: return "Reach to number {0} in Classic Mode";
    case MERGE_X_BLOCK: return "Merge {0} time{1}";
    case USE_BOOSTER_FREEZE_TIME_ONCE:
    case USE_BOOSTER_FREEZE_TIME_TWICE:
    case USE_BOOSTER_FREEZE_X_TIMES: return "Use <sprite index=1> {0} time{1}";
    case USE_BOOSTER_REMOVE_ALL_CONNECTORS_ONCE:
    case USE_BOOSTER_REMOVE_ALL_CONNECTORS_TWICE:
    case USE_BOOSTER_REMOVE_ALL_CONNECTORS_X_TIMES: return "Use <sprite index=0> {0} time{1}";
    case USE_BOOSTER_INCREASE_NUMBER_ONCE:
    case USE_BOOSTER_INCREASE_NUMBER_TWICE: return "Deprecated";
    case USE_BUTTON_PUSH_ROW_ONCE: return "Use button <sprite index=3> {0} time{1}";
    case SPEND_X_COIN: return "Spend {0} coin";
    case UNLOCK_X_BLOCK_THEME: return "Unlock {0} block{1}";
    case UNLOCK_X_THEME: return "Unlock {0} theme{1}";
    case UNLOCK_X_EFFECT: return "Unlock {0} effect{1}";
  }
  return "";
}

}  // namespace

std::string Goal::GetGoalDescription(DailyGoalKeys key, int required) {
  return fmt::format(fmt::runtime(PatternOf(key)), required, required > 1 ? "s" : "");
}

bool Goal::IsCompleted(DailyGoalKeys key, int quantity) {
  return quantity >= DailyGoalPrefsManager::GetGoalProgress(key);
}

bool Goal::IsCompleted() const {
  return DailyGoalPrefsManager::GetGoalProgress(prefsKey) >= requiredData;
}

void Goal::UpdateDescription(std::string_view additionData) {
  description = GetGoalDescription(prefsKey, requiredData);
  const size_t mark = description.find(kGoalBlockMark);
  if (mark == std::string::npos || additionData.empty()) return;
  description.replace(mark, kGoalBlockMark.size(), additionData);
}

std::string Goal::ShownDescription() const {
  Goal shown = *this;
  shown.UpdateDescription(PageViewCollectionMgr::IsUsingAlphabetCollection() ? "Z" : "25");
  return shown.description;
}

std::string Goal::ProgressText(int progress) const {
  if (IsReachKind(goalType)) return progress >= requiredData ? "1/1" : "0/1";
  return fmt::format("{}/{}", progress, requiredData);
}

float Goal::ProgressFraction(int progress) const {
  if (progress >= requiredData) return 1;
  return IsReachKind(goalType) ? 0 : static_cast<float>(progress) / requiredData;
}

}  // namespace tessory
