#pragma once

#include "foundation/core/singleton.h"

namespace tessory {

// The one backdrop that full-size panels raise behind themselves, over Home or over the game.
class CanvasFakeBackground final : public SceneSingleton<CanvasFakeBackground> {
 public:
  CanvasFakeBackground(Canvas& canvas, CanvasGroup& group);

  void SetActiveCanvas(bool isActive, bool autoHide = false);
  void Hide(float delay);
  Canvas& canvas() const { return *canvas_; }

 private:
  Handle<Canvas> canvas_;
  Handle<CanvasGroup> canvasGroup_;
};

void AddCanvasFakeBackground(Node& scene);

}  // namespace tessory
