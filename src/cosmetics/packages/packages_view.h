#pragma once

#include <array>

#include "cosmetics/packages/package_constant.h"
#include "engine/kit/kit.h"
#include "screens/game_state.h"

namespace tessory {

class PageViewMgr;
class PanelCoin;
class Toggle;

struct PackagesView {
  // Where the panel waits, above the screen.
  static constexpr float kHiddenY = 1300;

  ScreenFrame frame;
  Handle<Image> imgOverlay;
  Handle<PanelCoin> panelCoin;
  Handle<Graphic> panelShield;
  kit::PushButton buttonClose;
  Handle<CanvasGroup> buttonCloseGroup;
  std::array<Handle<Toggle>, PackageConstant::kTabCount> toggles;
  std::array<Handle<PageViewMgr>, PackageConstant::kTabCount> pages;
};

// With its four tabs.
PackagesView BuildPackagesView(Node& node);
// Moves a tab's handle to `x`. The selected one is larger.
void PlaceTab(Toggle& toggle, Text& title, float x, bool isSelected);

}  // namespace tessory
