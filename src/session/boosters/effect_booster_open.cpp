/*
 * Plays the icon's flight in two stages: PlayAnimation resets the parts and pops the icon up, and
 * half a second later PlayAnimationBooster swells it and sends it along a curve. The end point is
 * worked out at the start, so a target that moves meanwhile is not followed. The callback runs
 * about 1.2 s in: 0.5 waiting, 0.3 swelling and 0.4 flying.
 */
#include "session/boosters/effect_booster_open.h"

#include "engine/core/device.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/tween/tween.h"
#include "foundation/ui/screen_scale.h"
#include "screens/widgets/sunburst.h"
#include "session/boosters/booster_look.h"

namespace tessory {
namespace {

constexpr Vec2 initialPos{0, 100.6f};
// In pixels of a screen as high as the menu layout.
constexpr Vec2 kCurveOffset{150, -50};
constexpr float kSwellSeconds = 0.3f;

float GetRatio() {
  const float ratio = MainCamera().ScreenPixels().y / kMenuLayout.y;
  // On a screen twice as high as the menu layout the ratio is 2, and the curve's offset becomes
  // 300 by -100 pixels before it is divided into world units.
  return ScreenScale::RatioScale() >= 1 ? std::fmax(ratio, 1) : ratio;
}

Vec2 GetMiddlePos(Vec2 end) {
  return end + kCurveOffset * GetRatio() / MainCamera().PixelsPerWorldUnit();
}

}  // namespace

void EffectBoosterOpen::Awake() { view_.canvas->SetEnabled(false); }

void EffectBoosterOpen::PlayAnimation(BoosterType type, ScreenPoint target, Action callback) {
  view_.canvas->SetEnabled(true);
  SetUpIcon(type);
  const Vec2 end =
      type == BoosterType::FreezeTime ? MainCamera().ToWorld(target) : view_.rtEndPoint->Position();
  KeepTurning(view_.imgLight, 360, 5);
  Fade(view_.imgOverlay, 0.3f, 0.2f).Ease(Ease::OutBack);
  Scale(view_.rtMain, 1, 0.3f).Ease(Ease::OutBack);
  DelayedCall(*this, 0.5f, [this, type, end, callback = std::move(callback)] {
    PlayAnimationBooster(type, end, callback);
  });
}

void EffectBoosterOpen::SetUpIcon(BoosterType type) {
  for (const Handle<Image>& image : {view_.imgIcon, view_.imgLight}) {
    // The last flight left both images transparent and the light at scale 0, and a tween still
    // running would overwrite the reset.
    KillAllTweens(image);
    image->SetAlpha(1);
    image->node().SetLocalScale(1);
  }
  view_.rtMain->SetLocalScale(0).SetAnchoredPosition(initialPos);
  if (type != BoosterType::None) view_.imgIcon->SetSprite(IconOf(type));
}

void EffectBoosterOpen::PlayAnimationBooster(BoosterType type, Vec2 end, Action callback) {
  Scale(view_.rtMain, 1.3f, kSwellSeconds).Ease(Ease::InQuart);
  Scale(view_.imgLight, 0, 0.4f).Ease(Ease::InBack).Delay(kSwellSeconds);
  Fade(view_.imgOverlay, 0, 0.3f).Delay(kSwellSeconds);
  // At 0.64 the icon of 150 units arrives at 96, the size that BuildBoosterOverlay gives the
  // overlay's own icon.
  Scale(view_.rtMain, type == BoosterType::FreezeTime ? 0.3f : 0.64f, 0.3f).Delay(kSwellSeconds);
  MovePath(view_.rtMain, {GetMiddlePos(end), end}, 0.4f)
      .Delay(kSwellSeconds)
      .OnComplete([this, callback = std::move(callback)] {
        FadeAway();
        if (callback) callback();
      });
}

void EffectBoosterOpen::FadeAway() {
  KillAllTweens(view_.imgLight);
  Fade(view_.imgLight, 0, 0.2f);
  Fade(view_.imgIcon, 0, 0.1f).Delay(0.2f).OnComplete([this] { view_.canvas->SetEnabled(false); });
}

}  // namespace tessory
