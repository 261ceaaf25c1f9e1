/*
 * Lines up a node's active children along one axis in two passes. Measure records each child and
 * the length it wants in slots_, and Arrange turns those into sizes and positions. LateUpdate
 * measures again each time but arranges only if the slots or the node's rectangle differ from the
 * last arrangement.
 */
#include "engine/ui/layout_row.h"

#include "engine/text/text.h"

namespace tessory {
namespace {

// The least of their preferred length that texts keep in a crowded row.
constexpr float kTightestSqueeze = 0.2f;

}  // namespace

void LayoutRow::Rebuild() {
  Measure();
  Arrange();
}

void LayoutRow::LateUpdate() {
  Measure();
  if (slots_ != arranged_ || node().LocalRect() != arrangedIn_) Arrange();
}

void LayoutRow::Measure() {
  slots_.clear();
  for (const auto& child : node().Children()) {
    if (!child->IsActiveSelf()) continue;
    // An inner row settles first, since it may change its own size, which is read just below.
    if (LayoutRow* inner = child->Get<LayoutRow>()) inner->LateUpdate();
    const Text* text = child->Get<Text>();
    const Vec2 size = text ? text->PreferredSize() : child->Size();
    slots_.push_back({child.get(), Along(style_.axis, size), text != nullptr});
  }
}

void LayoutRow::Arrange() {
  const Axis axis = style_.axis;
  // Collects what cannot shrink. The empty case is tested because size() - 1 is unsigned and would
  // wrap round.
  float fixed = 2 * style_.padding + (slots_.empty() ? 0 : style_.spacing * (slots_.size() - 1));
  float texts = 0;
  for (const Slot& slot : slots_) (slot.isText ? texts : fixed) += slot.length;
  // Has to precede the reading of the rectangle, which the rest relies on.
  if (style_.fitToChildren) SetLength(node(), axis, fixed + texts);

  const Rect rect = node().LocalRect();
  const float room = Along(axis, rect.Size());
  // With room 100, fixed 40 and texts 80, texts keep 60 / 80 = 0.75 of their length.
  const float squeeze =
      room > 0 && texts > 0 ? Clamp((room - fixed) / texts, kTightestSqueeze, 1) : 1;
  // Alignment puts none, half or all of this before the first child.
  const float spare = room - fixed - texts * squeeze;

  // From the middle of the node, in the direction of reading.
  float cursor = -room / 2 + style_.padding + spare * static_cast<float>(style_.align) / 2;
  for (const auto& [child, preferred, isText] : slots_) {
    const float length = isText ? preferred * squeeze : preferred;
    if (isText) SetLength(*child, axis, length);
    const Vec2 middle = rect.Center() + Forward(axis) * (cursor + length / 2);
    Vec2 position = child->LocalPosition();
    // Aligns the middle of the child's rectangle rather than its origin, so the pivot does not
    // matter.
    Along(axis, position) = Along(axis, middle - child->LocalRect().Center());
    child->SetLocalPosition(position);
    cursor += length + style_.spacing;
  }
  arranged_ = slots_;
  arrangedIn_ = rect;
}

}  // namespace tessory
