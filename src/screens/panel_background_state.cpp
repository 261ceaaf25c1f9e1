/*
 * Puts a dim and a shutter behind a screen's panel and shows one of them at a time. AddBehind
 * builds both and starts with the dim; in MOVE, LateUpdate places the shutter by the panel's
 * position in each frame.
 */
#include "screens/panel_background_state.h"

#include "engine/kit/kit.h"
#include "foundation/constant.h"

namespace tessory {
namespace {

constexpr Color kShutterShade{0.56f, 0.52f, 0.5f, 1};

}  // namespace

PanelBackgroundState& PanelBackgroundState::AddBehind(Node& panel) {
  Node& node = panel.Parent()->AddChild("Background").Stretch();
  node.SetSiblingIndex(0);
  Image& shutter = kit::AddBackdrop(node);
  shutter.SetColor(kShutterShade);
  auto& background = node.Add<PanelBackgroundState>(kit::AddDim(node, 0), shutter, panel);
  background.SetUIByAnimationType(AnimationType::FADE);
  return background;
}

PanelBackgroundState::PanelBackgroundState(Image& overlay, Image& movePanel, Node& panel)
    : imgOverlay_(overlay), imgMovePanel_(movePanel), panel_(panel) {}

void PanelBackgroundState::SetUIByAnimationType(AnimationType type) {
  animationType_ = type;
  imgOverlay_->SetEnabled(type == AnimationType::FADE);
  imgMovePanel_->SetEnabled(type == AnimationType::MOVE);
  if (type == AnimationType::FADE) imgOverlay_->SetAlpha(0);
}

// The shutter clears a screen of any height as the panel leaves, and never overshoots with it.
void PanelBackgroundState::LateUpdate() {
  if (animationType_ != AnimationType::MOVE) return;
  // Halfway to HIDE_YPOSITION gives 0.5, which moves the shutter by 600 on a node 1200 high. The
  // clamp holds it at 0 when the panel overshoots the other way.
  const float away = Clamp01(panel_->AnchoredPosition().y / Constant::HIDE_YPOSITION);
  imgMovePanel_->node().SetAnchoredY(away * node().Size().y);
}

}  // namespace tessory
