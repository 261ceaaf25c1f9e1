/*
 * Runs the block-skin tab: the package cards choose the skin, the pages show the numbers of one
 * package, and the button offers the next unlock. Two indices must be kept apart: the stored skin,
 * which may be -1, and packagesData.currentIndex, the package on show. A change of card goes
 * through OnToggleGroupChanged, which stores the skin first, then shows its package and refreshes
 * the button from both.
 */
#include "cosmetics/packages/page_view_block_mgr.h"

#include "cosmetics/packages/cells/block_item.h"
#include "cosmetics/packages/package_constant.h"
#include "cosmetics/packages/packages.h"
#include "cosmetics/packages/tabs/block_tab_view.h"
#include "cosmetics/packages/tabs/ui_key.h"
#include "engine/kit/sparkles.h"
#include "engine/ui/paged_list.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/particle_pooling.h"
#include "screens/widgets/ui_block.h"
#include "session/tutorial/hand_tutorial.h"

namespace tessory {

PageViewBlockMgr::PageViewBlockMgr(TabView tab, BlockTabView view)
    : SceneSingleton(PageType::BLOCKS, PackagesBlocksData(), PackageConstant::ITEM_PER_PAGE,
                     std::move(tab)),
      view_(std::make_unique<BlockTabView>(std::move(view))),
      pool_(std::make_unique<KeyPooling>()),
      poolParticleUnlockItem_(std::make_unique<ParticlePooling>(Template(
          "UnlockParticle", [](Node& node) { node.Add<ParticleSystem>(kit::StarBurst()); }))) {
  // The base constructor has loaded packagesData by now, so the cards can be built from it.
  AddPackageCards(*view_, packagesData);
}

PageViewBlockMgr::~PageViewBlockMgr() = default;

int PageViewBlockMgr::PriceOf(const PackageData& package) const {
  return package.GetCurrentPrice(GetUsedKeyUnlockFree(package.itemName));
}

void PageViewBlockMgr::InitUI() {
  BindControls();
  InitListView();
  const PackageData* chosen = packagesData.GetPackageData(GetCurrentSkin());
  // A stored skin that names no package, or one with nothing unlocked, is replaced by what the
  // cards show, which is -1 if none is on.
  if (!chosen || !chosen->AnyUnlockedItems()) OnToggleGroupChanged();
  UpdateSkinChoosing();

  const int started = packagesData.GetNumOfUnlocked();
  const PackageData* lastStarted = packagesData.GetPackageData(started - 1);
  // When the last started package is full, the next one is shown. With two started and index 1
  // full, that is index 2; if there are only two packages, the call changes nothing.
  if (lastStarted && lastStarted->IsUnlockedAll()) UpdateAllItemToSkinIdx(started);
  UpdateUnlockButton();
}

BasePageItem& PageViewBlockMgr::AddCell(Node& page, int place) {
  return AddPageItem<BlockItem>(BuildBlockCell(page, place));
}

void PageViewBlockMgr::BindControls() {
  for (const PackageCard& card : view_->cards) {
    card.toggle->SetGroup(View().toggleGroup);
    card.toggle->OnChange("PageViewBlockMgr.OnToggleGroupChanged",
                          [this](bool) { OnToggleGroupChanged(); });
    card.toggle->OnClick("PageViewBlockMgr.OnToggleClicked",
                         [] { AudioManager::PlayEffect("button"); });
  }
  view_->buttonUnlockNewBlock.button->OnClick("PageViewBlockMgr.OnButtonUnlockCliked",
                                              [this] { OnButtonUnlockCliked(); });
}

// The handler ignores which card changed and reads them all again. SetUIActiveToggle must come
// first, because the later steps read the skin that it stores.
void PageViewBlockMgr::OnToggleGroupChanged() {
  SetUIActiveToggle();
  Packages::I().willUpdateBlocksData = true;
  UpdateAllItemToSkinIdx(GetCurrentSkin());
  UpdateUnlockButton();
}

void PageViewBlockMgr::SetUIActiveToggle() {
  // The search runs from the last card down, so the highest one that is on wins, and -1 remains
  // when none is.
  int skin = packagesData.Count() - 1;
  while (skin >= 0 && !view_->cards[skin].toggle->IsOn()) --skin;
  SetCurrentSkin(skin);
  view_->panelToggleSkin->SetSprite(TrayOf(skin));
}

void PageViewBlockMgr::UpdateSkinChoosing() {
  // Read once before the loop, since SetOn below can run OnToggleGroupChanged, which stores the
  // skin anew.
  const int chosen = GetCurrentSkin();
  if (chosen < 0) View().toggleGroup->SetAllOff();
  for (int index = 0; index < packagesData.Count(); ++index) {
    const PackageCard& card = view_->cards[index];
    const bool isStarted = packagesData.packageDatas[index].AnyUnlockedItems();
    card.lock->SetActive(!isStarted);
    card.tickBox->SetActive(isStarted);
    card.toggle->SetInteractable(isStarted);
    if (isStarted && index == chosen) card.toggle->SetOn(true);
  }
}

void PageViewBlockMgr::UpdateAllItemToSkinIdx(int skinIdx) {
  if (!packagesData.GetPackageData(skinIdx)) return;
  packagesData.currentIndex = skinIdx;
  // The cells are refilled, not rebuilt, so they keep their ids and listeners.
  UpdateAllItem();
  GoToPage(0);
}

void PageViewBlockMgr::UpdateAllTextBlockValue() {
  UpdateAllItemToSkinIdx(GetCurrentSkin());
  // With no skin chosen the call above returns early, and this one still refreshes the package on
  // show.
  UpdateAllItem();
  UpdateUnlockButton();
}

void PageViewBlockMgr::SetDefaultBlock(const PackageData& skinData) {
  view_->uiBlock->SetText(skinData.sprite[kSampleBlock], "?", skinData.colorData[kSampleBlock]);
}

int PageViewBlockMgr::PackageToUnlock() const {
  const int shown = packagesData.currentIndex;
  const int next = shown + 1;
  // Moves on only from a full package to an untouched one. If package 0 is full and 1 has nothing
  // unlocked, the result is 1; if 1 is already started, it stays 0. The range check must precede
  // the lookup of the next package.
  const bool movesOn = packagesData.GetPackageData().IsUnlockedAll() &&
                       next < packagesData.Count() &&
                       !packagesData.packageDatas[next].AnyUnlockedItems();
  return movesOn ? next : shown;
}

void PageViewBlockMgr::UpdateUnlockButton() {
  const PackageData& package = packagesData.packageDatas[PackageToUnlock()];
  const ButtonUnlockBlock& button = view_->buttonUnlockNewBlock;
  SetDefaultBlock(package);
  if (package.IsUnlockedAll()) {
    button.SetTextTitle("Unlocked All");
    return button.SetActiveButtonUnlockBlock(false);
  }
  button.SetTextPrice(PriceOf(package));
  // Once some package is started, a skin must be chosen before the button works. Only the very
  // first unlock goes without one.
  button.SetActiveButtonUnlockBlock(GetCurrentSkin() >= 0 || packagesData.GetNumOfUnlocked() == 0);
}

void PageViewBlockMgr::SetActiveUIForUnlockFree(bool isActive) {
  view_->buttonUnlockNewBlock.canvas->overrideSorting = isActive;
  if (!isActive) return Packages::I().DisableShield();

  // The shield leaves the player no way out but this button, so it must have a number to unlock.
  Packages::I().EnableShield();
  for (int index = 0; index < packagesData.Count(); ++index) {
    const PackageData& package = packagesData.packageDatas[index];
    // Without notice, so that the skin is stored once, after the loop. If 0 is full and 1 is half
    // done, both are switched on in turn and the loop stops at 1.
    if (package.AnyUnlockedItems()) view_->cards[index].toggle->SetOnWithoutNotice(true);
    if (!package.IsUnlockedAll()) break;
  }
  OnToggleGroupChanged();
  // Comes last, because OnToggleGroupChanged ends in UpdateUnlockButton, which writes to the same
  // button.
  view_->buttonUnlockNewBlock.SetTextTitle("Open");
}

void PageViewBlockMgr::ShowHand() {
  view_->handTutorial->ShowHand(view_->handTutorial->node().Position());
}

void PageViewBlockMgr::HideHand() { view_->handTutorial->HideHand(); }

// Only ever widens the content; a smaller width is ignored.
void PageViewBlockMgr::SetContentWidth(float width) {
  if (List().Content().Size().x < width) List().SetContentLength(width);
}

void PageViewBlockMgr::PlayAnimationLightBlocks() {
  // Both tweens loop forever, so a second start must first kill the old pair. The scale is reset
  // to let the pulse run between 1 and 0.8 again.
  KillTweens(view_->rtLight);
  view_->rtLight->SetLocalScale(1);
  RotateBy(view_->rtLight, -60, 8).Loops(kForever, Loop::Incremental);
  Scale(view_->rtLight, 0.8f, 0.7f).Loops(kForever, Loop::Yoyo);
  view_->sparkles->SetActive(true);
}

void PageViewBlockMgr::StopAnimationLightBlocks() {
  KillTweens(view_->rtLight);
  view_->sparkles->SetActive(false);
}

void PageViewBlockMgr::SpawnParticle(Node& parent, const Node& target, float startDelay) {
  ParticleSystem& particle = poolParticleUnlockItem_->Get();
  particle.node().SetParentKeepingLocal(parent);
  // The position is set after the change of parent, which keeps local values and would otherwise
  // move the particle away from the target.
  particle.node().SetPosition(target.Position());
  particle.settings.startDelay = startDelay;
  particle.Play();
}

}  // namespace tessory
