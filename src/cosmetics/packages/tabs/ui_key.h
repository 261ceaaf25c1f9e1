#pragma once

#include <array>

#include "foundation/core/polling_pool.h"

namespace tessory {

class Image;
class ParticleSystem;

// The key that flies from the unlock button to the lock of a slot.
class UIKey final : public Component {
 public:
  UIKey(Image& img, Image& imgLight, ParticleSystem& trail);

  // Start, middle and end, in the world. The callback runs on arrival.
  void PlayAnimation(const std::array<Vec2, 3>& path, Action callback);
  // Whether any key is in the air.
  static bool IsPlaying();

  float animationDuration = 0.75f;

 private:
  Routine Vanish(Action callback);

  Handle<Image> img_;
  Handle<Image> imgLight_;
  Handle<ParticleSystem> particle_;
};

class KeyPooling final : public PollingPool<UIKey> {
 public:
  KeyPooling();

 private:
  bool IsActive(const UIKey&) const override { return UIKey::IsPlaying(); }
};

}  // namespace tessory
