#pragma once

#include "engine/kit/kit.h"
#include "foundation/core/singleton.h"
#include "screens/shop/shop_data.h"

namespace tessory {

class ButtonWatchRewardedVideo;

// The shop's boosters, sold for coins or given for a video.
class PanelBuyBooster final : public SceneSingleton<PanelBuyBooster> {
 public:
  // One booster's rows. A coin row's button has the coin as its icon.
  struct Group {
    BoosterType type;
    ShopData::Group items;
    Handle<Text> txtStock;
    std::array<kit::PushButton, ShopData::kCoinRows> coinRows;
    Handle<ButtonWatchRewardedVideo> videoRow;
  };

  explicit PanelBuyBooster(std::vector<Group> groups) : groups_(std::move(groups)) {}
  void Awake() override;

  void SetActive(bool isActive);
  // Enables each coin row that the player can pay for.
  void UpdateButtonBuyStatus();

 private:
  static void UpdateBoosterQuantity(const Group& group);
  void OnBuyBooster(const Group& group, size_t row);
  static void OnButtonWatchVideoClicked(const Group& group);

  const std::vector<Group> groups_;
};

}  // namespace tessory
