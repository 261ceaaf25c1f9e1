/*
 * Shows a theme's picture and camera colour, gives the panels the backdrop animation that goes
 * with it, and darkens or lightens the picture by tinting it.
 */
#include "cosmetics/looks/background_manager.h"

#include "cosmetics/packages/page_view_theme_mgr.h"
#include "engine/core/camera.h"
#include "engine/gfx/image.h"
#include "engine/tween/tween.h"
#include "foundation/dev/cheat_manager.h"
#include "screens/panel_background_state.h"

namespace tessory {
namespace {

constexpr Color kColorLight = kWhite;
constexpr Color kColorDark{0.6f, 0.6f, 0.6f, 1};
constexpr float kDarkenTime = 0.15f;
constexpr float kLightenTime = 0.1f;

}  // namespace

BackgroundManager::BackgroundManager(Image& background) : background_(background) {}

void BackgroundManager::SetBackground(Sprite sprite, Color bgColor, int idx) {
  // The screen colour test hides the picture and leaves the camera colour and the panels as they
  // were.
  if (CheatManager::Flags().isCheatingScreenColor) {
    background_->SetSprite({});
    background_->SetActive(false);
    return;
  }
  background_->SetSprite(sprite);
  MainCamera().background = bgColor;
  SceneRoot().ForEach<PanelBackgroundState>([idx](PanelBackgroundState& panel) {
    panel.SetUIByAnimationType(idx == 0 ? AnimationType::MOVE : AnimationType::FADE);
  });
}

void BackgroundManager::PlayAnimationBackground(bool isDark) {
  // A tint still under way would otherwise go on over the colour set next, such as the immediate
  // white of theme 0.
  KillTweens(background_);
  if (PageViewThemeMgr::I().UsingItem() == 0) return background_->SetColor(kColorLight);
  Tint(background_, isDark ? kColorDark : kColorLight, isDark ? kDarkenTime : kLightenTime);
}

}  // namespace tessory
