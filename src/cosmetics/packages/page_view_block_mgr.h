#pragma once

#include <memory>

#include "cosmetics/packages/page_view_mgr.h"

namespace tessory {

class BlockItem;
class KeyPooling;
class ParticlePooling;
struct BlockTabView;

// The block-skin tab. Its button unlocks one number of a package at a time, for coins or for a key
// from the board; slot k of its pages shows the k-th number unlocked.
class PageViewBlockMgr final : public SceneSingleton<PageViewBlockMgr, PageViewMgr> {
 public:
  PageViewBlockMgr(TabView tab, BlockTabView view);
  ~PageViewBlockMgr() override;

  // ---- Stored values.

  // The package that the board wears; -1 for none.
  static int GetCurrentSkin();
  static void SetCurrentSkin(int skin);
  // How many free keys went into that package, or into "ALL".
  static int GetUsedKeyUnlockFree(std::string_view skinName);
  static void AddUsedKeyUnlockFree(std::string skinName);
  static void ClearKeyUnlockFree();

  bool IsUnlockedAllItem() const { return packagesData.IsUnlockedAllItem(); }
  int PriceOf(const PackageData& package) const override;

  // ---- For the screen and the other tabs.

  // Shows that package from its first page. An index that names none changes nothing.
  void UpdateAllItemToSkinIdx(int skinIdx);
  void UpdateAllTextBlockValue();
  void SetActiveUIForUnlockFree(bool isActive);
  void ShowHand();
  void HideHand();
  void SetContentWidth(float width);
  void PlayAnimationLightBlocks();
  void StopAnimationLightBlocks();
  // The glitter of an unlock, under `parent` and over `target`.
  void SpawnParticle(Node& parent, const Node& target, float startDelay);

  // The next unlock is paid by a key from the board.
  bool unlockFree = false;

 private:
  // One unlock: the slot it fills, the value index drawn for it, and what it costs.
  struct Purchase {
    int slot, number, price;
  };

  void InitUI() override;
  BasePageItem& AddCell(Node& page, int place) override;
  void BindControls();
  void OnToggleGroupChanged();
  void SetUIActiveToggle();
  void UpdateSkinChoosing();
  void SetDefaultBlock(const PackageData& skinData);
  // The price that a press would charge, or why it would do nothing.
  void UpdateUnlockButton();
  // The package that the unlock button works on: the one shown, or the next to be started.
  int PackageToUnlock() const;

  void OnButtonUnlockCliked();
  void UnlockWithCoins(int slot);
  void UnlockWithVideo(int slot);
  void CountVideo(int slot);
  Routine CommitOnItsPage(Purchase purchase);
  void Commit(const Purchase& purchase);
  Routine FlyKey(int slot);
  Routine OpenSlot(int slot);
  // Moves the pages on after an unlock, and says whether they move.
  bool UpdateUI(int slot);
  void FadeToNextPackage();
  BlockItem& Slot(int slot) const;

  std::unique_ptr<BlockTabView> view_;
  std::unique_ptr<KeyPooling> pool_;
  std::unique_ptr<ParticlePooling> poolParticleUnlockItem_;
};

}  // namespace tessory
