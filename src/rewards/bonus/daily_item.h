#pragma once

#include "engine/kit/kit.h"
#include "rewards/bonus/daily_bonus_data.h"
#include "rewards/presentation/prize_face.h"

namespace tessory {

// One day's cell of the daily bonus.
class DailyItem final : public PrizeFace {
 public:
  DailyItem(Image& icon, Text& reward, Text& day);

  void InitUI(const DailyItemData& data, int dayNumber);
  // The prize in place, at rest and in its plain text.
  void ResetUI();
  // For the day in play.
  void PlayAnimationBounceText();
  void StopAnimationBounceText();
  void MakeTextRewardGradient();
  // Draws the icon and the text together in the middle of the cell.
  void PlayAnimationGetReward(Action callback);

  int GetQuantity() const override { return quantity_; }
  std::string_view GetName() const override { return "DailyItem"; }

 private:
  void ResetPosition();
  std::string RewardText() const;

  Handle<Text> txtDay_;
  Vec2 iconHome_, textHome_;
  int quantity_ = 0;
  bool isLastDay_ = false;
};

// The check mark over a day that has been claimed.
struct TickSign {
  void SetActive(bool active) const { overlay->SetActive(active); }
  void PlayAnimation() const;

  Handle<Image> overlay;
  Handle<Image> tick;
};

}  // namespace tessory
