#pragma once

// The free-coin and the spin-wheel button, which take turns in one place of the bottom bar.
namespace tessory::CountdownButtons {

void ResetHideTime();
void SetXAnchoredPosition(float x);
void PlayAnimationShow();
void PlayAnimationHide();

}  // namespace tessory::CountdownButtons
