/*
 * Pushes the pointer back with a steady torque each frame, and kicks it the other way with a click
 * whenever a pin touches it.
 */
#include "rewards/wheel/spin_wheel_arrow.h"

#include "engine/physics/rigid_body.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/util/utilities.h"
#include "services/ads/ads_manager.h"

namespace tessory {
namespace {

constexpr float kSpringTorque = -10;
constexpr float kKickTorque = 400;

}  // namespace

SpinWheelArrow::SpinWheelArrow(RigidBody& body, RigidBody& pins) : rig_(body), pins_(pins) {}

void SpinWheelArrow::Awake() {
  rig_->touched.Connect(*this, [this](RigidBody&) { OnPinTouched(); });
  Sleep();
}

void SpinWheelArrow::Update() { rig_->AddTorque(kSpringTorque); }

void SpinWheelArrow::ResetEulerAngle() {
  Sleep();
  // The angle is set between Sleep and enabling the bodies, so the physics never sees the jump.
  node().SetAngle(0);
  pins_->SetEnabled(true);
  rig_->SetEnabled(true);
}

void SpinWheelArrow::Sleep() {
  pins_->SetEnabled(false);
  rig_->SetEnabled(false);
}

void SpinWheelArrow::OnPinTouched() {
  AudioManager::PlayEffect("Put");
  // The vibration is skipped while ads hold the audio paused.
  if (!AdsManager::I().IsAudioPaused()) Utilities::VibrateWeak();
  rig_->AddTorque(kKickTorque);
}

}  // namespace tessory
