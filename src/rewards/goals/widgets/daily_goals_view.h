#pragma once

#include <array>

#include "rewards/goals/chest.h"
#include "rewards/goals/point_manager.h"
#include "rewards/goals/widgets/goal_item.h"
#include "rewards/presentation/reward_sheet.h"

namespace tessory {

struct DailyGoalsView {
  static constexpr std::string_view kLight = "daily_goal_light_key";

  RewardSheet sheet;
  kit::PushButton close;
  Handle<GoalProgressbar> goalProgressbar;
  Handle<PointManager> pointManager;
  // Where the rows' blue coins land.
  Handle<Node> rectBlueCoin;
  std::array<Handle<GoalItem>, kGoalsPerDay> goalItems;
  std::array<Handle<Chest>, kGoalsPerDay> chests;
  // Where each chest's flight to the reward screen bends.
  std::array<Vec2, kGoalsPerDay> middlePoints;
};

DailyGoalsView BuildDailyGoalsView(Node& node);

}  // namespace tessory
