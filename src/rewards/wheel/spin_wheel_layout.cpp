// The wheel's pictures, and the bodies of its pins and its pointer.
#include "art/ui.h"
#include "art/wheel.h"
#include "engine/kit/kit.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "rewards/wheel/prize.h"
#include "rewards/wheel/spin_wheel.h"
#include "rewards/wheel/spin_wheel_arrow.h"

namespace tessory {
namespace {

// The wheel's angles all derive from this step of 45 degrees, which is exact in a float, so the
// loops below that add it up reach 360 without drift and run eight times.
constexpr float anglePerItem = SpinWheelDatas::anglePerItem;
constexpr float kUnitsPerMeter = 100;
constexpr float kFaceDiameter = 420;
constexpr float kPinCircle = 192;
constexpr float kPinRadius = 8;
constexpr float kLightCircle = 223;
constexpr int kLightCount = 16;
constexpr float kHingeY = 246;
constexpr float kPointerLength = 66;
// Well past the angle at which a pin slips under the tip, so that it can never jam.
constexpr float kPointerSwing = 52;

// Turns a clockwise angle from the top into an offset from the wheel's centre. An angle of 0
// becomes a heading of 90, straight up, and 22.5 becomes 67.5, up and to the right.
Vec2 ClockwiseFromTop(float degrees, float radius) { return Heading(90 - degrees) * radius; }

// Turns a face about the wheel's centre and puts the icon and amount straight above it, so the
// same two offsets serve for each segment.
Prize& AddPrize(Node& wheel, float degrees) {
  Node& face = wheel.AddChild("Prize").SetLocalAngle(-degrees);
  Image& icon = kit::AddIcon(face, {}, {0, 113}, 64);
  Text& amount = kit::AddText(face, "", kit::Outlined(34), {{0, 167}, {108, 44}});
  return face.Add<Prize>(icon, amount);
}

Image& AddHighlight(Node& wheel) {
  Image& slice = kit::AddIcon(wheel, art::ui::circle, {0, 0}, kFaceDiameter + 20);
  slice.fillMethod = FillMethod::Radial360;
  slice.fillOrigin = FillOrigin::Top;
  // 45 of 360 degrees fills an eighth of the disc, the size of one segment.
  slice.fillAmount = anglePerItem / 360;
  slice.additive = true;
  slice.SetColor(Color::Hex(0xFFF0A0, 0));
  return slice;
}

// A pin stands between each two segments.
RigidBody& DrawSteelPoints(Node& wheel) {
  BodySettings pins{.type = BodyType::Kinematic};
  // Starts half a segment on, at 22.5 degrees, and ends at 337.5. Picture and collider share one
  // position, so the pointer hits what the player sees.
  for (float degrees = anglePerItem / 2; degrees < 360; degrees += anglePerItem) {
    const Vec2 at = ClockwiseFromTop(degrees, kPinCircle);
    kit::AddImage(wheel, art::wheel::pin, {at});
    pins.colliders.push_back(Collider::Circle(at, kPinRadius));
  }
  return wheel.Add<RigidBody>(std::move(pins));
}

// Even bulbs go into the first group and odd ones into the second, so that neighbours can be lit
// in turn. The half step puts the bulbs at 11.25, 33.75 and so on, and leaves the very top free
// for the pointer.
void AddLights(Node& root, WheelParts& parts) {
  for (Handle<CanvasGroup>& group : parts.lightGroups) group = kit::AddGroup(root, "Lights");
  for (int i = 0; i < kLightCount; ++i) {
    const Vec2 at =
        ClockwiseFromTop((static_cast<float>(i) + 0.5f) * 360 / kLightCount, kLightCircle);
    parts.lights.emplace_back(
        kit::AddImage(parts.lightGroups[i % 2]->node(), art::wheel::bulb, {at}));
  }
}

SpinWheelArrow& AddArrow(Node& root, RigidBody& pins) {
  Node& hinge = kit::AddBox(root, "Arrow", {{0, kHingeY}});
  kit::AddImage(hinge, art::wheel::pointer, {{0, -22}});
  // The tip hangs at 246 - 66 = 180, while a pin at the top spans 184 to 200, so a passing pin
  // catches the last few units of the blade.
  const Collider blade{.corners = {{-20, 0}, {0, -kPointerLength}, {20, 0}}};
  RigidBody& body = hinge.Add<RigidBody>(BodySettings{.mass = 1.2f,
                                                      .gravityScale = 0,
                                                      .angularDrag = 4,
                                                      .colliders = {blade},
                                                      .hinge = Hinge{0, kPointerSwing}});
  return hinge.Add<SpinWheelArrow>(body, pins);
}

}  // namespace

SpinWheel& BuildSpinWheel(Node& parent, Vec2 center) {
  Node& root = kit::AddBox(parent, "Wheel", {center});
  root.Add<PhysicsWorld>(kUnitsPerMeter);
  kit::AddImage(root, art::wheel::stand, {{0, -226}});

  Node& wheel = kit::AddImage(root, art::wheel::face).node();
  WheelParts parts{.spinTransform = wheel, .yellowPart = AddHighlight(wheel)};
  // Prize i stands i * 45 degrees clockwise from the top, which is the order of the table. One
  // index therefore names both the segment and its data.
  for (float degrees = 0; degrees < 360; degrees += anglePerItem) {
    parts.prizes.emplace_back(AddPrize(wheel, degrees));
  }
  RigidBody& pins = DrawSteelPoints(wheel);

  // The rim and hub are children of the root, not of the wheel, so they stand still while it
  // turns.
  kit::AddImage(root, art::wheel::rim);
  kit::AddImage(root, art::wheel::hub);
  AddLights(root, parts);
  parts.arrow = AddArrow(root, pins);
  return root.Add<SpinWheel>(std::move(parts));
}

}  // namespace tessory
