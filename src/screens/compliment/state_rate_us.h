#pragma once

#include "screens/game_state.h"

namespace tessory {

struct RateUsView;

// The screen "RateUs", which asks for a rating on the way back from a compliment.
class StateRateUs final : public Screen<StateRateUs> {
 public:
  explicit StateRateUs(const RateUsView& view);

  void OnEnter(bool isAnim) override;
  void OnRateClicked();
  void OnLaterClicked() { Back(); }
  void Back();
  void OnReturnGame(bool showIntersSuccess);

  // Runs once, when the player is back in the game.
  Action callbackAfterRateUs;

 private:
  void PlayAnimIn() override { SlideIn(); }
  void PlayAnimOut() override { SlideOut(); }
};

}  // namespace tessory
