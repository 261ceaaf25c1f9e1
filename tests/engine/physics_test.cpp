#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

class PhysicsTest : public EngineTest {
 protected:
  static constexpr float kUnitsPerMeter = 100;

  PhysicsTest() { panel.Add<PhysicsWorld>(kUnitsPerMeter); }

  Node& panel = Root().AddChild("Panel");
};

TEST_F(PhysicsTest, AThrownBodyFliesAParabolaInItsWorldsOwnSpace) {
  Node& block = panel.AddChild("Block");
  RigidBody& body = block.Add<RigidBody>(BodySettings{.mass = 2});
  RunFrames(1);
  // For one step, so that it sets off at (1, 4.9) metres a second.
  body.AddForce(Vec2(1, 4.905f) * 2.f / StageClock::kFixedStep);
  MoveLocalX(panel, 5000, 1);

  RunSeconds(0.5f);
  EXPECT_NEAR(block.LocalPosition().y, 122, 8) << "the top of its flight";
  RunSeconds(0.5f);
  EXPECT_NEAR(block.LocalPosition().x, 100, 4);
  EXPECT_NEAR(block.LocalPosition().y, 0, 20);

  // Used again, it starts at rest from wherever it was put.
  block.SetActive(false);
  block.SetLocalPosition({-300, 0}).SetActive(true);
  RunSeconds(0.5f);
  EXPECT_NEAR(block.LocalPosition().x, -300, 1);
  EXPECT_NEAR(block.LocalPosition().y, -122, 15);
}

TEST_F(PhysicsTest, APinKicksAHingedBladeAsFarAsItsStopAndNoFurther) {
  Node& blade = panel.AddChild("Blade");
  RigidBody& hinged = blade.Add<RigidBody>(BodySettings{
      .colliders = {{.corners = {{-10, 0}, {0, -60}, {10, 0}}}}, .hinge = Hinge{0, 50}});
  Node& pin = panel.AddChild("Pin").SetLocalPosition({-100, -58});
  RigidBody& kicker = pin.Add<RigidBody>(
      BodySettings{.type = BodyType::Kinematic, .colliders = {Collider::Circle({0, 0}, 6)}});
  int touches = 0;
  hinged.touched.Connect(panel, [&](RigidBody& other) { touches += &other == &kicker; });
  const auto swing = [&] { return std::remainder(blade.Angle(), 360.f); };

  // As fast as the wheel's rim, which is further in a step than the blade is thick.
  MoveLocalX(pin, 100, 0.2f);
  float widest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    widest = std::max(widest, swing());
  }
  EXPECT_GE(touches, 1);
  EXPECT_NEAR(widest, 50, 4);
  EXPECT_NEAR(swing(), 0, 3) << "its weight has brought it back";
  EXPECT_LT(std::hypot(blade.LocalPosition().x, blade.LocalPosition().y), 1);
  EXPECT_EQ(pin.LocalPosition(), Vec2(100, -58)) << "nothing pushes a kinematic body";
}

}  // namespace
}  // namespace tessory
