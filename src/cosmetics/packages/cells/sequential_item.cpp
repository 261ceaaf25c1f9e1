/*
 * Runs the cells of tabs whose items unlock one after another, for coins or by watching videos. A
 * coin purchase is stored first and then celebrated under shields, whereas a video only adds to a
 * count until the item is unlocked. Both end by refreshing cells, so that the next item in line
 * gets its button. Themes and effects add their own tracking and what follows from a choice.
 */
#include "cosmetics/packages/cells/sequential_item.h"

#include <fmt/core.h>

#include "cosmetics/packages/packages.h"
#include "cosmetics/packages/page_view_effects_mgr.h"
#include "cosmetics/packages/page_view_theme_mgr.h"
#include "cosmetics/packages/payment.h"
#include "engine/gfx/image.h"
#include "engine/gfx/page_prefetch.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/in_game_notification.h"
#include "screens/ad_offers.h"
#include "services/analytics/game_event_log.h"

namespace tessory {
namespace {

constexpr float kLockFadeTime = 0.2f;
constexpr float kShieldTime = 0.3f;
constexpr float kPageTurnDelay = 0.8f;
constexpr float kShieldTimeWithPageTurn = 1.5f;

}  // namespace

SequentialItem::SequentialItem(CellView view, SequentialTab& tab)
    : BasePageItem(std::move(view)), tab_(tab) {}

void SequentialItem::SetUpUi(const PackageData& skinData) {
  const bool locked = skinData.IsForSale(mId) && !skinData.IsUnlocked2(mId);
  view_.mIcon->SetSprite(skinData.spriteIcons[mId]);
  view_.mPanelLock->SetSprite(skinData.spriteIconsBlur[mId]);
  view_.mPanelLock->SetActive(locked);
  if (skinData.packageBlockTypes[mId] == PackageBlockType::Video) {
    // Shows progress instead of coins: one video watched out of three reads "1/3".
    view_.mPrice->SetText(fmt::format("{}/{}", skinData.GetUnlockState(mId), skinData.prices[mId]));
  } else {
    ShowPrice(skinData.GetCurrentPriceByIdx(mId));
  }
  // Only the item right after the last unlocked one is offered: if that is 4, item 5 has the
  // button and item 6 just its lock.
  ShowPurchase(locked && mId == skinData.GetLastUnlockedItems() + 1);
  ShowChoice(skinData, !locked);
}

void SequentialItem::InitListeners() {
  view_.mButton->OnClick(Kind() + ".OnPageItemButtonClick", [this] { OnPageItemButtonClick(); });
  view_.mToggle->OnChange(Kind() + ".OnPageItemToggleClick",
                          [this](bool isOn) { OnPageItemToggleClick(isOn); });
}

void SequentialItem::OnPageItemToggleClick(bool isOn) {
  // The cell that loses the choice reports too, and has nothing to store.
  if (!isOn) return;
  AudioManager::PlayEffect("button");
  Choose(tab_->CurrentPackage());
}

void SequentialItem::OnPageItemButtonClick() {
  const PackageBlockType kind = tab_->CurrentPackage().packageBlockTypes[mId];
  if (kind == PackageBlockType::Coin) BuyWithCoins();
  if (kind == PackageBlockType::Video) OfferVideo(kPackagePlacement, [this] { CountVideo(); });
}

void SequentialItem::BuyWithCoins() {
  PackageData& skin = tab_->CurrentPackage();
  const int price = skin.GetCurrentPriceByIdx(mId);
  if (!CheckCoins(price)) return;

  // Raised before paying, so that a second tap cannot charge again while the coins fly.
  Packages::I().SetShields(true);
  PayForItem(tab_->Type(), price);
  Acquire(skin);
  TrackPurchase();
  Packages::I().UseCoin(*view_.mPrice, [this] { StartRoutine(Celebrate()); });
  AudioManager::PlayEffect("button");
}

void SequentialItem::CountVideo() {
  InGameNotification::ShowIfPendingAndLeadToGoals();
  PackageData& skin = tab_->CurrentPackage();
  skin.AddVideoCount(mId);
  // Saved after each video, so that partial progress is kept; the item is put to use only once the
  // count has unlocked it.
  skin.SaveUnlockedItems();
  if (skin.IsUnlocked2(mId)) Choose(skin);
  tab_->UpdateAllItem();
}

Routine SequentialItem::Celebrate() {
  // Not awaited, so the lock fades while the sound, the particles and the next cell's update go
  // on.
  StartRoutine(PlayAnimationUnlock());
  AudioManager::PlayEffect("Matching5");
  tab_->SpawmParticle(*this);
  tab_->UpdateItemByIdx(mId + 1);
  Packages::I().UpdateCoin();

  const int perPage = tab_->ItemsPerPage();
  // The last item of a page leads on to the next page. With 9 per page, item 8 leaves remainder 8
  // and opens page 1, counted from 0.
  if (mId % perPage == perPage - 1) {
    co_await RealSeconds(kPageTurnDelay);
    tab_->OnDotClicked(mId / perPage + 1);
    // Waits out the rest, so the shields stay for 1.5 seconds in all and cover the page turn.
    co_await RealSeconds(kShieldTimeWithPageTurn - kPageTurnDelay);
  } else {
    // Slightly longer than the lock's fade, so the cell has been redrawn before taps return.
    co_await RealSeconds(kShieldTime);
  }
  Packages::I().SetShields(false);
}

Routine SequentialItem::PlayAnimationUnlock() {
  Fade(view_.mPanelLock, 0, kLockFadeTime);
  co_await Fade(view_.mLockIcon, 0, kLockFadeTime);
  // SetUpUi switches the panel off but does not touch its opacity, so that is restored here.
  // Nothing is awaited in between, so the lock does not reappear.
  view_.mPanelLock->SetAlpha(1);
  view_.mLockIcon->SetAlpha(1);
  SetUpUi(tab_->CurrentPackage());
}

void ThemeItem::Update() {
  // Loads the large picture while the finger is still down, ahead of the choice or purchase that
  // may need it.
  if (View().mButton->IsHeld() || View().mToggle->IsHeld()) {
    PrefetchPageOf(PageViewThemeMgr::I().CurrentPackage().sprite.at(mId));
  }
}

void ThemeItem::TrackPurchase() const {
  GameEventLog::TrackBuyTheme();
  GameData::IncreaseThemeUnlocked();
}

void EffectItem::SetUpUi(const PackageData& skinData) {
  SequentialItem::SetUpUi(skinData);
  // Only the first effect, the one that stands for none, shows its label.
  view_.mName->SetActive(mId == 0);
}

void EffectItem::TrackPurchase() const { GameEventLog::TrackBuyEffect(); }

void EffectItem::OnPageItemToggleClick(bool isOn) {
  SequentialItem::OnPageItemToggleClick(isOn);
  // Comes after the base call, which has stored the choice that the board's particles are to
  // follow.
  if (isOn) PageViewEffectsMgr::I().UpdateBoardParticles();
}

}  // namespace tessory
