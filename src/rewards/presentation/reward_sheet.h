#pragma once

#include "engine/tween/tween.h"
#include "foundation/effects/item_effect_manager.h"
#include "screens/widgets/panel_coin.h"

namespace tessory {

// What the goals panel and the daily bonus share: a sheet that drops in over a dim, outside the
// state machine, with a coin counter for its rewards to fly to.
struct RewardSheet {
  // Each of these three lowers the touch shield when the sheet comes to rest.
  void SlideIn() const;
  void ShowAtOnce() const;
  // `onStart` runs after the delay, and `onHidden` once the canvas is off.
  void SlideOut(float delay, Action onStart, Action onHidden) const;

  // From the centre to the counter.
  CoinFlight FlightOf(int before, int amount, int numCoin) const;

  Handle<Canvas> canvas;
  Handle<Image> imgOverlay;
  // Covers the screen, and is what slides.
  Handle<Node> panelMain;
  kit::Panel paper;
  Handle<PanelCoin> panelCoin;
  // Where a reward is presented.
  Handle<Node> rectCenter;
  // A gleam over the ribbon, which plays while the sheet is shown.
  Tween shinyEffect;
};

// Makes the node a hidden canvas. The content goes in `paper.root`.
RewardSheet BuildRewardSheet(Node& node, std::string title, const kit::Box& box);

}  // namespace tessory
