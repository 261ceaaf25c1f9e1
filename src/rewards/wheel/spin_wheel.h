#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "foundation/core/singleton.h"

namespace tessory {

class Prize;
class SpinWheelArrow;

struct WheelParts {
  Handle<Node> spinTransform;
  // Lights the winning segment.
  Handle<Image> yellowPart;
  // Clockwise round the rim, and in turn in the two groups.
  std::vector<Handle<Image>> lights;
  std::array<Handle<CanvasGroup>, 2> lightGroups;
  std::vector<Handle<Prize>> prizes;
  Handle<SpinWheelArrow> arrow;
};

// The wheel's motion and lights. It turns clockwise, and segment i is under the pointer at an angle
// of i times the segment's.
class SpinWheel final : public SceneSingleton<SpinWheel> {
 public:
  explicit SpinWheel(WheelParts parts) : parts_(std::move(parts)) {}

  // At rest and lit, as the screen first shows it.
  void ResetRotatetion();
  void StopAllRotateAnim();

  // Ends when the wheel is up to speed; it then turns on by itself.
  Routine IncreaseSpeed();
  // Ends when the turning has brought the segment near the pointer.
  Routine FindIndex(size_t index) const;
  // Runs out on the segment, and ends when it has flashed.
  Routine SpinTo(size_t itemNumber);

  size_t GetCurrentItemIndex() const;
  const WheelParts& parts() const { return parts_; }

 private:
  void PlayInfinityLoop();
  void PlayFlicker();
  void StopFlicker();
  void Chase(size_t count);
  Routine FlashWinner(size_t itemNumber);
  void SetLit(bool lit);
  void FadeLights(float alpha);

  WheelParts parts_;
  Tween flicker_;
};

// The whole wheel on its stand, about 500 across.
SpinWheel& BuildSpinWheel(Node& parent, Vec2 center);

}  // namespace tessory
