#pragma once

#include "foundation/core/singleton.h"

namespace tessory {

// Shrinks the world on screens narrower than 9:16, by scaling its own node and lowering the camera.
class ScreenScale final : public SceneSingleton<ScreenScale> {
 public:
  // What world offsets are multiplied by: 1, or less on a narrow screen.
  static float RatioScale();
  static bool IsTablet();

  void Awake() override;
};

// Keeps its node, a child of a canvas, inside the part of the screen that nothing covers.
class SafeAreaPanel final : public Component {
 public:
  void Start() override;
};

}  // namespace tessory
