/*
 * Lays out the daily goals panel and returns handles to its parts. The chests, bar markers and
 * goal rows share one index per slot, so entry i of each array belongs together.
 */
#include "rewards/goals/widgets/daily_goals_view.h"

#include "art/goals.h"
#include "engine/kit/sparkles.h"
#include "rewards/presentation/panel_lights.h"

namespace tessory {
namespace {

constexpr float kBarY = 146;
// Each covers the end of the fill at its level.
constexpr std::array<Vec2, kGoalsPerDay> kMarkers{{{-58, kBarY}, {58, kBarY}, {174, kBarY}}};
constexpr std::array kChestSizes{84.f, 90.f, 96.f};

}  // namespace

DailyGoalsView BuildDailyGoalsView(Node& node) {
  DailyGoalsView view;
  view.sheet = BuildRewardSheet(node, "DAILY GOALS", {{0, -4}, {520, 736}});
  view.close = view.sheet.paper.close;
  Node& paper = *view.sheet.paper.root;

  Image& glow = kit::AddGlow(paper, {58, kBarY + 74}, 200, 0.9f);
  glow.node().SetSize({380, 190});
  AddBreathing(glow, DailyGoalsView::kLight);
  for (int i : DailyGoalsConstant::GOALSINDEX) {
    const float size = kChestSizes[i];
    // Half the size is added so that all chests stand on one line at y 174, whatever their height:
    // the first, 84 high, has its centre at 216.
    const Vec2 at = kMarkers[i] + Vec2(0, 28 + size / 2);
    view.chests[i] = AddChest(paper, art::goals::chest[i], art::goals::open_chest[i], at, size);
    view.middlePoints[i] = {at.x * 0.5f - 70, at.y + 30};
    // Rows go downwards from slot 0, at y 38, -106 and -250.
    view.goalItems[i] = AddGoalItem(paper, {0, 38 - 144.f * i});
  }
  view.goalProgressbar = AddGoalProgressbar(paper, {{-7, kBarY}, {390, 28}});
  view.pointManager = AddPointManager(paper, kMarkers, 46);
  view.rectBlueCoin = kit::AddIcon(paper, art::goals::blue_coin, {-198, kBarY}, 54).node();
  return view;
}

}  // namespace tessory
