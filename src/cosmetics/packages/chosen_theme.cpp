/*
 * Builds a fresh themes table, overlays the stored choice and returns two of its pictures; with
 * nothing stored, the default first theme answers.
 */
#include "cosmetics/packages/chosen_theme.h"

#include "cosmetics/packages/data/packages_data.h"

namespace tessory {

std::array<Sprite, 2> ChosenThemeSprites() {
  PackagesData themes = PackagesThemesData();
  PackageData& theme = themes.GetPackageData();
  theme.LoadUsingItems();
  const int chosen = theme.GetUsingItem();
  return {theme.sprite.at(chosen), theme.spriteBlocksBackground.at(chosen)};
}

}  // namespace tessory
