#pragma once

#include <vector>

#include "cosmetics/looks/skin.h"
#include "foundation/core/update_manager.h"

namespace tessory {

// The one source of block looks: a base look for each mode, and over the Classic one the numbers
// unlocked in the chosen package. Every index is a block's value less 1.
class SkinManager final : public UpdatedSceneSingleton<SkinManager> {
 public:
  static constexpr int kClassicSkin = 1;
  static constexpr int kEndlessSkin = 2;

  SkinManager();

  // An unknown index gives the Endless look.
  void SetSkin(int skinIndex);
  void InitSkin();
  // Lays the chosen package over the Classic look anew.
  void UpdateBlockColorDatas();
  const Skin& CurrentSkin();

  Sprite GetBlockSprite(int index);
  Color GetTextColor(int index);
  Color GetTextGrayScaleColor(int index);
  Color GetBlockColor(int index);
  bool IsHintSquare(int index);

  void Awake() override;

 private:
  // The overlaid look while it is in force, else the current one.
  const Skin& Source();

  std::vector<Skin> skins_;
  const Skin* currentSkin_ = nullptr;
  Skin overlaid_;
};

}  // namespace tessory
