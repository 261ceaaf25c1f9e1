/*
 * Puts the theme in use on the background and the board's cells, at start and when the choice has
 * changed.
 */
#include "cosmetics/packages/page_view_theme_mgr.h"

#include "board/dynamic_grid.h"
#include "cosmetics/looks/background_manager.h"
#include "cosmetics/packages/cells/sequential_item.h"
#include "cosmetics/packages/package_constant.h"

namespace tessory {

PageViewThemeMgr::PageViewThemeMgr(TabView view)
    : SceneSingleton(PageType::THEMES, PackagesThemesData(),
                     PackageConstant::ITEM_PER_PAGE_IN_THEME, std::move(view)) {}

void PageViewThemeMgr::InitUI() {
  UpdateUIBackground();
  InitListView();
}

BasePageItem& PageViewThemeMgr::AddCell(Node& page, int place) {
  return AddPageItem<ThemeItem>(BuildThemeCell(page, place), *this);
}

void PageViewThemeMgr::UpdateUIBackground() {
  const PackageData& package = CurrentPackage();
  const int idx = UsingItem();
  // The item index picks from several lists side by side, so each needs an entry for every theme.
  BackgroundManager::I().SetBackground(package.sprite[idx], kBlack, idx);
  DynamicGrid::I().SetSpriteRenderersSprite(package.spriteBlocksBackground[idx],
                                            package.alphas[idx]);
}

void PageViewThemeMgr::CheckToUpdateTheme(int oldSelectedTheme) {
  // Expects the theme that was in use earlier; if it is still the same, nothing is redrawn.
  if (UsingItem() != oldSelectedTheme) UpdateUIBackground();
}

int PageViewThemeMgr::GoToPageHasSelectedItem() {
  // Slides only if that page is not already the nearest.
  OnDotClicked(UsingItem() / ItemsPerPage());
  return UsingItem();
}

}  // namespace tessory
