#pragma once

#include <string>

#include "engine/gfx/canvas.h"
#include "engine/tween/tween.h"
#include "foundation/core/update_manager.h"

namespace tessory {

struct PanelSlide;
class PanelBackgroundState;

// What every screen has. Its layout goes in `panel`.
struct ScreenFrame {
  Handle<Canvas> canvas;
  // Covers the screen, and is what the standard slide moves.
  Handle<Node> panel;
  // Empty for a screen that brings its own.
  Handle<PanelBackgroundState> background;
};

// Makes the node a hidden canvas whose panel is in place.
ScreenFrame BuildScreenFrame(Node& node, Sorting sorting, Vec2 layout = {576, 1024});
// The same, with the panel waiting above the screen and a backdrop behind it.
ScreenFrame BuildSlidingFrame(Node& node, Sorting sorting);

// Base of the screens and popups that StateManager opens, each by the name of its node. A screen
// stays in the scene for the whole run, and hides itself by disabling its canvas.
class GameState : public OverridableBehaviour {
 public:
  // An override must call this one.
  void Awake() override;
  void OnDestroy() override { UnRegisterEvent(); }

  // For the state machine. An override does its own work and calls the base, which animates.
  virtual void OnEnter(bool isAnim);
  virtual void OnExit(bool isAnim);
  virtual void OnKeyBack() {}
  // For a popup: whether the back key is its own. If not, the screen under it may answer the key.
  virtual bool AnswersBackKey() const { return false; }
  virtual void UpdateTheme() {}
  virtual void OnFinishAnimIn() {}
  virtual void PrepareToShowInterstitial() {}
  virtual void OnSetActiveSound(bool isActive) { canPlaySound = isActive; }

  // These only clear the marks below; the screens show their ads themselves.
  void ShowInterRandom() { isPrepareToShowInter = false; }
  void ShowInterLoadGame() { isPrepareToShowInterLoadGame = false; }
  void ShowInterRandomToGame();

  // An action for the end of the next exit or entry. A null one changes nothing.
  void SetCallback(Action callback, bool isCallbackOut);
  void CallCallbackAfterIn() { RunOnce(callbackAfterIn); }
  void CallCallbackAfterOut() { RunOnce(callbackAfterOut); }

  const std::string& Name() const { return node().Name(); }
  Canvas& canvas() const { return *frame_.canvas; }
  Node& panel() const { return *frame_.panel; }
  PanelBackgroundState* background() const { return frame_.background.Get(); }

  Action callbackAfterIn;
  Action callbackAfterOut;
  bool canPlaySound = true;
  // Set before opening the shop over this screen, which then hides it for that time.
  bool willDisableCanvas = false;
  bool isPrepareToShowInter = false;
  bool isPrepareToShowInterLoadGame = false;
  bool isPrepareToShowInterSaveGame = false;

 protected:
  explicit GameState(ScreenFrame frame) : frame_(std::move(frame)) {}

  virtual void RegisterEvent() {}
  // Listeners end with their owner, so few screens need this.
  virtual void UnRegisterEvent() {}
  virtual void PlayAnimIn() {}
  virtual void PlayAnimOut() {}
  virtual void InstantEnter() {}
  virtual void InstantExit() {}

  // The standard slide. Each ends by running its one-shot action, then `done`.
  void SlideIn(Action done = {}, float delay = 0);
  void SlideOut(Action done = {});
  void ShowAtOnce();

 private:
  void PlaySlideSound() const;
  PanelSlide Slide(float delay) const;

  ScreenFrame frame_;
};

// class StatePause final : public Screen<StatePause> { ... : SceneSingleton(view.frame) ... };
template <class T>
using Screen = SceneSingleton<T, GameState>;

}  // namespace tessory
