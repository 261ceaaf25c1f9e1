#pragma once

#include "cosmetics/packages/tabs/sequential_tab.h"

namespace tessory {

// The touch-effects tab. Its first item stands for no effect.
class PageViewEffectsMgr final : public SceneSingleton<PageViewEffectsMgr, SequentialTab> {
 public:
  explicit PageViewEffectsMgr(TabView view);

  // Tells the board whether an effect is in use.
  void UpdateBoardParticles() const;

 private:
  void InitUI() override;
  BasePageItem& AddCell(Node& page, int place) override;
};

}  // namespace tessory
