#pragma once

#include "engine/gfx/image.h"
#include "engine/tween/tween.h"

namespace tessory {

// The way every panel comes and goes: it drops in with a bounce while what lies behind is dimmed,
// and winds up before it leaves. Each gives the panel's tween.
struct PanelSlide {
  static constexpr float kDimAlpha = 0.8f;

  Handle<Node> panel;
  // Empty to leave the dimming as it is.
  Handle<Image> dim = nullptr;
  float delay = 0;

  Tween In(float dimAlpha = kDimAlpha) const;
  Tween Out(float hiddenY) const;
  void Stop() const;
};

}  // namespace tessory
