#pragma once

#include <string_view>

#include "engine/gfx/image.h"
#include "engine/tween/tween.h"

// The lights of a panel move only while it is up. They are found by the id of their tweens.
namespace tessory {

// It waits for PlayTween.
inline void AddBreathing(Image& glow, std::string_view id) {
  Fade(glow, 0.4f, 1.5f).Ease(Ease::InOutQuad).Loops(kForever, Loop::Yoyo).Id(id).Pause();
}

inline void PlayTween(std::string_view id) {
  for (const Tween& tween : TweensWithId(id)) tween.Play();
}

inline void PauseTween(std::string_view id) {
  for (const Tween& tween : TweensWithId(id)) tween.Pause();
}

}  // namespace tessory
