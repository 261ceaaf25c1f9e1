/*
 * Supplies the cells of the effects tab and tells the board at start whether dragging should use
 * particles.
 */
#include "cosmetics/packages/page_view_effects_mgr.h"

#include "board/board.h"
#include "cosmetics/packages/cells/sequential_item.h"
#include "cosmetics/packages/package_constant.h"

namespace tessory {

PageViewEffectsMgr::PageViewEffectsMgr(TabView view)
    : SceneSingleton(PageType::EFFECTS, PackagesEffectsData(),
                     PackageConstant::ITEM_PER_PAGE_IN_EFFECT, std::move(view)) {}

void PageViewEffectsMgr::InitUI() {
  UpdateBoardParticles();
  InitListView();
}

BasePageItem& PageViewEffectsMgr::AddCell(Node& page, int place) {
  return AddPageItem<EffectItem>(BuildEffectCell(page, place), *this);
}

void PageViewEffectsMgr::UpdateBoardParticles() const {
  // The flag is a copy, so this must run again whenever the item in use changes.
  Board::I().usingParticleWhenDrag = UsingItem() != 0;
}

}  // namespace tessory
