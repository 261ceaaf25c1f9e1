#pragma once

#include <vector>

#include "engine/core/node.h"

class b2Body;

namespace tessory {

class PhysicsWorld;

enum class BodyType {
  // Moved by forces; it drives its node.
  Dynamic,
  // Follows its node, and pushes what it meets.
  Kinematic,
};

// A shape of a body, in the node's units: a circle, or a convex polygon when it has corners.
struct Collider {
  static Collider Circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }
  static Collider Box(Vec2 size);

  Vec2 center{0, 0};
  float radius = 0;
  std::vector<Vec2> corners;
  // Reports contacts without pushing.
  bool isTrigger = false;
};

// Pins a body's pivot in place, leaving it to swing between two angles from where it began.
struct Hinge {
  float minDegrees = -180;
  float maxDegrees = 180;
};

struct BodySettings {
  BodyType type = BodyType::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  // Without any, it meets nothing and turns like a square of one metre.
  std::vector<Collider> colliders;
  std::optional<Hinge> hinge;
};

// A body in the nearest PhysicsWorld above its node, or else in the stage's. It exists while the
// component is active and enabled, and begins where the node is then.
class RigidBody final : public Component {
 public:
  explicit RigidBody(BodySettings settings = {}) : settings_(std::move(settings)) {}

  // In newtons and newton metres, for the next fixed step.
  void AddForce(Vec2 force);
  void AddTorque(float torque);
  // Puts the body where its node is now, at rest.
  void Teleport();

  // After a step in which it began to touch that body.
  Signal<RigidBody&> touched;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // In metres and radians.
  struct Pose {
    Vec2 position;
    float angle;
  };

  Pose NodePose() const;
  Pose BodyPose() const;
  void AddColliders();
  void AddHinge();
  void BeforeStep(float seconds);
  // `blend` is how far the frame lies between the last two steps.
  void MoveNode(float blend);

  BodySettings settings_;
  Handle<PhysicsWorld> world_;
  b2Body* body_ = nullptr;
  Pose previous_{};
};

}  // namespace tessory
