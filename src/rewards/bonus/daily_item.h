#pragma once

#include "engine/kit/kit.h"
#include "rewards/bonus/daily_bonus_data.h"
#include "rewards/presentation/base_item.h"

namespace tessory {

// One day's cell of the daily bonus.
class DailyItem final : public Component, public IBaseItem {
 public:
  DailyItem(Image& icon, Text& reward, Text& day)
      : imageIcon_(icon), txtReward_(reward), txtDay_(day) {}

  void InitUI(const DailyItemData& data, int dayNumber);
  // The prize in place, at rest and in its plain text.
  void ResetUI();
  // For the day in play.
  void PlayAnimationBounceText();
  void StopAnimationBounceText();
  void MakeTextRewardGradient();
  void InstantHidePrize();

  Node* GetRectTransformTextReward() const override { return &txtReward_->node(); }
  Image& GetImageIcon() const override { return *imageIcon_; }
  Text* GetTextReward() const override { return txtReward_.Get(); }
  int GetQuantity() const override { return quantity_; }
  std::string_view GetName() const override { return "DailyItem"; }

 private:
  std::string RewardText() const;

  Handle<Image> imageIcon_;
  Handle<Text> txtReward_, txtDay_;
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
