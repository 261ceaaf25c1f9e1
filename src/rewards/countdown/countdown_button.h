#pragma once

#include <string>

#include "engine/gfx/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/core/update_manager.h"
#include "platform/time/date_time.h"

namespace tessory {

class Button;
class Text;

struct CountdownButtonView {
  // The place in the game's bottom bar, and the button on it, which scales in and out.
  Handle<Node> place, rectMain;
  Handle<Node> rectIcon;
  Handle<CanvasGroup> group;
  Handle<Button> button;
  Handle<Text> txtTime;
  float shownScale = 1;
};

CountdownButtonView BuildCountdownButtonView(Node& place, Sprite icon);

// An offer in the game's bottom bar that stays away for a time, and then counts down while it
// shows. Both periods run on the device's clock.
class CountdownButton : public OverridableBehaviour {
 public:
  void Awake() override;
  void UpdateMe() override;

  virtual void Show();
  virtual void Hide();
  // Begins a hidden period, without animation.
  virtual void ResetHideTime();
  bool IsShowing() const { return countdownForXSeconds_; }
  bool IsHiding() const { return duringHideTime_; }

  // For the bar's own coming and going; the periods run on.
  void PlayAnimationShow();
  void PlayAnimationHide();
  void SetXAnchoredPosition(float x) { view_.place->SetAnchoredX(x); }
  void SetYAnchoredPosition(float y) { view_.rectMain->SetAnchoredY(y); }
  Node& rectIcon() const { return *view_.rectIcon; }

  virtual void OnButtonClicked() = 0;

  bool runUpdate = false;

 protected:
  CountdownButton(CountdownButtonView view, std::string handlerName);

  // In seconds.
  virtual int TimeShow() const = 0;
  virtual int TimeHide() const = 0;
  // Starts the icon's endless motion.
  virtual void PlayAnimation() = 0;
  // At each tick after the hidden period has run out.
  virtual void OnDue() {}

  bool IsDue() const { return Now() > timeWillShow_; }
  // False while the game is in the middle of something that an offer must not interrupt.
  static bool CanLeaveGame();
  static void CoverGame();
  void EndVisiblePeriod() { countdownForXSeconds_ = false; }

 private:
  float SecondsLeft() const;
  void ShowTimeLeft();
  void StopAnimation();

  CountdownButtonView view_;
  std::string handlerName_;
  Tween showTween_, hideTween_;
  DateTime lastTimeShow_, timeWillShow_;
  float timer_ = 0;
  bool countdownForXSeconds_ = false;
  bool duringHideTime_ = true;
};

}  // namespace tessory
