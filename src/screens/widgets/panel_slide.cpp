/*
 * Slides a panel vertically and fades its dimming in step, with one helper serving both
 * directions.
 */
#include "screens/widgets/panel_slide.h"

#include "foundation/constant.h"

namespace tessory {
namespace {

using Constant::ANIMATION_DURATION;

// Both tweens share duration, ease and delay, so they start and end together. Without a dim image
// only the panel moves.
Tween Play(const PanelSlide& slide, float y, float dimAlpha, Ease ease) {
  if (slide.dim) Fade(slide.dim, dimAlpha, ANIMATION_DURATION).Ease(ease).Delay(slide.delay);
  return MoveAnchoredY(slide.panel, y, ANIMATION_DURATION).Ease(ease).Delay(slide.delay);
}

}  // namespace

Tween PanelSlide::In(float dimAlpha) const { return Play(*this, 0, dimAlpha, Ease::OutBack); }

Tween PanelSlide::Out(float hiddenY) const { return Play(*this, hiddenY, 0, Ease::InBack); }

void PanelSlide::Stop() const {
  if (dim) KillTweens(dim);
  KillTweens(panel);
}

}  // namespace tessory
