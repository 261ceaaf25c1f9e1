#pragma once

#include <string_view>

#include "engine/kit/kit.h"

namespace tessory {

// The coin counter of a popup, where its coin flights end. It begins invisible.
class PanelCoin final : public Component {
 public:
  PanelCoin(kit::Counter counter, Canvas& canvas, CanvasGroup& group);

  // Shows the stored quantity.
  void UpdateText(std::string_view key = "coin", int defaultValue = 100);
  void FadePanel(float alpha, float duration, bool isAnim = true);
  void SetActivePanel(bool active) { SetActive(active); }
  // Lifts it above the reward screen.
  void SetActiveOverrideSorting(bool on) { canvasCoin_->overrideSorting = on; }

  Text& TxtCoin() const { return *counter_.text; }
  Node& RtCoin() const { return counter_.icon->node(); }
  Canvas& CanvasCoin() const { return *canvasCoin_; }
  CanvasGroup& CanvasGroupCoin() const { return *canvasGroupCoin_; }
  // Empty unless it was built with one.
  const kit::PushButton& Plus() const { return counter_.plus; }

 private:
  kit::Counter counter_;
  Handle<Canvas> canvasCoin_;
  Handle<CanvasGroup> canvasGroupCoin_;
};

// In the top left corner of a parent that covers the screen.
PanelCoin& AddPanelCoin(Node& parent, bool withPlus = false);

}  // namespace tessory
