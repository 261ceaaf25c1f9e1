/*
 * Keeps one tab's list, cells and dots in step with its packages. Start builds the dots, then
 * InitUI sets up the list, which calls back for each page to be filled. Afterwards the cells are
 * found by item id and refilled from the current package, while the list's signals move the dots
 * and settle a drag on a page.
 */
#include "cosmetics/packages/page_view_mgr.h"

#include "art/ui.h"
#include "cosmetics/packages/cells/base_page_item.h"
#include "engine/kit/kit.h"
#include "engine/ui/paged_list.h"
#include "engine/ui/toggle.h"
#include "foundation/constant.h"

namespace tessory {
namespace {

// A drag released more slowly than this settles on the nearest page instead of counting as a
// flick.
constexpr float kMinSpeedToSnap = 50;
// A page that is closer to its place than this has arrived.
constexpr float kSnapFinishDistance = 1;
constexpr float kDotPitch = 40;
constexpr float kBigDotScale = 1.2f;

}  // namespace

PageViewMgr::PageViewMgr(PageType pageType, PackagesData data, int itemsPerPage, TabView view)
    : packagesData(std::move(data)),
      pageType_(pageType),
      itemsPerPage_(itemsPerPage),
      tab_(std::move(view)) {
  packagesData.LoadPackageData();
  packagesData.UpdateCurrentSkin();
}

void PageViewMgr::Start() {
  // The dots come before the list, so that a nearest page reported during its setup finds them.
  InitDots();
  InitUI();
  isInitialized_ = true;
}

int PageViewMgr::ItemCount() const { return packagesData.GetPackageData().ItemCount(); }

void PageViewMgr::InitListView() {
  List().dragEnded.Connect(*this, [this] { OnEndDrag(); });
  List().nearestPageChanged.Connect(*this, [this](int) { UpdateAllDots(); });
  List().Init(PageCount(), [this](Node& page, int index) { OnGetItemByIndex(page, index); });
}

void PageViewMgr::OnGetItemByIndex(Node& page, int pageIndex) {
  // Pages must be built in ascending order from 0, because FindCell uses the page number as the
  // index into this vector.
  ListPageItem& cells = listPageItems_.emplace_back();
  const int first = pageIndex * itemsPerPage_;
  // The last page may be short: with 7 items and 3 to a page, page 2 holds only item 6.
  for (int id = first; id < std::min(first + itemsPerPage_, ItemCount()); ++id) {
    BasePageItem& cell = AddCell(page, id - first);
    // The id is set before SetUpUi, so the cell knows its item when it is filled.
    cell.mId = id;
    if (cell.View().mToggle) cell.View().mToggle->SetGroup(tab_.toggleGroup);
    cell.SetUpUi(CurrentPackage());
    cell.InitListeners();
    cells.mElemItemList.emplace_back(cell);
  }
}

// Expects an id of 0 or more. With 3 to a page, id 7 is place 1 of page 2. The count is that of
// the current package, so ids beyond it give null even where a cell exists.
BasePageItem* PageViewMgr::FindCell(int id) const {
  const int page = id / itemsPerPage_;
  if (id >= ItemCount() || page >= std::ssize(listPageItems_)) return nullptr;
  return listPageItems_[page].mElemItemList[id % itemsPerPage_].Get();
}

void PageViewMgr::UpdateAllItem() {
  for (int id = 0; id < ItemCount(); ++id) UpdateItemByIdx(id);
}

void PageViewMgr::UpdateItemByIdx(int idx) {
  if (BasePageItem* cell = FindCell(idx)) cell->SetUpUi(CurrentPackage());
}

void PageViewMgr::InitDots() {
  // A single page needs no dots; the list of them stays empty and UpdateAllDots has nothing to do.
  if (PageCount() < 2) return;
  for (int index = 0; index < PageCount(); ++index) {
    // Centres the row on x = 0: three dots stand at -40, 0 and 40, two at -20 and 20. The division
    // must be in floats, or an even count would sit off centre.
    const float x = (index - (PageCount() - 1) / 2.f) * kDotPitch;
    const kit::PushButton dot = kit::AddBareButton(*tab_.mDotsRootObj, {{x, 0}, Vec2(kDotPitch)});
    dot->OnClick("PageViewMgr.OnDotClicked", [this, index] { OnDotClicked(index); });
    mDotElemList_.emplace_back(kit::AddImage(*dot.content, art::ui::dot_off));
  }
}

void PageViewMgr::UpdateAllDots() {
  for (int index = 0; index < std::ssize(mDotElemList_); ++index) {
    const bool isBig = index == List().NearestPage();
    mDotElemList_[index]->SetSprite(isBig ? art::ui::dot_on : art::ui::dot_off);
    mDotElemList_[index]->node().SetLocalScale(isBig ? kBigDotScale : 1);
  }
}

void PageViewMgr::OnDotClicked(int index) {
  // A negative nearest page means that there is none yet, and the click is ignored.
  if (List().NearestPage() >= 0 && index != List().NearestPage()) List().SnapTo(index);
}

void PageViewMgr::GoToPage(int pageIndex) { List().JumpTo(pageIndex); }

bool PageViewMgr::IsDragging() const { return List().IsDragging(); }

bool PageViewMgr::IsMoving() const {
  return IsDragging() || std::abs(List().PageCornerX(List().NearestPage())) > kSnapFinishDistance;
}

// A flick goes on to the next page in its direction, unless the nearest is still ahead of it.
void PageViewMgr::OnEndDrag() {
  const int nearest = List().NearestPage();
  const float speed = List().Velocity().x;
  const float corner = List().PageCornerX(nearest);
  if (!List().IsPageShown(nearest)) return List().ClearSnap();
  if (std::abs(speed) < kMinSpeedToSnap) return List().SnapTo(nearest);
  // A positive speed moves the pages right. At speed 200, a nearest page at -80 is still coming in
  // and is taken; at 30 it has passed its place, so the page before it is.
  if (speed > 0) return List().SnapTo(corner < 0 ? nearest : nearest - 1);
  List().SnapTo(corner > 0 ? nearest : nearest + 1);
}

void PageViewMgr::UpdateTextTitle(bool isHighlight) {
  // The longest title gets smaller type in both states.
  const bool isLong = pageType_ == PageType::COLLECTION;
  const std::string_view title = GetPageTitle(pageType_);
  if (isHighlight) {
    tab_.txtTitle->SetStyle(kit::Outlined(isLong ? 18 : 26));
    tab_.txtTitle->SetText(Constant::ToGradient(title));
  } else {
    tab_.txtTitle->SetStyle(kit::Ink(isLong ? 15 : 20));
    tab_.txtTitle->SetText(title);
  }
}

std::string_view PageViewMgr::GetPageTitle(PageType pageType) {
  switch (pageType) {
    case PageType::THEMES: return "THEMES";
    case PageType::COLLECTION: return "COLLECTION";
    case PageType::EFFECTS: return "EFFECTS";
    default: return "BLOCKS";
  }
}

}  // namespace tessory
