#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "platform/desktop/window.h"
#include "platform/virtual/virtual_machine.h"

namespace tessory {

// An empty 540 x 960 run on a virtual machine. A GL context is made only if something is drawn.
class EngineTest : public testing::Test {
 protected:
  using Input = platform::InputEvent::Kind;
  static constexpr float kFrame = 1 / 60.f;

  Node& Root() { return runtime.Game().Root(); }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      runtime.Step(kFrame);
      runtime.EndFrame();
    }
  }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  // Sends one pointer event and runs its frame.
  void Touch(Input kind, PixelPoint at) {
    runtime.Receive({.kind = kind, .x = at.x, .y = at.y});
    RunFrames(1);
  }
  void Tap(PixelPoint at) {
    Touch(Input::PointerDown, at);
    Touch(Input::PointerUp, at);
  }
  void Tap(NodeRef target) { Tap(MainCamera().ToPixel(target->WorldRect().Center())); }

  platform::VirtualMachine machine;
  std::unique_ptr<platform::Window> window;
  Runtime runtime{machine.AsMachine(), {.acquireGraphics = [this] { OpenWindow(); }}};

 private:
  void OpenWindow() {
    if (window) return;
    window = std::make_unique<platform::Window>(
        platform::WindowOptions{.screen = platform::kDefaultScreen, .offscreen = true});
  }
};

}  // namespace tessory
