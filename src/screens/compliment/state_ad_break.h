#pragma once

#include "screens/game_state.h"

namespace tessory {

struct AdBreakView;

// The screen "AdBreak": announces an interstitial, shows it and returns to the game by itself.
class StateAdBreak final : public Screen<StateAdBreak> {
 public:
  explicit StateAdBreak(const AdBreakView& view);

  void OnEnter(bool isAnim) override;

  // Runs once, when the screen has left.
  Action callbackAfterAdbreak;

 private:
  void PlayAnimIn() override;
  void PlayAnimOut() override { SlideOut(); }
  Routine ShowAd();
  void OnLeft();

  Handle<Node> stars_;
};

}  // namespace tessory
