#pragma once

#include "engine/core/node.h"

namespace tessory {

class Image;

enum class AnimationType { FADE = 0, MOVE = 1 };

// What stands behind a screen's panel: a dim that fades, or a wooden shutter that moves with it.
class PanelBackgroundState final : public Component {
 public:
  // Adds both looks to a screen's canvas, behind `panel`.
  static PanelBackgroundState& AddBehind(Node& panel);

  PanelBackgroundState(Image& overlay, Image& movePanel, Node& panel);

  void SetUIByAnimationType(AnimationType type);
  AnimationType Type() const { return animationType_; }
  Image& ImgOverlay() const { return *imgOverlay_; }

  void LateUpdate() override;

 private:
  Handle<Image> imgOverlay_;
  Handle<Image> imgMovePanel_;
  Handle<Node> panel_;
  AnimationType animationType_ = AnimationType::FADE;
};

}  // namespace tessory
