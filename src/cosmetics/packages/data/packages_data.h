#pragma once

#include <vector>

#include "cosmetics/packages/data/package_data.h"

namespace tessory {

// The packages of one tab, in order.
struct PackagesData {
  PackageData& GetPackageData() { return packageDatas[currentIndex]; }
  const PackageData& GetPackageData() const { return packageDatas[currentIndex]; }
  // Null outside the list.
  PackageData* GetPackageData(int idx);
  PackageData& GetLastPackageData() { return packageDatas.back(); }
  int Count() const { return static_cast<int>(packageDatas.size()); }

  // How many packages have been started.
  int GetNumOfUnlocked() const;
  bool IsUnlockedAllItem() const { return GetRemainingItemToUnlock() == 0; }
  int GetRemainingItemToUnlock() const;
  void LogRemainingItemNotUnlockedYet() const;

  // Moves to the first package that is not complete, or else to the last.
  void UpdateCurrentSkin();
  // Reads the stored lists, and stores the defaults of those that are missing.
  void LoadPackageData();

  std::vector<PackageData> packageDatas;
  int currentIndex = 0;
  // As with block skins. Otherwise the player picks one item.
  bool usesEveryUnlockedItem = false;
};

// The four data sets, as data/packages.json ships them.
PackagesData PackagesThemesData();
PackagesData PackagesBlocksData();
PackagesData PackagesCollectionData();
PackagesData PackagesEffectsData();

// Which tabs the player has opened.
namespace PackagePrefsData {
void SetClickedTab(int value);
bool IsClickedTab(int value);
}  // namespace PackagePrefsData

}  // namespace tessory
