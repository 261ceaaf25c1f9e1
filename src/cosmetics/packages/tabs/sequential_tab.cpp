/*
 * Plays the unlock glitter over a cell's icon, without delay, by way of the block tab's particle
 * spawner.
 */
#include "cosmetics/packages/tabs/sequential_tab.h"

#include "cosmetics/packages/cells/base_page_item.h"
#include "cosmetics/packages/page_view_block_mgr.h"
#include "engine/gfx/image.h"
#include "engine/ui/paged_list.h"

namespace tessory {

void SequentialTab::SpawmParticle(const BasePageItem& elem) {
  PageViewBlockMgr::I().SpawnParticle(List().Content(), elem.View().mIcon->node(), 0);
}

}  // namespace tessory
