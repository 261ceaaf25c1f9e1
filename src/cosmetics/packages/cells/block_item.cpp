/*
 * Draws a slot of the block-skin tab and plays the breaking of its lock. Slots fill in the order
 * of the unlocked list, not by block value.
 */
#include "cosmetics/packages/cells/block_item.h"

#include "art/packages.h"
#include "cosmetics/looks/block_text.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"

namespace tessory {
namespace {

constexpr float kFrameTime = 0.1f;
// After the frame in which the shackle has sprung open, and after the last.
constexpr float kHoldTime = 0.34f;
constexpr size_t kOpenFrame = 4;
constexpr float kFadeTime = 0.2f;

}  // namespace

void BlockItem::SetUpUi(const PackageData& skinData) {
  ShowNumber(skinData);
  view_.mPanelLock->SetActive(skinData.IsForSale(mId) && !skinData.IsUnlocked(mId));
}

// If entry 2 of the unlocked list is index 5, slot 2 shows the look and text of value 6. A slot
// not yet filled shows the sample block in grey, without text.
void BlockItem::ShowNumber(const PackageData& skinData) const {
  const bool isFilled = mId < skinData.UnlockedCount();
  const int index = isFilled ? skinData.listItemsUnlocked.list[mId] : kSampleBlock;
  view_.mIcon->SetSprite(skinData.sprite[index]);
  view_.mIcon->grey = isFilled ? 0 : 1;
  view_.mName->SetText(isFilled ? ClassicBlockText(index + 1) : "");
  view_.mName->SetColor(skinData.colorData[index]);
}

Routine BlockItem::PlayAnimationUnlock() {
  for (size_t frame = 0; frame < std::size(art::packages::lock); ++frame) {
    view_.mLockIcon->SetSprite(art::packages::lock[frame]);
    co_await Seconds(frame == kOpenFrame ? kHoldTime : kFrameTime);
  }
  co_await Seconds(kHoldTime);
  AudioManager::PlayEffect("Matching5");
  Fade(view_.mPanelLock, 0, kFadeTime);
  // Both fades last equally long, so waiting for this one covers the panel's too.
  co_await Fade(view_.mLockIcon, 0, kFadeTime);

  // The panel is hidden before its opacity returns, so the cover does not flash. The rest puts the
  // lock back as built, ready for another showing.
  view_.mPanelLock->SetActive(false);
  view_.mPanelLock->SetAlpha(kSlotCoverAlpha);
  view_.mLockIcon->SetSprite(art::packages::lock[0]);
  view_.mLockIcon->SetAlpha(1);
}

}  // namespace tessory
