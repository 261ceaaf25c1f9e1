#pragma once

#include <vector>

#include "foundation/core/singleton.h"

namespace tessory {

// Base of the game's long-lived objects, which UpdateManager ticks in the order they woke.
class OverridableBehaviour : public Component {
 public:
  // An override must call this one, or the object is never ticked.
  void Awake() override;

  // A pass that is not overridden takes the object off that pass's list.
  virtual void UpdateMe() { overridden_ = false; }
  virtual void FixedUpdateMe() { overridden_ = false; }
  virtual void LateUpdateMe() { overridden_ = false; }

  bool updateWhenDisabled = true;

 private:
  friend class UpdateManager;
  bool overridden_ = true;
};

template <class T>
using UpdatedSceneSingleton = SceneSingleton<T, OverridableBehaviour>;

class UpdateManager final : public AutoSceneSingleton<UpdateManager> {
 public:
  static void AddItem(OverridableBehaviour& item);

  void Update() override { Run(regular_, &OverridableBehaviour::UpdateMe); }
  void FixedUpdate() override { Run(fixed_, &OverridableBehaviour::FixedUpdateMe); }
  void LateUpdate() override { Run(late_, &OverridableBehaviour::LateUpdateMe); }

 private:
  using Items = std::vector<Handle<OverridableBehaviour>>;

  static void Run(Items& items, void (OverridableBehaviour::*tick)());

  Items regular_, fixed_, late_;
};

}  // namespace tessory
