/*
 * Adds a scroll view to a box, and a thumb whose length and place are worked out anew in each
 * LateUpdate.
 */
#include "sdk/local/scroll_area.h"

#include "art/ui.h"
#include "engine/kit/kit.h"

namespace tessory::sdk {
namespace {

constexpr float kThumbWidth = 6;
constexpr float kShortestThumb = 40;
// Keeps the thumb clear of the paper's corners and of a close button.
constexpr float kTrackMargin = 16;

class ScrollThumb final : public Component {
 public:
  explicit ScrollThumb(ScrollView& scroll) : scroll_(scroll) {}

  void LateUpdate() override {
    const float view = scroll_->node().Size().y;
    const float range = scroll_->MaxOffset();
    // Returning here also keeps a range of 0 out of the division below.
    if (range <= 0) return SetActive(false);
    const float track = view - 2 * kTrackMargin;
    // With a view of 400 and a range of 600, the track is 368 and the thumb 368 * 400 / 1000 =
    // 147.2 long. At offset 300 its top is at 16 + 220.8 * 0.5 = 126.4, and so its centre at 200.
    const float length = std::fmax(kShortestThumb, track * view / (view + range));
    const float top = kTrackMargin + (track - length) * Clamp01(scroll_->Offset() / range);
    node().SetSize({kThumbWidth, length}).SetAnchoredY(-top - length / 2);
  }

 private:
  Handle<ScrollView> scroll_;
};

}  // namespace

ScrollView& AddScrollArea(Node& box) {
  ScrollView& scroll = box.AddChild("Scroll").Stretch().Add<ScrollView>();
  // A child of the box and not of the content, which would carry it along.
  Image& thumb = kit::AddImage(box, art::ui::rounded, {{-2, 0}, {1, 1}, anchor::kTopRight});
  thumb.SetColor(kit::kSoftInk.WithAlpha(0.6f));
  thumb.sliceScale = 1 / 6.f;
  thumb.node().Add<ScrollThumb>(scroll);
  return scroll;
}

}  // namespace tessory::sdk
