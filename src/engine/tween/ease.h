#pragma once

namespace tessory {

// Each family comes as In, Out and InOut, in that order.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  InFlash, OutFlash, InOutFlash,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

// How far along a move is when `t` of its time, from 0 to 1, has passed.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace tessory
