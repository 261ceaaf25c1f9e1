#pragma once

#include "rewards/countdown/countdown_button.h"

namespace tessory {

// Opens the wheel from play. It shows when a block that carried the wheel's tag is merged.
class ButtonCountDownSpinWheel final
    : public SceneSingleton<ButtonCountDownSpinWheel, CountdownButton> {
 public:
  explicit ButtonCountDownSpinWheel(CountdownButtonView view);

  // Whether the board may tag a block of its new row.
  bool CanShow() const;

  void Hide() override;
  void ResetHideTime() override;
  void OnButtonClicked() override;

 private:
  int TimeShow() const override;
  int TimeHide() const override;
  void PlayAnimation() override;
};

// After the game screen, in whose bottom bar it stands.
void AddButtonCountDownSpinWheel(Node& scene);

}  // namespace tessory
