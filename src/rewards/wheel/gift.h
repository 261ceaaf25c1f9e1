#pragma once

#include "rewards/presentation/base_item.h"

namespace tessory {

// The coin and the amount that say what one of the wheel's chests holds.
class Gift final : public Component, public IBaseItem {
 public:
  static Gift& AddTo(Node& parent, Vec2 at);
  Gift(Image& icon, Text& amount) : imgIcon_(icon), txtAmount_(amount) {}

  // Active, it pulses; else it is plain, or grey once collected.
  void SetActiveAnimation(bool isActive, bool isCollected);
  void SetQuantity(int quantity);

  Image& GetImageIcon() const override { return *imgIcon_; }
  int GetQuantity() const override { return quantity_; }
  std::string_view GetName() const override { return "Gift"; }

 private:
  void PlayLoopScaleAnimation();

  Handle<Image> imgIcon_;
  Handle<Text> txtAmount_;
  int quantity_ = 0;
};

}  // namespace tessory
