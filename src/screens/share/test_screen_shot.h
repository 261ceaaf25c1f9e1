#pragma once

#include "engine/core/component.h"
#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/gfx/renderer.h"
#include "platform/image/bitmap.h"

namespace tessory {

// For developers: the C key reads the screen back into memory, to look at in a debugger or to time.
class TestScreenShot final : public Component {
 public:
  void Update() override {
    if (IsKeyDown('c')) picture = PerRun<Renderer>().Capture();
  }

  platform::Bitmap picture;
};

}  // namespace tessory
