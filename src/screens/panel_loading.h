/*
 * Declares a loading screen that runs on a timed bar, and the function that adds it to a scene.
 */
#pragma once

#include "foundation/core/singleton.h"

namespace tessory {

class Image;

// A loading screen with a bar that fills.
class PanelLoading final : public SceneSingleton<PanelLoading> {
 public:
  // In seconds, the time the bar takes from empty to full.
  static constexpr float LOADING_TIME = 1;

  PanelLoading(CanvasGroup& group, Image& bar);

  void SetActivePanelLoading(bool isActive);
  void PlayAnimationLoading();
  void StopAnimationLoading();
  void PlayAnimationHideLoading();
  void SetAlpha(float alpha);

 private:
  Handle<CanvasGroup> canvasGroup_;
  Handle<Image> imgLoading_;
};

void AddPanelLoading(Node& scene);

}  // namespace tessory
