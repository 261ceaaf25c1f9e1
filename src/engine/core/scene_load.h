#pragma once

#include "engine/core/template.h"

namespace tessory {

// Adds a scene to the stage beside those already there, held inactive until it is allowed in. So
// that no frame does it all, it is built a part a frame, and once allowed its top nodes wake over a
// few frames; all its components then start together in the last.
class SceneLoad final : public Component {
 public:
  // The progress of a scene that is built and waits for its activation.
  static constexpr float kReady = 0.9f;
  // At most, from the activation to the start, whatever the size of the scene.
  static constexpr int kWakeFrames = 8;

  static SceneLoad& Begin(Stage& stage, Template scene);

  float Progress() const { return progress_; }
  // Null until the building begins.
  const Node* Scene() const { return root_.Get(); }
  // The scene begins to wake with the next update.
  void AllowActivation() { allowed_ = true; }

  explicit SceneLoad(Template scene) : scene_(std::move(scene)) {}
  void Update() override;

 private:
  void BuildPart();
  void HoldTopNodes();
  void WakeSlice();

  Template scene_;
  Handle<Node> root_;
  size_t built_ = 0;
  // Of the root's children, the next to wake, and how many wake in a frame.
  size_t woken_ = 0;
  size_t wakePerFrame_ = 0;
  float progress_ = 0;
  bool allowed_ = false;
};

}  // namespace tessory
