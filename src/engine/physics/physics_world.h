#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/node.h"

class b2Body;
class b2World;

namespace tessory {

class RigidBody;

// Simulates the bodies below its node in that node's own space, so a panel may slide about without
// shaking what is on it.
class PhysicsWorld final : public Component {
 public:
  // The nearest one at or above the node. The stage's is made on first use.
  static PhysicsWorld& Of(Node& node);

  explicit PhysicsWorld(float unitsPerMeter = 1);
  ~PhysicsWorld() override;

  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  friend class RigidBody;
  class ContactRecorder;

  float unitsPerMeter_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRecorder> contacts_;
  // What hinges hold on to.
  b2Body* ground_;
  std::vector<RigidBody*> bodies_;
};

}  // namespace tessory
