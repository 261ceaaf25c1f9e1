/*
 * Answers how the block at an index looks. The mode selects a base look; while the Classic one is
 * in force with packages on, lookups go instead to a copy of it with the chosen package laid over.
 * That copy is not refreshed by lookups, so it has to be rebuilt whenever the package or its items
 * in use change.
 */
#include "cosmetics/looks/skin_manager.h"

#include "cosmetics/packages/package_constant.h"
#include "cosmetics/packages/page_view_block_mgr.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "foundation/table.h"
#include "foundation/util/utilities.h"

namespace tessory {
namespace {

bool IsUnlimited(int index) { return index == Constant::HIGHEST_NUMBER_CAN_REACH_IN_ENDLESS - 1; }

bool IsOverlayInForce() {
  return PackageConstant::USE_PACKAGES && GameData::GetCurrentSkin() == SkinManager::kClassicSkin;
}

template <class T>
T Cyclic(const std::vector<T>& list, int index) {
  // A negative index counts as 0, and index 12 in a list of 10 gives element 2. The list must not
  // be empty.
  return list[std::max(index, 0) % list.size()];
}

}  // namespace

SkinManager::SkinManager() {
  const TableEntry table = TableEntry::Load("skins.json");
  overlaid_ = Skin::Read(table["classic"]);
  // No mode asks for the first.
  skins_ = {overlaid_, overlaid_, Skin::Read(table["endless"])};
}

void SkinManager::Awake() {
  OverridableBehaviour::Awake();
  InitSkin();
}

void SkinManager::SetSkin(int skinIndex) {
  const bool known = skinIndex >= 0 && skinIndex < std::ssize(skins_);
  // This points into skins_, so that list must not be resized once a skin is set.
  currentSkin_ = &skins_[known ? skinIndex : kEndlessSkin];
  if (known && IsOverlayInForce()) UpdateBlockColorDatas();
}

void SkinManager::InitSkin() { SetSkin(GameData::GetCurrentSkin()); }

void SkinManager::UpdateBlockColorDatas() {
  // Starting again from the base look takes away the looks of items that are no longer in use.
  overlaid_ = skins_[kClassicSkin];
  const PackageData* package =
      PageViewBlockMgr::I().packagesData.GetPackageData(PageViewBlockMgr::GetCurrentSkin());
  if (!package) return;

  // The two lists may differ in length; what either has beyond the other is left alone.
  const int count = std::min(std::ssize(package->sprite), std::ssize(overlaid_.sprites));
  for (int index = 0; index < count; ++index) {
    if (!package->IsUsingItem2(index)) continue;
    overlaid_.sprites[index] = package->sprite[index];
    overlaid_.colors[index] = package->colorData[index];
    overlaid_.blockColors[index] = package->particleColorsData[index];
    overlaid_.hintSquare[index] = package->isHintSquare;
  }
}

const Skin& SkinManager::CurrentSkin() {
  // Lets a lookup work even before Awake has run.
  if (!currentSkin_) InitSkin();
  return *currentSkin_;
}

const Skin& SkinManager::Source() {
  // Comes first even when the overlay is returned, because the first call also fills the overlay.
  const Skin& current = CurrentSkin();
  return IsOverlayInForce() ? overlaid_ : current;
}

Sprite SkinManager::GetBlockSprite(int index) {
  // Without a sprite of its own the top value falls back to the cycle, though its colours do not.
  if (IsUnlimited(index) && CurrentSkin().sprUnlimit) return CurrentSkin().sprUnlimit;
  return Cyclic(Source().sprites, index);
}

Color SkinManager::GetTextColor(int index) {
  return IsUnlimited(index) ? CurrentSkin().colorUnlimit : Cyclic(Source().colors, index);
}

Color SkinManager::GetTextGrayScaleColor(int index) {
  return MaroviLibs::Utilities::ConvertToGrayScale(Cyclic(Source().colors, index));
}

Color SkinManager::GetBlockColor(int index) {
  return IsUnlimited(index) ? CurrentSkin().colorBlockUnlimit : Cyclic(Source().blockColors, index);
}

bool SkinManager::IsHintSquare(int index) {
  return !IsUnlimited(index) && Cyclic(Source().hintSquare, index);
}

}  // namespace tessory
