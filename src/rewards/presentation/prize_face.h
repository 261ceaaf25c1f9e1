#pragma once

#include "engine/core/component.h"
#include "rewards/presentation/base_item.h"

namespace tessory {

// A prize's icon with its amount, as a bonus day and a segment of the wheel show it.
class PrizeFace : public Component, public IBaseItem {
 public:
  PrizeFace(Image& icon, Text& reward);

  void FadeOutTextReward();
  void InstantHideTextReward();
  void ResetColorTextReward();
  void HideImageIcon();
  void InstantHideImageIcon() { imageIcon_->SetAlpha(0); }
  void ResetImageIcon() { imageIcon_->SetColor(kWhite); }

  Node* GetRectTransformTextReward() const override;
  Image& GetImageIcon() const override { return *imageIcon_; }
  Text* GetTextReward() const override;

 protected:
  Handle<Image> imageIcon_;
  Handle<Text> txtReward_;
};

}  // namespace tessory
