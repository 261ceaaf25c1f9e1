/*
 * Ties a node to a Box2D body for as long as the component is enabled. The world calls BeforeStep
 * ahead of its substeps and MoveNode in the late update. A dynamic body carries its pose to the
 * node, while a kinematic one is steered towards the node's pose. Poses are relative to the
 * world's node, in metres and radians.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"

namespace tessory {
namespace {

constexpr float kSquareInertia = 1 / 6.f;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }

}  // namespace

Collider Collider::Box(Vec2 size) {
  const Vec2 half = size / 2.f;
  return {.corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

void RigidBody::OnEnable() {
  world_ = PhysicsWorld::Of(node());
  b2BodyDef definition;
  definition.type = settings_.type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
  definition.gravityScale = settings_.gravityScale;
  definition.linearDamping = settings_.linearDrag;
  definition.angularDamping = settings_.angularDrag;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->world_->CreateBody(&definition);
  world_->bodies_.push_back(this);
  // Must come before AddHinge, which takes the body's place and angle at that moment as its pivot
  // and zero.
  Teleport();
  AddColliders();
  if (settings_.hinge) AddHinge();
}

void RigidBody::OnDisable() {
  b2Body* body = std::exchange(body_, nullptr);
  // When the world has gone, it has freed the body with it. Otherwise DestroyBody also removes the
  // fixtures and the hinge.
  if (!world_) return;
  world_->world_->DestroyBody(body);
  std::erase(world_->bodies_, this);
}

void RigidBody::AddForce(Vec2 force) {
  // `true` wakes a sleeping body, which would ignore the force.
  if (body_) body_->ApplyForceToCenter(ToBox2d(force), true);
}

void RigidBody::AddTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}

void RigidBody::Teleport() {
  if (!body_) return;
  // Resetting the earlier pose too keeps MoveNode from sweeping the node across the jump.
  previous_ = NodePose();
  body_->SetTransform(ToBox2d(previous_.position), previous_.angle);
  body_->SetLinearVelocity({0, 0});
  body_->SetAngularVelocity(0);
}

RigidBody::Pose RigidBody::NodePose() const {
  const Node& space = world_->node();
  return {space.WorldToLocal(node().Position()) / world_->unitsPerMeter_,
          Radians(std::remainder(node().Angle() - space.Angle(), 360.f))};
}

RigidBody::Pose RigidBody::BodyPose() const {
  return {{body_->GetPosition().x, body_->GetPosition().y}, body_->GetAngle()};
}

void RigidBody::AddColliders() {
  // With equal scales and 100 units to the metre, a radius of 50 becomes 0.5 metres.
  const float toMeters =
      node().WorldScale().x / world_->node().WorldScale().x / world_->unitsPerMeter_;
  for (const Collider& collider : settings_.colliders) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(collider.center * toMeters);
    circle.m_radius = collider.radius * toMeters;

    b2PolygonShape polygon;
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : collider.corners)
      corners.push_back(ToBox2d((collider.center + corner) * toMeters));
    if (!corners.empty()) polygon.Set(corners.data(), static_cast<int>(corners.size()));

    b2FixtureDef fixture;
    fixture.shape = corners.empty() ? static_cast<b2Shape*>(&circle) : &polygon;
    fixture.density = 1;
    fixture.friction = 0;
    fixture.isSensor = collider.isTrigger;
    // Box2D copies the shape, so the local ones may go.
    body_->CreateFixture(&fixture);
  }

  // The shapes spread the mass; the settings say how much there is.
  b2MassData mass;
  body_->GetMassData(&mass);
  // At density 1, inertia over mass is the inertia of one kilogram of this shape. A centred box of
  // 2 by 2 metres has 2/3, so a mass of 3 gives 2. Without shapes the inertia is 0 and the
  // square's value steps in, which also avoids dividing by no mass.
  mass.I = settings_.mass * (mass.I > 0 ? mass.I / mass.mass : kSquareInertia);
  mass.mass = settings_.mass;
  body_->SetMassData(&mass);
}

void RigidBody::AddHinge() {
  b2RevoluteJointDef joint;
  joint.Initialize(world_->ground_, body_, body_->GetPosition());
  joint.enableLimit = true;
  joint.lowerAngle = Radians(settings_.hinge->minDegrees);
  joint.upperAngle = Radians(settings_.hinge->maxDegrees);
  world_->world_->CreateJoint(&joint);
}

void RigidBody::BeforeStep(float seconds) {
  previous_ = BodyPose();
  if (settings_.type != BodyType::Kinematic) return;
  const Pose goal = NodePose();
  // A velocity that arrives in exactly one fixed step, rather than a jump, lets the body push what
  // it meets. A gap of 0.1 metres in 0.02 seconds makes 5 metres a second.
  body_->SetLinearVelocity(ToBox2d((goal.position - previous_.position) / seconds));
  // Takes the short way round: from 179 to -179 degrees is a turn of 2, not -358.
  body_->SetAngularVelocity(std::remainder(goal.angle - previous_.angle, 2 * kPi) / seconds);
}

void RigidBody::MoveNode(float blend) {
  if (settings_.type != BodyType::Dynamic) return;
  const Node& space = world_->node();
  const Pose now = BodyPose();
  // A blend of 0.25 between 2 and 3 metres shows 2.25, so motion stays smooth when frames and
  // steps do not coincide.
  node().SetPosition(
      space.LocalToWorld(Lerp(previous_.position, now.position, blend) * world_->unitsPerMeter_));
  node().SetAngle(space.Angle() + Degrees(Lerp(previous_.angle, now.angle, blend)));
}

}  // namespace tessory
