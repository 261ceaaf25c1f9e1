/*
 * Fits the game to the shape of the screen: one component scales the world and lowers the camera
 * by the same ratio, the other insets a panel to the safe area. Both read the screen once, as they
 * start.
 */
#include "foundation/ui/screen_scale.h"

#include "engine/core/camera.h"
#include "platform/system.h"

namespace tessory {
namespace {

constexpr float kDesignAspect = 9 / 16.f;
constexpr float kCameraHeight = 0.55f;
constexpr float kTabletPixels = 800;
constexpr float kTabletInches = 6.5f;

}  // namespace

float ScreenScale::RatioScale() {
  const Vec2 screen = MainCamera().ScreenPixels();
  // A screen of 1080 by 2400 has an aspect of 0.45, and 0.45 / 0.5625 gives 0.8. Wider screens
  // stop at 1.
  return std::fmin(1, screen.x / screen.y / kDesignAspect);
}

bool ScreenScale::IsTablet() {
  const Vec2 screen = MainCamera().ScreenPixels();
  // Pixels alone would let a dense phone pass, so the diagonal in inches must be large enough too.
  return std::fmax(screen.x, screen.y) >= kTabletPixels &&
         Length(screen) / Device().system.Dpi() >= kTabletInches;
}

void ScreenScale::Awake() {
  node().SetLocalScale(RatioScale());
  MainCamera().SetPosition({MainCamera().Position().x, RatioScale() * kCameraHeight});
}

void SafeAreaPanel::Start() {
  const Vec2 screen = MainCamera().ScreenPixels();
  const platform::PixelRect safe =
      Device().system.SafeArea({static_cast<int>(screen.x), static_cast<int>(screen.y)});
  const Vec2 corner{safe.x, safe.y}, size{safe.width, safe.height};
  // Anchors are fractions of the screen. When the safe area is the whole screen, the node keeps
  // the anchors it has.
  if (size != screen) node().SetAnchors(corner / screen, (corner + size) / screen);
}

}  // namespace tessory
