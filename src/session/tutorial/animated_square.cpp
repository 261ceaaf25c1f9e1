/*
 * Loops a marker's frames in a coroutine while tweens change its alpha. The static calls act on
 * whichever square Find() returns, and fading it out leaves the frames running.
 */
#include "session/tutorial/animated_square.h"

#include "art/game.h"
#include "foundation/ui/screen_scale.h"

namespace tessory {
namespace {

constexpr float kAppearDelay = 0.2f;
constexpr float kFrameSeconds = 0.04f;

}  // namespace

void AnimatedSquare::OnEnable() {
  BoardPointer::OnEnable();
  StartRoutine(PlayAnim(kAppearDelay));
}

void AnimatedSquare::SetOffset(float offset) {
  Node& sprite = sp_->node();
  // Adds to the present position, so a second call moves the sprite further.
  sprite.SetPosition(sprite.Position() + Vec2(0, ScreenScale::RatioScale() * offset));
}

void AnimatedSquare::FadeInLine() {
  if (AnimatedSquare* square = Find()) square->FadeTo(1);
}

void AnimatedSquare::FadeOutLine() {
  if (AnimatedSquare* square = Find()) square->FadeTo(0);
}

void AnimatedSquare::HideLine() {
  if (AnimatedSquare* square = Find()) square->Dismiss();
}

Routine AnimatedSquare::PlayAnim(float delay) {
  FadeTo(1).Delay(delay);
  // Ends only when the routine is stopped from outside.
  while (true) {
    for (const Sprite& frame : art::game::marker) {
      sp_->SetSprite(frame);
      co_await RealSeconds(kFrameSeconds);
    }
  }
}

}  // namespace tessory
