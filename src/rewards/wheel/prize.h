#pragma once

#include "engine/text/text.h"
#include "rewards/presentation/base_item.h"
#include "rewards/wheel/spin_wheel_datas.h"

namespace tessory {

// The icon and the amount on one segment of the wheel.
class Prize final : public Component, public IBaseItem {
 public:
  Prize(Image& icon, Text& amount) : icon_(icon), txtQuanlity_(amount) {}

  // Animated, the face bounces after the delay and changes meanwhile.
  void Init(const SpinwheelData& data, bool isAnim, float delay);
  void UpdatePrize();

  void FadeOutTextReward();
  void InstantHideTextReward() { txtQuanlity_->SetAlpha(0); }
  void ResetColorTextReward() { txtQuanlity_->SetAlpha(1); }
  void HideImageIcon();
  void InstantHideImageIcon() { icon_->SetAlpha(0); }

  Node* GetRectTransformTextReward() const override { return &txtQuanlity_->node(); }
  Image& GetImageIcon() const override { return *icon_; }
  Text* GetTextReward() const override { return txtQuanlity_.Get(); }
  // 0 for coins, 1 for a booster, 2 for nothing.
  int GetItemType() const override;
  int GetQuantity() const override { return data_.quantity; }
  std::string_view GetName() const override { return "Prize"; }

 private:
  Handle<Image> icon_;
  Handle<Text> txtQuanlity_;
  SpinwheelData data_;
};

}  // namespace tessory
