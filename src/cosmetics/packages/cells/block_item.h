#pragma once

#include "cosmetics/packages/cells/base_page_item.h"

namespace tessory {

// The value index whose look stands for a whole block-skin package.
inline constexpr int kSampleBlock = 9;

// A slot of the block-skin tab. It only shows; the tab's button does the unlocking.
class BlockItem final : public BasePageItem {
 public:
  using BasePageItem::BasePageItem;

  void SetUpUi(const PackageData& skinData) override;
  // The slot's number, which may still be under its lock.
  void ShowNumber(const PackageData& skinData) const;
  // Breaks the lock and fades it away.
  Routine PlayAnimationUnlock();
};

}  // namespace tessory
