#pragma once

#include "cosmetics/packages/page_view_mgr.h"

namespace tessory {

// A tab whose items are bought one after another, and of which the player uses one.
class SequentialTab : public PageViewMgr {
 public:
  // The glitter of an unlock, on that cell.
  void SpawmParticle(const BasePageItem& elem);

 protected:
  using PageViewMgr::PageViewMgr;
};

}  // namespace tessory
