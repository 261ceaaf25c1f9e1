#pragma once

#include "cosmetics/packages/tabs/sequential_tab.h"

namespace tessory {

// The themes tab. It applies the theme in use to the background and the board's cells.
class PageViewThemeMgr final : public SceneSingleton<PageViewThemeMgr, SequentialTab> {
 public:
  explicit PageViewThemeMgr(TabView view);

  void UpdateUIBackground();
  void CheckToUpdateTheme(int oldSelectedTheme);
  // Returns the theme in use.
  int GoToPageHasSelectedItem();

 private:
  void InitUI() override;
  BasePageItem& AddCell(Node& page, int place) override;
};

}  // namespace tessory
