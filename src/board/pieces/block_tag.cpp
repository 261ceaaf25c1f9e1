/*
 * Runs the endless motion of a tag's icon while the tag is enabled, and keeps the tag's images
 * above the block.
 */
#include "board/pieces/block_tag.h"

#include "engine/gfx/image.h"
#include "engine/tween/tween.h"

namespace tessory {

BlockTag::BlockTag(Image& back, Image& icon, Motion motion)
    : back_(back), icon_(icon), motion_(motion) {}

void BlockTag::OnEnable() {
  // Killing a loop leaves the icon wherever it was, so angle and scale are reset before the next
  // one.
  icon_->node().SetLocalAngle(0).SetLocalScale(1);
  if (motion_ == Motion::Turn) RotateBy(icon_, -360, 1.5f).Loops(kForever);
  if (motion_ == Motion::Pulse) Scale(icon_, 1.1f, 1).Loops(kForever, Loop::Yoyo);
}

void BlockTag::OnDisable() {
  if (icon_) KillTweens(icon_->node());
}

void BlockTag::SetSortingOrder(Sorting block) {
  back_->sorting = block + 2;
  icon_->sorting = block + 3;
}

}  // namespace tessory
