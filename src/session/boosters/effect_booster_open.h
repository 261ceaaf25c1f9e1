#pragma once

#include "engine/core/camera.h"
#include "foundation/core/singleton.h"
#include "foundation/game_types.h"

namespace tessory {

class Canvas;
class Image;

// Opens every use of a booster: its icon pops up, swells and flies to where it will act.
class EffectBoosterOpen final : public SceneSingleton<EffectBoosterOpen> {
 public:
  struct View {
    Handle<Canvas> canvas;
    Handle<Image> imgOverlay, imgLight, imgIcon;
    Handle<Node> rtMain, rtEndPoint;
  };

  explicit EffectBoosterOpen(View view) : view_(std::move(view)) {}
  void Awake() override;

  // Only the clock flies to `target`; the others go to the overlay's icon. The callback runs on
  // arrival.
  void PlayAnimation(BoosterType type, ScreenPoint target, Action callback);

 private:
  void SetUpIcon(BoosterType type);
  void PlayAnimationBooster(BoosterType type, Vec2 end, Action callback);
  void FadeAway();

  View view_;
};

}  // namespace tessory
