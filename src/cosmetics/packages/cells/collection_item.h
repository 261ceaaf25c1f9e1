#pragma once

#include "cosmetics/packages/cells/base_page_item.h"

namespace tessory {

// The cell of the numbers, of the alphabet, or of a collection that is yet to come.
class CollectionItem final : public BasePageItem {
 public:
  using BasePageItem::BasePageItem;

  void SetUpUi(const PackageData& skinData) override;
  void InitListeners() override;

 private:
  void OnPageItemToggleClick(bool isOn);
  void OnPageItemButtonClick();
  void Celebrate();
};

}  // namespace tessory
