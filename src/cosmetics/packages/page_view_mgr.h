#pragma once

#include <string_view>
#include <vector>

#include "cosmetics/packages/data/packages_data.h"
#include "cosmetics/page_type.h"
#include "foundation/core/singleton.h"

namespace tessory {

class BasePageItem;
class Image;
class PagedList;
class Text;
class ToggleGroup;

// What every tab of the packages screen has.
struct TabView {
  Handle<CanvasGroup> canvasGroup;
  Handle<PagedList> mListView;
  Handle<Node> mDotsRootObj;
  // Of its cells, or of the block-skin packages.
  Handle<ToggleGroup> toggleGroup;
  Handle<Text> txtTitle;
  Handle<Node> exclamationPoint;
};

// The cells of one page.
struct ListPageItem {
  std::vector<Handle<BasePageItem>> mElemItemList;
};

// Base of the four tabs: pages of item cells, over the tab's working copy of its packages.
class PageViewMgr : public Component {
 public:
  PageType Type() const { return pageType_; }
  bool IsInitialized() const { return isInitialized_; }
  PackageData& CurrentPackage() { return packagesData.GetPackageData(); }
  // The item in use of the current package.
  int UsingItem() const { return packagesData.GetPackageData().GetUsingItem(); }
  virtual bool IsUnlockedAll() const { return packagesData.IsUnlockedAllItem(); }
  // What the next item of that package costs.
  virtual int PriceOf(const PackageData& package) const { return package.GetCurrentPrice(); }

  // Slides to the page; GoToPage jumps.
  void OnDotClicked(int index);
  void GoToPage(int pageIndex);
  bool IsDragging() const;
  // Dragged, or still on its way to a page.
  bool IsMoving() const;
  int ItemsPerPage() const { return itemsPerPage_; }

  void UpdateAllItem();
  void UpdateItemByIdx(int idx);
  void UpdateTextTitle(bool isHighlight);
  static std::string_view GetPageTitle(PageType pageType);
  const TabView& View() const { return tab_; }

  void Start() override;

  // Loaded on construction, so that whatever wakes or starts before the tab can read it.
  PackagesData packagesData;

 protected:
  PageViewMgr(PageType pageType, PackagesData data, int itemsPerPage, TabView view);

  virtual void InitUI() { InitListView(); }
  // Adds an unfilled cell at that place of a page.
  virtual BasePageItem& AddCell(Node& page, int place) = 0;
  void InitListView();
  // Null until its page is built.
  BasePageItem* FindCell(int id) const;
  PagedList& List() const { return *tab_.mListView; }

 private:
  int ItemCount() const;
  int PageCount() const { return (ItemCount() + itemsPerPage_ - 1) / itemsPerPage_; }
  void InitDots();
  void UpdateAllDots();
  void OnGetItemByIndex(Node& page, int pageIndex);
  void OnEndDrag();

  PageType pageType_;
  int itemsPerPage_;
  TabView tab_;
  std::vector<ListPageItem> listPageItems_;
  std::vector<Handle<Image>> mDotElemList_;
  bool isInitialized_ = false;
};

}  // namespace tessory
