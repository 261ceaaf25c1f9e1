/*
 * Steps a Box2D world at the fixed rate for the bodies enlisted in `bodies_`. FixedUpdate prepares
 * each body, runs the substeps and then reports new contacts; LateUpdate places the nodes between
 * the last two fixed steps.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/core/stage.h"
#include "engine/physics/rigid_body.h"

namespace tessory {
namespace {

constexpr float kGravity = -9.81f;
// Short steps keep a fast pin from passing through a thin pointer.
constexpr int kSubsteps = 4;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

RigidBody* OwnerOf(b2Fixture* fixture) {
  return reinterpret_cast<RigidBody*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

// Listeners may change the world, so they are told only after the step.
class PhysicsWorld::ContactRecorder final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    begun_.emplace_back(OwnerOf(contact->GetFixtureA()), OwnerOf(contact->GetFixtureB()));
  }

  // Handles are tested before each signal, since the listeners of the first may destroy either
  // body.
  void Report() {
    for (const auto& [a, b] : begun_) {
      if (a && b) a->touched.Emit(*b);
      if (a && b) b->touched.Emit(*a);
    }
    begun_.clear();
  }

 private:
  std::vector<std::pair<Handle<RigidBody>, Handle<RigidBody>>> begun_;
};

PhysicsWorld& PhysicsWorld::Of(Node& node) {
  PhysicsWorld* world = node.GetInParent<PhysicsWorld>();
  return world ? *world : node.stage().Root().Add<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld(float unitsPerMeter)
    : unitsPerMeter_(unitsPerMeter),
      world_(std::make_unique<b2World>(b2Vec2(0, kGravity))),
      contacts_(std::make_unique<ContactRecorder>()) {
  world_->SetContactListener(contacts_.get());
  // Box2D would otherwise drop the forces after the first substep, and a push would act for only a
  // quarter of the fixed step. FixedUpdate clears them after the last one.
  world_->SetAutoClearForces(false);
  const b2BodyDef fixed;
  ground_ = world_->CreateBody(&fixed);
}

// Defined here, where the types behind both unique pointers are complete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedUpdate() {
  if (bodies_.empty()) return;
  for (RigidBody* body : bodies_) body->BeforeStep(StageClock::kFixedStep);
  for (int i = 0; i < kSubsteps; ++i) {
    world_->Step(StageClock::kFixedStep / kSubsteps, kVelocityIterations, kPositionIterations);
  }
  world_->ClearForces();
  contacts_->Report();
}

void PhysicsWorld::LateUpdate() {
  for (RigidBody* body : bodies_) body->MoveNode(stage().FixedStepFraction());
}

}  // namespace tessory
