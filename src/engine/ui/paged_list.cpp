/*
 * Builds pages on demand in a horizontal scroll view and brings it to rest on one of them. When
 * the content moves, OnScrolled builds pages up to the last one in view, switches their canvases
 * and reports a new nearest page. While no finger drags, Settle springs towards the target page.
 * Init must come first: without pages, both do nothing.
 */
#include "engine/ui/paged_list.h"

#include <algorithm>

#include "engine/gfx/canvas.h"

namespace tessory {
namespace {

// Keeps rounding from showing the neighbour of a page that is at rest.
constexpr float kWholePage = 0.9999f;

}  // namespace

void PagedList::Init(int pageCount, PageBuilder build) {
  for (const Handle<Node>& page : std::exchange(pages_, {})) {
    if (page) page->Destroy();
  }
  pageCount_ = std::max(pageCount, 0);
  build_ = std::move(build);
  // Forgetting the old page makes the jump below announce page 0, even if that was the nearest
  // before.
  nearest_ = -1;
  JumpTo(0);
}

Node* PagedList::Page(int index) const {
  return index >= 0 && index < std::ssize(pages_) ? pages_[index].Get() : nullptr;
}

bool PagedList::IsPageShown(int index) const {
  return index >= 0 && index < pageCount_ &&
         std::abs(PageCornerX(index)) < ViewLength() * kWholePage;
}

void PagedList::JumpTo(int index) {
  ClearSnap();
  ArrangePages();
  SetOffset(Limit(index) * pageWidth_);
}

void PagedList::OnSwipeBegin(const Pointer& pointer) {
  ClearSnap();
  ScrollView::OnSwipeBegin(pointer);
}

void PagedList::Settle(float seconds) {
  if (pageCount_ == 0) return;
  // After a change of width the offset no longer fits the pages. The jump clears the target but
  // updates nearest_, from which the next line sets it again.
  if (pageWidth_ != ViewLength()) JumpTo(target_.value_or(nearest_));
  if (!target_) SnapTo(nearest_);
  SpringTo(*target_ * pageWidth_, seconds);
}

void PagedList::OnScrolled() {
  if (pageCount_ == 0) return;
  const float position = pageWidth_ > 0 ? Offset() / pageWidth_ : 0;
  // At position 1 this gives 1, so a page at rest does not build its neighbour; at 1.5 it gives 2.
  const int lastShown = Limit(static_cast<int>(position + kWholePage));
  while (std::ssize(pages_) <= lastShown) BuildNextPage();

  // Hidden by their canvases, pages stay active and so keep their routines.
  for (int index = 0; index < std::ssize(pages_); ++index) {
    if (Node* page = Page(index)) page->Get<Canvas>()->SetEnabled(IsPageShown(index));
  }
  const int nearest = Limit(static_cast<int>(std::lround(position)));
  if (std::exchange(nearest_, nearest) != nearest) nearestPageChanged.Emit(nearest);
}

void PagedList::ArrangePages() {
  pageWidth_ = ViewLength();
  SetContentLength(pageCount_ * pageWidth_);
}

void PagedList::BuildNextPage() {
  const int index = static_cast<int>(pages_.size());
  const float share = 1.f / pageCount_;
  Node& page = Content().AddChild("page" + std::to_string(index), false);
  // Anchors are shares of the content: of four pages, page 1 spans 0.25 to 0.5.
  page.SetAnchors({index * share, 0}, {(index + 1) * share, 1});
  page.Add<Canvas>().overrideSorting = false;
  // Stored before the builder runs, so that Page(index) already finds it.
  pages_.emplace_back(page);
  build_(page, index);
  page.SetActive(true);
}

// The lower bound is applied last, so that zero pages give 0 and not -1.
int PagedList::Limit(int index) const { return std::max(std::min(index, pageCount_ - 1), 0); }

}  // namespace tessory
