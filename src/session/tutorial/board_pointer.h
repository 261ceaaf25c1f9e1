#pragma once

#include "engine/core/per_run.h"
#include "engine/gfx/image.h"
#include "engine/tween/tween.h"
#include "foundation/core/g_pool_manager.h"

namespace tessory {

// Base of the tutorial's pooled pointers. Of each kind, the one that came out last is the one on
// the board.
template <class T>
class BoardPointer : public Component {
 public:
  explicit BoardPointer(Image& sprite) : sp_(sprite) {}

  // Null while there is none.
  static T* Find() { return static_cast<T*>(Current().Get()); }

  void OnEnable() override { Current() = this; }
  void OnDisable() override {
    Forget();
    KillAllTweens(sp_);
    KillTweens(node());
    sp_->SetAlpha(0);
  }

 protected:
  static constexpr float kFadeTime = 0.1f;

  // In place of any fade that is running.
  Tween FadeTo(float alpha, float seconds = kFadeTime) {
    KillTweens(sp_);
    return Fade(sp_, alpha, seconds);
  }
  // Fades out and goes back to the pool. Nothing can call it back meanwhile.
  void Dismiss() {
    Forget();
    FadeTo(0).OnComplete([this] { GPoolManager::I().Despawn(&node()); });
  }

  Handle<Image> sp_;

 private:
  struct OnBoard {
    Handle<Component> pointer;
  };

  static Handle<Component>& Current() { return PerRun<OnBoard>().pointer; }
  void Forget() {
    if (Current().Get() == this) Current() = nullptr;
  }
};

}  // namespace tessory
