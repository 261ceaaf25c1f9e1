/*
 * Carries an unlock from the button press through payment to the opened slot. The coin route is a
 * chain: UnlockWithCoins raises the shields and draws a number, CommitOnItsPage turns to the
 * slot's page, Commit pays and saves, FlyKey sends the key, and OpenSlot reveals the number, moves
 * the view on and lowers the shields. The video route is shorter: CountVideo saves the count and,
 * once the slot is open, updates it with no flight. Saving comes before the animation, so the
 * steps after Commit show a result already stored.
 */
#include "board/board.h"
#include "cosmetics/packages/cells/block_item.h"
#include "cosmetics/packages/package_constant.h"
#include "cosmetics/packages/packages.h"
#include "cosmetics/packages/page_view_block_mgr.h"
#include "cosmetics/packages/payment.h"
#include "cosmetics/packages/tabs/block_tab_view.h"
#include "cosmetics/packages/tabs/ui_key.h"
#include "engine/math/random.h"
#include "engine/ui/paged_list.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "screens/ad_offers.h"
#include "services/analytics/game_event_log.h"
#include "session/game_manager.h"

// The unlock of one number, from the press of the button to the open slot.
namespace tessory {
namespace {

using PackageConstant::ITEM_PER_PAGE;

// By the slot's place on its page.
constexpr std::array<float, ITEM_PER_PAGE> kKeyFlightTimes{0.65f, 0.6f, 0.6f, 0.85f, 0.7f, 0.7f};
constexpr float kPageTurnTime = 1;
constexpr float kPageTurnDelay = 0.5f;
constexpr float kParticleDelay = 0.85f;
constexpr float kRestTime = 0.5f;
constexpr float kRestTimeWithPageTurn = 1;
constexpr float kNextPackageDelay = 0.6f;
constexpr float kNextPackageFadeTime = 0.3f;

int PageOf(int slot) { return slot / ITEM_PER_PAGE; }

}  // namespace

BlockItem& PageViewBlockMgr::Slot(int slot) const {
  return static_cast<BlockItem&>(*FindCell(slot));
}

void PageViewBlockMgr::OnButtonUnlockCliked() {
  // A press is dropped while the pages move or a key is flying, so that one unlock does not start
  // inside another.
  if (IsMoving() || UIKey::IsPlaying()) return;
  if (PackageToUnlock() != packagesData.currentIndex) UpdateAllItemToSkinIdx(PackageToUnlock());
  HideHand();
  view_->buttonUnlockNewBlock.canvas->overrideSorting = false;

  const PackageData& skin = CurrentPackage();
  if (skin.IsUnlockedAll()) return Packages::I().DisableShield();
  // Slots open in order, so the count of open ones is also the index of the next: with 4 open,
  // slot 4 is next.
  const int slot = skin.UnlockedCount();
  const PackageBlockType kind = skin.packageBlockTypes[slot];
  if (kind == PackageBlockType::Coin) UnlockWithCoins(slot);
  if (kind == PackageBlockType::Video) UnlockWithVideo(slot);
}

void PageViewBlockMgr::UnlockWithCoins(int slot) {
  const int price = PriceOf(CurrentPackage());
  if (!unlockFree && !CheckCoins(price)) return;

  Packages::I().SetShields(true);
  const int highestNumber = GameData::GetHighestNumberByMode(Mode::Classic);
  const int number = CurrentPackage().DrawLockedItem(highestNumber, Rng());
  if (!unlockFree) {
    GameEventLog::TrackBuyBlockInSkin();
    GameData::IncreaseBlockUnlocked();
  }
  StartRoutine(CommitOnItsPage({slot, number, price}));
  AudioManager::PlayEffect("button");
  Packages::I().willUpdateBlocksData = true;
}

void PageViewBlockMgr::UnlockWithVideo(int slot) {
  OfferVideo(kPackagePlacement, [this, slot] { CountVideo(slot); });
}

void PageViewBlockMgr::CountVideo(int slot) {
  PackageData& skin = CurrentPackage();
  skin.AddVideoCount(slot);
  skin.SaveUnlockedItems();
  // One video may not be enough: the count is saved above in any case, and the rest waits until
  // the slot is open.
  if (!skin.IsUnlocked(slot)) return;
  skin.ToggleUseItem(slot, true);
  skin.SaveUsingItems();
  Packages::I().willUpdateBlocksData = true;
  UpdateItemByIdx(slot);
  if (slot == 0) {
    SetCurrentSkin(packagesData.currentIndex);
    UpdateSkinChoosing();
  }
  if (!skin.IsUnlockedAll()) return;
  packagesData.UpdateCurrentSkin();
  UpdateAllItemToSkinIdx(packagesData.currentIndex);
}

// Nothing is paid or unlocked until the slot's page is on show. If it still is not after the turn,
// the purchase is dropped and the shields that UnlockWithCoins raised come down.
Routine PageViewBlockMgr::CommitOnItsPage(Purchase purchase) {
  const int page = PageOf(purchase.slot);
  if (!List().IsPageShown(page)) {
    OnDotClicked(page);
    co_await RealSeconds(kPageTurnTime);
  }
  if (List().IsPageShown(page)) {
    Commit(purchase);
  } else {
    Packages::I().SetShields(false);
  }
}

void PageViewBlockMgr::Commit(const Purchase& purchase) {
  PackageData& skin = CurrentPackage();
  // Clears the flag while reading it, so one free grant opens one number; isFree remembers it for
  // the steps below.
  const bool isFree = std::exchange(unlockFree, false);
  if (isFree) {
    // The number opened, the key spent and the game that no longer keeps it reach the disk
    // together.
    GameManager::I().SaveGameAtFrameEnd();
    AddUsedKeyUnlockFree(skin.itemName);
    Board::I().SpendKey();
  } else {
    PayForItem(Type(), purchase.price);
  }
  skin.Unlock(purchase.number);
  skin.SaveUnlockedItems();
  skin.ToggleUseItem(purchase.slot, true);
  skin.SaveUsingItems();
  // A package's first number makes it the chosen one, even if the app closes in mid-flight.
  if (purchase.slot == 0) SetCurrentSkin(packagesData.currentIndex);

  Packages::I().UpdateCoin();
  // The slot is copied into the callback because the purchase is only a reference here and may be
  // gone by the time the callback runs.
  Packages::I().UseCoin(
      view_->buttonUnlockNewBlock.TxtPrice(),
      [this, slot = purchase.slot] { StartRoutine(FlyKey(slot)); }, isFree);
}

Routine PageViewBlockMgr::FlyKey(int slot) {
  // The flight aims at the lock's position in the list, so if another page is now nearest, the
  // slot's page is brought back first.
  if (PageOf(slot) != List().NearestPage()) {
    OnDotClicked(PageOf(slot));
    co_await RealSeconds(kPageTurnTime);
  }
  UIKey& key = pool_->Spawn();
  key.node().SetParentKeepingLocal(Packages::I().node());
  key.animationDuration = kKeyFlightTimes[slot % ITEM_PER_PAGE];
  key.PlayAnimation({view_->rtKey->Position(), view_->rtMiddlePoint->Position(),
                     Slot(slot).View().mLockIcon->node().Position()},
                    [this, slot] { StartRoutine(OpenSlot(slot)); });
}

Routine PageViewBlockMgr::OpenSlot(int slot) {
  BlockItem& cell = Slot(slot);
  cell.ShowNumber(CurrentPackage());
  SpawnParticle(List().Content(), cell.View().mIcon->node(), kParticleDelay);
  co_await cell.PlayAnimationUnlock();

  // When the package is now complete, the button is left to UpdateUI, which may first have to move
  // to another package.
  if (!CurrentPackage().IsUnlockedAll()) UpdateUnlockButton();
  cell.SetUpUi(CurrentPackage());
  const bool moved = UpdateUI(slot);
  co_await RealSeconds(moved ? kRestTimeWithPageTurn : kRestTime);
  Packages::I().SetShields(false);
}

// Returns true when the view moves to another page or package, which makes OpenSlot rest 1 s
// instead of 0.5 s before it lowers the shields.
bool PageViewBlockMgr::UpdateUI(int slot) {
  const int nextPage = PageOf(slot + 1);
  const bool turnsPage = nextPage != List().NearestPage();
  if (turnsPage) DelayedCall(*this, kPageTurnDelay, [this, nextPage] { OnDotClicked(nextPage); });

  if (PackageToUnlock() != packagesData.currentIndex) {
    FadeToNextPackage();
    return true;
  }
  if (CurrentPackage().IsUnlockedAll()) UpdateUnlockButton();
  if (slot == 0) UpdateSkinChoosing();
  return turnsPage;
}

// The new package is swapped in while the list is fully faded, 0.6 + 0.3 = 0.9 s after the start,
// so the change itself is not seen.
void PageViewBlockMgr::FadeToNextPackage() {
  Sequence(*this)
      .AppendInterval(kNextPackageDelay)
      .Append(Fade(view_->canvasGroupScrollView, 0, kNextPackageFadeTime))
      .AppendCallback([this] { UpdateAllItemToSkinIdx(PackageToUnlock()); })
      .Append(Fade(view_->canvasGroupScrollView, 1, kNextPackageFadeTime))
      .AppendCallback([this] { UpdateUnlockButton(); });
}

}  // namespace tessory
