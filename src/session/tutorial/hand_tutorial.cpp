/*
 * Fades a hand in at a point, then taps with it from a coroutine until it is stopped. ShowHand
 * starts the loop from the end of its fade, and both it and HideHand first stop whatever is
 * running. Hiding ends at scale zero, which is also the state a new hand starts in.
 */
#include "session/tutorial/hand_tutorial.h"

#include "art/fx.h"
#include "art/icons.h"
#include "engine/kit/kit.h"
#include "engine/tween/tween.h"

namespace tessory {
namespace {

constexpr float kAppearDelay = 0.5f;
constexpr float kFadeTime = 0.3f;
constexpr float kStepTime = 0.125f;
constexpr float kRestTime = 1;
constexpr float kPressTime = 0.05f;
constexpr float kPressedScale = 0.95f;

}  // namespace

HandTutorial::HandTutorial(Image& hand, Image& touch) : imgHand_(hand), imgTouch_(touch) {}

void HandTutorial::ShowHand(Vec2 position) {
  StopLoopAnimation();
  node().SetLocalScale(1).SetPosition(position);
  imgHand_->SetAlpha(0);
  Fade(imgHand_, 1, kFadeTime).Delay(kAppearDelay).OnComplete([this] { PlayLoopAnimation(); });
}

void HandTutorial::HideHand() {
  StopLoopAnimation();
  Fade(imgHand_, 0, kFadeTime).OnComplete([this] { node().SetLocalScale(0); });
}

void HandTutorial::PlayLoopAnimation() {
  StopAllRoutines();
  StartRoutine(Tap());
}

void HandTutorial::StopLoopAnimation() {
  StopAllRoutines();
  KillTweens(node());
  // A HideHand still fading would otherwise go on to shrink a hand that has just been shown.
  KillTweens(imgHand_);
  imgTouch_->SetEnabled(false);
}

// One round takes 0.125 + 0.125 + 1 = 1.25 seconds, with the hand pressed for the second 0.125.
Routine HandTutorial::Tap() {
  while (true) {
    co_await RealSeconds(kStepTime);
    SetPressed(true);
    co_await RealSeconds(kStepTime);
    SetPressed(false);
    co_await RealSeconds(kRestTime);
  }
}

void HandTutorial::SetPressed(bool pressed) {
  Scale(node(), pressed ? kPressedScale : 1, kPressTime);
  imgTouch_->SetEnabled(pressed);
}

HandTutorial& AddHandTutorial(Node& parent, float size) {
  Node& node = parent.AddChild("HandTutorial").SetLocalScale(0);
  Image& touch = kit::AddIcon(node, art::fx::ring, {0, 0}, size * 0.6f);
  touch.SetEnabled(false);
  Image& hand = kit::AddIcon(node, art::icons::hand, {0, 0}, size);
  hand.node().SetPivot(kFingertip);
  return node.Add<HandTutorial>(hand, touch);
}

}  // namespace tessory
