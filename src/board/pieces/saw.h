#pragma once

#include "engine/core/template.h"
#include "engine/tween/tween.h"

namespace tessory {

// The saw of the booster that breaks all connectors.
class Saw final : public Component {
 public:
  static Template MakeTemplate();

  explicit Saw(Image& blade);

  // Appears, strokes to and fro along the line at that angle, and goes back to the pool. The tween
  // ends with the last stroke.
  Tween Cut(Vec2 position, float cutAngle, int index, Action onFirstStroke);

 private:
  void DoAnimShow();
  void DoAnimHide();

  Handle<Image> blade_;
};

}  // namespace tessory
