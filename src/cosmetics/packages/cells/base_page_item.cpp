/*
 * Holds what the cells of all tabs share: showing price, purchase button and toggle, and storing a
 * purchase or a choice. Acquire saves the unlock before it makes the item the one in use.
 */
#include "cosmetics/packages/cells/base_page_item.h"

#include <fmt/core.h>

#include "engine/text/text.h"
#include "engine/ui/toggle.h"

namespace tessory {

void BasePageItem::ShowPrice(int price) const {
  view_.mPrice->SetText(fmt::format("<size=110%><sprite index=2><size=100%>{}", price));
}

void BasePageItem::ShowPurchase(bool isOffered) const { view_.mButton->SetActive(isOffered); }

void BasePageItem::ShowChoice(const PackageData& skinData, bool isOwned) const {
  view_.mToggle->SetActive(isOwned);
  if (isOwned) view_.mToggle->SetOn(skinData.IsUsingItem2(mId));
}

void BasePageItem::Acquire(PackageData& skinData) const {
  skinData.Unlock(mId);
  skinData.SaveUnlockedItems();
  Choose(skinData);
}

void BasePageItem::Choose(PackageData& skinData) const {
  // UseItemOnly is given a position rather than the item's index, hence the conversion.
  skinData.UseItemOnly(skinData.PositionOf(mId));
  skinData.SaveUsingItems();
}

}  // namespace tessory
