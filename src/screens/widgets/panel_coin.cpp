/*
 * Shows a stored quantity in a counter with a canvas and group of its own, so the whole panel can
 * fade or change its sorting at once.
 */
#include "screens/widgets/panel_coin.h"

#include "art/icons.h"
#include "engine/tween/tween.h"
#include "foundation/record/save_load_item_data.h"
#include "foundation/sorting_layers.h"

namespace tessory {

PanelCoin::PanelCoin(kit::Counter counter, Canvas& canvas, CanvasGroup& group)
    : counter_(std::move(counter)), canvasCoin_(canvas), canvasGroupCoin_(group) {
  // The raised layer given in AddPanelCoin has no effect until overrideSorting is turned on.
  canvas.overrideSorting = false;
  group.alpha = 0;
}

void PanelCoin::UpdateText(std::string_view key, int defaultValue) {
  TxtCoin().SetNumber(SaveLoadItemData::GetItemQuantity(key, defaultValue));
}

void PanelCoin::FadePanel(float alpha, float duration, bool isAnim) {
  // A fade still running would go on writing alpha over the new value, even one set without
  // animation.
  KillTweens(canvasGroupCoin_);
  if (isAnim) {
    Fade(canvasGroupCoin_, alpha, duration);
  } else {
    canvasGroupCoin_->alpha = alpha;
  }
}

PanelCoin& AddPanelCoin(Node& parent, bool withPlus) {
  const kit::Counter counter = kit::AddCounter(parent, art::icons::coin,
                                               {{116, -46}, {164, 44}, anchor::kTopLeft}, withPlus);
  Node& node = *counter.root;
  // As arguments, the canvas and group exist before the PanelCoin that refers to them.
  return node.Add<PanelCoin>(counter, node.Add<Canvas>(sorting::kRaisedCoinPanel),
                             node.Add<CanvasGroup>());
}

}  // namespace tessory
