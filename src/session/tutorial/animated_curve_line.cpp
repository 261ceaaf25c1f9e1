/*
 * Turns a ring on each update and fades it in shortly after it is enabled. The static calls reach
 * the line on the board through Find(), so they need no reference to it.
 */
#include "session/tutorial/animated_curve_line.h"

#include "engine/timing/time.h"
#include "foundation/constant.h"
#include "foundation/ui/screen_scale.h"

namespace tessory {
namespace {

constexpr float kAppearDelay = 0.2f;
constexpr float kRestingHeight = 1.44f;

}  // namespace

void AnimatedCurveLine::OnEnable() {
  BoardPointer::OnEnable();
  FadeTo(1).Delay(kAppearDelay);
}

void AnimatedCurveLine::Update() {
  // CIRCLE_ROTATE_SPEED is the seconds for a whole turn: at 6, an update of 0.1 s turns the ring
  // by 6 degrees.
  const float turn = 360 * Time::UnscaledDelta() / Constant::Live().CIRCLE_ROTATE_SPEED;
  sp_->flipX = !clockwise;
  sp_->node().SetLocalAngle(sp_->node().LocalAngle() + (clockwise ? -turn : turn));
}

// The ring turns inside a window that shows only its top, so the window is what moves.
void AnimatedCurveLine::SetOffset(float offset) {
  sp_->node().Parent()->SetLocalPosition({0, ScreenScale::RatioScale() * offset + kRestingHeight});
}

void AnimatedCurveLine::FadeInLine() {
  if (AnimatedCurveLine* line = Find()) line->FadeTo(1);
}

void AnimatedCurveLine::FadeOutLine() {
  if (AnimatedCurveLine* line = Find()) line->FadeTo(0);
}

void AnimatedCurveLine::HideLine() {
  if (AnimatedCurveLine* line = Find()) line->Dismiss();
}

}  // namespace tessory
