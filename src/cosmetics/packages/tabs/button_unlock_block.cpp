/*
 * Writes the coin price on the unlock button, but leaves the label alone while a free unlock is
 * pending.
 */
#include "cosmetics/packages/tabs/button_unlock_block.h"

#include <fmt/core.h>

#include "cosmetics/packages/page_view_block_mgr.h"

namespace tessory {

void ButtonUnlockBlock::SetTextPrice(int price) const {
  if (PageViewBlockMgr::I().unlockFree) return;
  SetTextTitle(fmt::format("<size=110%><sprite index=3><size=100%> {}", price));
}

}  // namespace tessory
