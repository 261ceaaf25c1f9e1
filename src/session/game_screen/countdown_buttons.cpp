/*
 * Passes each call to the free-coin button and then to the spin-wheel button, so that callers can
 * treat them as one. The lambdas take auto& because the two are separate types with methods of the
 * same names.
 */
#include "session/game_screen/countdown_buttons.h"

#include "rewards/free_coin/button_countdown.h"
#include "rewards/wheel/button_count_down_spin_wheel.h"

namespace tessory::CountdownButtons {
namespace {

template <class Call>
void ForBoth(const Call& call) {
  call(ButtonCountdown::I());
  call(ButtonCountDownSpinWheel::I());
}

}  // namespace

void ResetHideTime() {
  ForBoth([](auto& button) { button.ResetHideTime(); });
}

void SetXAnchoredPosition(float x) {
  ForBoth([x](auto& button) { button.SetXAnchoredPosition(x); });
}

void PlayAnimationShow() {
  ForBoth([](auto& button) { button.PlayAnimationShow(); });
}

void PlayAnimationHide() {
  ForBoth([](auto& button) { button.PlayAnimationHide(); });
}

}  // namespace tessory::CountdownButtons
