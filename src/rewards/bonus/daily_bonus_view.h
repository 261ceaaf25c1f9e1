#pragma once

#include <array>

#include "engine/particles/particle_system.h"
#include "rewards/bonus/daily_item.h"
#include "rewards/presentation/reward_sheet.h"
#include "screens/widgets/button_watch_rewarded_video.h"

namespace tessory {

// A claim button in a group that switches it off without greying it.
struct SlidingButton {
  Handle<CanvasGroup> group;
  Handle<Button> button;
};

struct DailyBonusView {
  // Marks the day in play with the frame, its label and a turning light.
  void Highlight(int index) const;
  void StopLights() const;

  RewardSheet sheet;
  std::array<Handle<DailyItem>, kBonusDays> items;
  std::array<TickSign, kBonusDays> checkedDays;
  // Where each prize's flight to the reward screen bends.
  std::array<Vec2, kBonusDays> middlePoints;

  Handle<Node> highlightFrame, dayLabel;
  Handle<Image> highlightBackground;
  // "Today" or "Tomorrow".
  Handle<Text> txtDay;
  Handle<Image> lightSmall, lightBig;
  Handle<ParticleSystem> particles;

  Handle<Node> buttons;
  SlidingButton claim, claimBonus;
  Handle<ButtonWatchRewardedVideo> btnVideo;
  Handle<Node> panelNextTime;
  Handle<Text> txtTimer;
};

DailyBonusView BuildDailyBonusView(Node& node);

}  // namespace tessory
