/*
 * Raises a backdrop at once and lowers it by a fade, after which the canvas is switched off.
 * SetActiveCanvas and Hide drive the same group alpha, and the canvas starts disabled.
 */
#include "screens/canvas_fake_background.h"

#include "engine/kit/kit.h"
#include "engine/tween/tween.h"
#include "foundation/constant.h"
#include "foundation/sorting_layers.h"

namespace tessory {
namespace {

constexpr float kAutoHideDelay = 1.5f;

}  // namespace

CanvasFakeBackground::CanvasFakeBackground(Canvas& canvas, CanvasGroup& group)
    : canvas_(canvas), canvasGroup_(group) {}

void CanvasFakeBackground::SetActiveCanvas(bool isActive, bool autoHide) {
  // Ends a pending Hide first; an auto-hide still waiting out its 1.5 seconds would otherwise fade
  // out a backdrop that has just been raised again.
  KillTweens(canvasGroup_);
  if (!isActive) return Hide(0);
  canvasGroup_->alpha = 1;
  canvas_->SetEnabled(true);
  if (autoHide) Hide(kAutoHideDelay);
}

void CanvasFakeBackground::Hide(float delay) {
  Fade(canvasGroup_, 0, Constant::ANIMATION_DURATION)
      .Ease(Ease::InBack)
      .Delay(delay)
      .OnComplete([this] { canvas_->SetEnabled(false); });
}

void AddCanvasFakeBackground(Node& scene) {
  Node& node = scene.AddChild("CanvasFakeBackground");
  Canvas& canvas = kit::AddCanvas(node, sorting::kFakeBackground);
  canvas.SetEnabled(false);
  kit::AddBackdrop(node);
  node.Add<CanvasFakeBackground>(canvas, node.Add<CanvasGroup>());
}

}  // namespace tessory
