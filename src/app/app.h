#pragma once

#include "engine/core/runtime.h"
#include "engine/core/template.h"

namespace tessory {

// One run of the game, from launch to quit. It owns the scenes, the services and all class-level
// state; only the machine's files outlast it.
class App {
 public:
  // Starts at the launch scene, or at a developer scene if one is given.
  App(platform::Machine machine, RuntimeOptions options, const Template& scene = {});
  ~App();

  Runtime& runtime() { return runtime_; }
  // Lets the game save, as closing the window does.
  void Quit();

 private:
  Runtime runtime_;
};

}  // namespace tessory
