#pragma once

#include "engine/text/text.h"
#include "rewards/presentation/prize_face.h"
#include "rewards/wheel/spin_wheel_datas.h"

namespace tessory {

// The icon and the amount on one segment of the wheel.
class Prize final : public PrizeFace {
 public:
  using PrizeFace::PrizeFace;

  // Animated, the face bounces after the delay and changes meanwhile.
  void Init(const SpinwheelData& data, bool isAnim, float delay);
  void UpdatePrize();

  // 0 for coins, 1 for a booster, 2 for nothing.
  int GetItemType() const override;
  int GetQuantity() const override { return data_.quantity; }
  std::string_view GetName() const override { return "Prize"; }

 private:
  SpinwheelData data_;
};

}  // namespace tessory
