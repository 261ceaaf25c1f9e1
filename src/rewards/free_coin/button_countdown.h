#pragma once

#include "rewards/countdown/countdown_button.h"

namespace tessory {

// Opens the free-coin popup from play. It shows by itself whenever its hidden period is over.
class ButtonCountdown final : public SceneSingleton<ButtonCountdown, CountdownButton> {
 public:
  explicit ButtonCountdown(CountdownButtonView view);

  // Does nothing while something else asks for the player's attention.
  void Show() override;
  void OnButtonClicked() override;

 private:
  int TimeShow() const override;
  int TimeHide() const override;
  void PlayAnimation() override;
  void OnDue() override { Show(); }
};

// After the game screen, in whose bottom bar it stands.
void AddButtonCountdown(Node& scene);

}  // namespace tessory
