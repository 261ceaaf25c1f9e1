#pragma once

#include "engine/core/node.h"
#include "engine/gfx/sorting.h"

namespace tessory {

class Image;

// The badge in a block's corner that shows a reward it carries: a coin, a turning spin wheel or a
// pulsing key.
class BlockTag final : public Component {
 public:
  enum class Motion { None, Turn, Pulse };

  BlockTag(Image& back, Image& icon, Motion motion);

  void OnEnable() override;
  void OnDisable() override;

  bool IsShown() const { return node().IsActiveSelf(); }
  // Takes the block's own sorting, and sits above its text.
  void SetSortingOrder(Sorting block);

 private:
  Handle<Image> back_;
  Handle<Image> icon_;
  Motion motion_;
};

}  // namespace tessory
