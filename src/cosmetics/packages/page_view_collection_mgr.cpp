/*
 * Switches the blocks between numbers and letters, and announces the choice through
 * EventOnChangeCollection once when the tab starts.
 */
#include "cosmetics/packages/page_view_collection_mgr.h"

#include "cosmetics/packages/cells/collection_item.h"
#include "screens/home/state_home.h"

namespace tessory {
namespace {

constexpr int kItemsPerPage = 3;

}  // namespace

PageViewCollectionMgr::PageViewCollectionMgr(TabView view)
    : SceneSingleton(PageType::COLLECTION, PackagesCollectionData(), kItemsPerPage,
                     std::move(view)) {}

bool PageViewCollectionMgr::IsUnlockedAll() const {
  // The alphabet alone decides here, whatever else the package holds.
  return packagesData.GetPackageData().IsUnlocked(kAlphabet);
}

void PageViewCollectionMgr::InitUI() {
  InitListView();
  // Hands over the function, not its result, so the home screen can ask afresh.
  StateHome::I().IsAlphabet = IsUsingAlphabetCollection;
  UpdateCollection();
}

BasePageItem& PageViewCollectionMgr::AddCell(Node& page, int place) {
  return AddPageItem<CollectionItem>(BuildCollectionCell(page, place));
}

}  // namespace tessory
