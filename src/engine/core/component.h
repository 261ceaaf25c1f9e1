#pragma once

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/timing/routine.h"

namespace tessory {

class Node;
class Stage;

// A piece of behaviour or looks on a node, made with Node::Add. Its node is not known yet in the
// constructor; set up in Awake.
class Component : public Object {
 public:
  Node& node() const { return *node_; }
  Stage& stage() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live_; }
  // Activates or deactivates the whole node.
  void SetActive(bool active);
  // Removes this component only.
  void Destroy();

  // Runs at once up to its first wait, and stops when the node is deactivated. On an inactive node
  // it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Calls in game time that go on while the node is inactive.
  RoutineHandle CallAfter(float seconds, Action action);
  RoutineHandle CallEvery(float firstDelay, float period, Action action);

  // Once, when the node is first active. Every object of a scene wakes before any starts.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Neither this nor OnDisable is called when the whole run ends.
  virtual void OnDestroy() {}

  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Stage;

  // Catches up with the node's and its own state, calling the hooks that are due.
  void Sync();
  void Dispose();
  RoutineHandle StartCall(Routine routine);

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool disposing_ = false;
  bool hasRoutines_ = false;
};

}  // namespace tessory
