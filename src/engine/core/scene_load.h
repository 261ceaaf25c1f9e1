#pragma once

#include "engine/core/template.h"

namespace tessory {

// Adds a scene to the stage beside those already there, held inactive until it is allowed in.
class SceneLoad final : public Component {
 public:
  // The progress of a scene that is built and waits for its activation.
  static constexpr float kReady = 0.9f;

  static SceneLoad& Begin(Stage& stage, Template scene);

  float Progress() const { return progress_; }
  // The scene wakes with the next update.
  void AllowActivation() { allowed_ = true; }

  explicit SceneLoad(Template scene) : scene_(std::move(scene)) {}
  void Update() override;

 private:
  Template scene_;
  Handle<Node> root_;
  float progress_ = 0;
  bool allowed_ = false;
};

}  // namespace tessory
