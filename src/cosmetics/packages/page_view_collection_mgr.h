#pragma once

#include "cosmetics/packages/page_view_mgr.h"

namespace tessory {

// The collection tab: whether the blocks show numbers or letters.
class PageViewCollectionMgr final : public SceneSingleton<PageViewCollectionMgr, PageViewMgr> {
 public:
  static constexpr int kAlphabet = 1;

  explicit PageViewCollectionMgr(TabView view);

  // False in a scene without this tab.
  static bool IsUsingAlphabetCollection() { return Find() && Find()->UsingItem() == kAlphabet; }

  bool IsUnlockedAll() const override;
  void UpdateCollection() { EventOnChangeCollection.Emit(IsUsingAlphabetCollection()); }

  // Carries whether it is the alphabet.
  Signal<bool> EventOnChangeCollection;

 private:
  void InitUI() override;
  BasePageItem& AddCell(Node& page, int place) override;
};

}  // namespace tessory
