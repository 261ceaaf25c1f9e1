#pragma once

#include "cosmetics/packages/cells/cell_view.h"
#include "cosmetics/packages/data/package_data.h"

namespace tessory {

// One cell of a tab's page.
class BasePageItem : public Component {
 public:
  explicit BasePageItem(CellView view) : view_(std::move(view)) {}

  // Shows the cell's item as it stands in that package.
  virtual void SetUpUi(const PackageData& skinData) = 0;
  // Comes after the first SetUpUi, which so tells nobody.
  virtual void InitListeners() {}

  const CellView& View() const { return view_; }

  // The item's index, or the slot of a block skin.
  int mId = 0;

 protected:
  void ShowPrice(int price) const;
  void ShowPurchase(bool isOffered) const;
  // The toggle shows only for an item that the player owns.
  void ShowChoice(const PackageData& skinData, bool isOwned) const;
  // Stores the item as unlocked and as the one in use.
  void Acquire(PackageData& skinData) const;
  void Choose(PackageData& skinData) const;

  CellView view_;
};

// Adds a cell of that kind to the node of its view.
template <class Item, class... Args>
Item& AddPageItem(const CellView& view, Args&&... args) {
  return view.mRootObj->Add<Item>(view, std::forward<Args>(args)...);
}

}  // namespace tessory
