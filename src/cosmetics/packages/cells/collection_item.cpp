/*
 * Shows a collection as for sale, owned or still to come, and handles buying and choosing it. A
 * purchase is paid for and stored at once, while the cell itself is redrawn only when the coins
 * have landed. Shields are up from payment until that redraw.
 */
#include "cosmetics/packages/cells/collection_item.h"

#include "cosmetics/packages/packages.h"
#include "cosmetics/packages/page_view_block_mgr.h"
#include "cosmetics/packages/page_view_collection_mgr.h"
#include "cosmetics/packages/payment.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_manager.h"
#include "services/analytics/game_event_log.h"

namespace tessory {

void CollectionItem::SetUpUi(const PackageData& skinData) {
  const bool isComing = skinData.packageBlockTypes[mId] == PackageBlockType::ComingSoon;
  const bool locked = skinData.IsForSale(mId) && !skinData.IsUnlocked2(mId);
  view_.mIcon->SetSprite(skinData.sprite[mId]);
  view_.mName->SetText(skinData.titles[mId]);
  view_.mTxtTip->SetText(skinData.tips[mId]);
  view_.mTxtComingSoon->SetActive(isComing);
  view_.mTag->SetActive(locked);
  ShowPrice(skinData.prices[mId]);
  ShowPurchase(locked);
  // A collection still to come is not locked, so it has to be ruled out separately or it could be
  // chosen.
  ShowChoice(skinData, !locked && !isComing);
}

void CollectionItem::InitListeners() {
  view_.mButton->OnClick("CollectionItem.OnPageItemButtonClick",
                         [this] { OnPageItemButtonClick(); });
  view_.mToggle->OnChange("CollectionItem.OnPageItemToggleClick",
                          [this](bool isOn) { OnPageItemToggleClick(isOn); });
}

void CollectionItem::OnPageItemToggleClick(bool isOn) {
  // Being switched off also arrives here, but only the newly chosen cell has something to store.
  if (!isOn) return;
  AudioManager::PlayEffect("button");
  PageViewCollectionMgr& tab = PageViewCollectionMgr::I();
  Choose(tab.CurrentPackage());
  tab.UpdateCollection();
  // Block texts depend on the collection in use, so they are redrawn after the choice is stored.
  PageViewBlockMgr::I().UpdateAllTextBlockValue();
}

void CollectionItem::OnPageItemButtonClick() {
  PageViewCollectionMgr& tab = PageViewCollectionMgr::I();
  PackageData& skin = tab.CurrentPackage();
  const int price = skin.prices[mId];
  if (!CheckCoins(price)) return;

  // The button stays until the coins have landed, and must not charge again meanwhile.
  Packages::I().SetShields(true);
  PayForItem(tab.Type(), price);
  // Stored before the coins fly, so ownership does not wait for the animation.
  Acquire(skin);
  tab.UpdateCollection();
  GameEventLog::TrackBuyCollection();
  Packages::I().UseCoin(*view_.mPrice, [this] { Celebrate(); });
  AudioManager::PlayEffect("button");
  Packages::I().UpdateCoin();
}

void CollectionItem::Celebrate() {
  PageViewBlockMgr::I().SpawnParticle(node(), node(), 0);
  AudioManager::PlayEffect("Matching5");
  // The redraw takes the purchase button away, which is why the shields come down only after it.
  SetUpUi(PageViewCollectionMgr::I().CurrentPackage());
  Packages::I().SetShields(false);
}

}  // namespace tessory
