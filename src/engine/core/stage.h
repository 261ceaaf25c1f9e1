#pragma once

#include <memory>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/node.h"
#include "engine/timing/scheduler.h"
#include "engine/timing/time.h"

namespace tessory {

class Tweener;

// A tree of scene objects with its own camera, clocks, routines and tweens. The game is
// one stage; whatever covers it runs on another.
class Stage {
 public:
  explicit Stage(Vec2 screenPixels);
  ~Stage();

  Node& Root() { return *root_; }
  Camera& camera() { return camera_; }
  StageClock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweener& tweener() { return *tweener_; }

  // How much of the next fixed step has passed, from 0 to 1.
  float FixedStepFraction() const { return unsteppedTime_ / StageClock::kFixedStep; }

  // The steps of a frame, in order; input comes after the first and drawing before the last.
  void BeginFrame(float seconds);
  void Simulate();
  void EndFrame();

  // Components that wake under `root` wait to start until the release, so that a scene woken over
  // several frames still wakes whole before any of it starts. One root is held at a time.
  void HoldStarts(Node& root);
  void ReleaseStarts();

  // Calls every component that has woken and whose node is active.
  void Broadcast(const std::function<void(Component&)>& call);

 private:
  friend class Component;
  friend class Node;

  using Pass = std::vector<Handle<Component>>;

  void Enlist(Component& component, Node::Passes passes);
  void StartNewcomers();
  bool IsStartHeld(const Component& component) const;
  void RunFixedSteps();
  static void Run(Pass& pass, void (Component::*hook)());

  Camera camera_;
  StageClock clock_;
  std::unique_ptr<Node> root_;
  std::vector<std::unique_ptr<Object>> destroyed_;
  std::unique_ptr<Tweener> tweener_;
  Scheduler scheduler_{clock_};

  Pass newcomers_, fixedUpdates_, updates_, lateUpdates_;
  Handle<Node> startsHeldUnder_;
  Pass heldNewcomers_;
  // Shared by nested activations as a stack, so that none allocates.
  std::vector<Component*> changed_;
  float unsteppedTime_ = 0;
};

}  // namespace tessory
