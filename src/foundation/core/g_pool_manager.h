#pragma once

#include <vector>

#include "engine/core/template.h"
#include "foundation/core/singleton.h"

namespace tessory {

// One pool of scene objects for each template. Misuse is only warned about.
class GPoolManager final : public AutoSceneSingleton<GPoolManager> {
 public:
  // An active copy at the root of the scene; null for a null template.
  Node* Spawn(const Template& from);
  // The same, for the component that the template is known to carry.
  template <class T>
  T& Spawn(const Template& from) {
    return *Spawn(from)->Get<T>();
  }

  void Despawn(Node* copy);
  // The delay is in real time.
  void Despawn(Node* copy, float delay);
  void DespawnAll(const Template& from);
  void DespawnEverything();

  // The copies that are out and active, in the order they were spawned.
  std::vector<Handle<Node>> GetAllActiveBlock(const Template& from);
  void SetColorAll(const Template& from, Color color);

 private:
  struct ObjectPool {
    Template templateObject;
    std::vector<Handle<Node>> free;
    std::vector<Handle<Node>> spawned;
  };

  ObjectPool* FindPool(const Template& from);
  ObjectPool* FindPoolOrWarn(const Template& from);
  void GiveBack(ObjectPool& pool, Node& copy);
  void GiveBackAll(ObjectPool& pool);
  Routine DespawnLater(Handle<Node> copy, float delay);

  // Each has its own address: a copy that wakes may spawn from a new template.
  std::vector<std::unique_ptr<ObjectPool>> pools_;
};

}  // namespace tessory
