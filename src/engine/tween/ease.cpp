/*
 * Turns the share of time passed into progress. Only the In form of each family is written out;
 * Evaluate mirrors it to get Out and InOut, which relies on the order of the enum.
 */
#include "engine/tween/ease.h"

#include "engine/math/math.h"

namespace tessory {
namespace {

constexpr int kFormsPerFamily = 3;

// Four parabolas that meet at height 1. The first gets there at t = 1 / 2.75, where the second
// also gives 0.25 + 0.75.
float BounceOut(float t) {
  constexpr float kStiffness = 7.5625f, kSpan = 2.75f;
  const auto arc = [t](float peak, float floor) {
    return kStiffness * (t - peak / kSpan) * (t - peak / kSpan) + floor;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Ease family, float t, float overshoot) {
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
    case Ease::InFlash: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InElastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    default: return 1 - BounceOut(1 - t);
  }
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  // Makes both ends exact: InExpo alone would give 2^-10 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // OutCubic is 8, so its form is 7 % 3 = 1 and its family 8 - 1 = 7, InCubic.
  const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % kFormsPerFamily;
  const auto in = [&](float u) {
    return EaseIn(static_cast<Ease>(static_cast<int>(ease) - form), u, overshoot);
  };
  if (form == 0) return in(t);
  if (form == 1) return 1 - in(1 - t);
  // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace tessory
