#pragma once

#include <vector>

#include "cosmetics/packages/data/packages_data.h"
#include "cosmetics/packages/tabs/button_unlock_block.h"

namespace tessory {

class HandTutorial;
class Toggle;
class UIBlock;

// The card of one package, by which the player chooses it.
struct PackageCard {
  Handle<Toggle> toggle;
  // The lock until the package's first number is unlocked, and from then on the tick box.
  Handle<Node> lock, tickBox;
};

// What the block-skin tab has besides its pages.
struct BlockTabView {
  Handle<Image> panelToggleSkin;
  std::vector<PackageCard> cards;
  Handle<CanvasGroup> canvasGroupScrollView;

  Handle<UIBlock> uiBlock;
  Handle<Node> rtLight, sparkles;

  ButtonUnlockBlock buttonUnlockNewBlock;
  Handle<HandTutorial> handTutorial;
  // The first two points of the key's flight.
  Handle<Node> rtKey, rtMiddlePoint;
};

BlockTabView BuildBlockTabView(Node& tab, Node& list);
// Adds a card for each package.
void AddPackageCards(BlockTabView& view, const PackagesData& packages);
// The tray under the cards, lined to match the chosen package. -1 is none.
Sprite TrayOf(int package);

}  // namespace tessory
