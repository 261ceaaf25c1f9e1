#pragma once

#include "engine/core/node.h"

namespace tessory {

class RigidBody;

// The wheel's pointer: a hinged body that each pin kicks aside, and a spring brings back to a stop.
class SpinWheelArrow final : public Component {
 public:
  SpinWheelArrow(RigidBody& body, RigidBody& pins);

  void Awake() override;
  void Update() override;

  // Hangs it straight, and simulates it from where the wheel now stands.
  void ResetEulerAngle();
  // Until the next reset it costs nothing and makes no sound.
  void Sleep();

 private:
  void OnPinTouched();

  Handle<RigidBody> rig_;
  Handle<RigidBody> pins_;
};

}  // namespace tessory
