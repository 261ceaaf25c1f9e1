/*
 * Builds the frames of the screens and gives them a common way in and out. OnEnter and OnExit
 * choose between the animated and the instant hooks, with a sound for the animated ones. The
 * standard slides run the screen's one-shot action when they end, then the caller's own; a screen
 * that animates itself has to run its one-shot actions too.
 */
#include "screens/game_state.h"

#include "engine/kit/kit.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "screens/panel_background_state.h"
#include "screens/widgets/panel_slide.h"

namespace tessory {
namespace {

constexpr float kSlideVolume = 0.7f;

}  // namespace

ScreenFrame BuildScreenFrame(Node& node, Sorting sorting, Vec2 layout) {
  Canvas& canvas = kit::AddCanvas(node, sorting, layout);
  canvas.SetEnabled(false);
  return {canvas, node.AddChild("Panel").Stretch()};
}

ScreenFrame BuildSlidingFrame(Node& node, Sorting sorting) {
  ScreenFrame frame = BuildScreenFrame(node, sorting);
  frame.panel->SetAnchoredY(Constant::HIDE_YPOSITION);
  frame.background = PanelBackgroundState::AddBehind(*frame.panel);
  return frame;
}

void GameState::Awake() {
  OverridableBehaviour::Awake();
  RegisterEvent();
}

void GameState::OnEnter(bool isAnim) {
  // The instant hooks are empty here, so a screen opened without animation needs its own
  // InstantEnter. ShowAtOnce serves for that.
  if (!isAnim) return InstantEnter();
  PlaySlideSound();
  PlayAnimIn();
}

void GameState::OnExit(bool isAnim) {
  if (!isAnim) return InstantExit();
  PlaySlideSound();
  PlayAnimOut();
}

void GameState::ShowInterRandomToGame() {
  for (bool* mark :
       {&isPrepareToShowInter, &isPrepareToShowInterLoadGame, &isPrepareToShowInterSaveGame}) {
    // Clears one mark per call, the first one set in this order. With the last two set, it takes
    // two calls to clear both.
    if (std::exchange(*mark, false)) return;
  }
}

void GameState::SetCallback(Action callback, bool isCallbackOut) {
  if (callback) (isCallbackOut ? callbackAfterOut : callbackAfterIn) = std::move(callback);
}

void GameState::SlideIn(Action done, float delay) {
  Slide(delay).In(Constant::BACKGROUND_ALPHA).OnComplete([this, done = std::move(done)] {
    CallCallbackAfterIn();
    if (done) done();
  });
}

void GameState::SlideOut(Action done) {
  Slide(0).Out(Constant::HIDE_YPOSITION).OnComplete([this, done = std::move(done)] {
    // Here and not only in that action: a screen that is sent away unasked has set none, and its
    // unseen backdrop would go on taking every touch.
    canvas().SetEnabled(false);
    CallCallbackAfterOut();
    if (done) done();
  });
}

void GameState::ShowAtOnce() {
  panel().SetAnchoredPosition({0, 0});
  if (background()) background()->ImgOverlay().SetAlpha(Constant::BACKGROUND_ALPHA);
  CallCallbackAfterIn();
}

void GameState::PlaySlideSound() const {
  if (canPlaySound) AudioManager::PlayEffect("popup_slide", 0, kSlideVolume);
}

PanelSlide GameState::Slide(float delay) const {
  // Tests for a backdrop first, as a screen may have none.
  const bool fades = background() && background()->Type() == AnimationType::FADE;
  return {panel(), fades ? &background()->ImgOverlay() : nullptr, delay};
}

}  // namespace tessory
