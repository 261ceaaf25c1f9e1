#pragma once

#include <optional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace tessory {

// A row of pages, each the size of the node, that always comes to rest on one: the nearest, unless
// SnapTo names another, as a listener of `dragEnded` may.
class PagedList final : public ScrollView {
 public:
  // Fills an empty page, whose origin is its centre.
  using PageBuilder = std::function<void(Node& page, int index)>;

  PagedList() : ScrollView(Axis::Horizontal) {}

  // Starts over at the first page. Each page is built once, when it or a later one first comes into
  // view, so always in order.
  void Init(int pageCount, PageBuilder build);

  int PageCount() const { return pageCount_; }
  // Null until it is built.
  Node* Page(int index) const;
  bool IsPageShown(int index) const;
  // -1 without pages.
  int NearestPage() const { return nearest_; }
  // From the view's left edge to the page's: negative once the page has begun to leave on the left.
  float PageCornerX(int index) const { return index * ViewLength() - Offset(); }

  // An index beyond an end means the page at that end.
  void SnapTo(int index) { target_ = Limit(index); }
  void JumpTo(int index);
  void ClearSnap() { target_.reset(); }

  Signal<int> nearestPageChanged;

  void OnSwipeBegin(const Pointer& pointer) override;

 private:
  void Settle(float seconds) override;
  void OnScrolled() override;
  void ArrangePages();
  void BuildNextPage();
  int Limit(int index) const;

  int pageCount_ = 0;
  PageBuilder build_;
  std::vector<Handle<Node>> pages_;
  // The width that the pages were arranged for.
  float pageWidth_ = 0;
  int nearest_ = -1;
  std::optional<int> target_;
};

}  // namespace tessory
