#pragma once

#include "engine/gfx/sprite.h"
#include "foundation/core/singleton.h"

namespace tessory {

class Image;

// The theme's picture behind the board, and the kind of backdrop that the screens get with it.
class BackgroundManager final : public SceneSingleton<BackgroundManager> {
 public:
  explicit BackgroundManager(Image& background);

  // `idx` is the theme's.
  void SetBackground(Sprite sprite, Color bgColor, int idx);
  // The default theme is never darkened: the screens' shutters cover it.
  void PlayAnimationBackground(bool isDark);

  Image& Background() const { return *background_; }

 private:
  Handle<Image> background_;
};

}  // namespace tessory
