#pragma once

#include "foundation/core/singleton.h"

namespace tessory {

class Canvas;
class CanvasGroup;

// Shows the board's joined blocks and their connectors above a booster's or a tip's dim.
void LiftJoinedBlocks();
void LowerAllBlocks();

// Announces the first joined blocks, closes by itself and leads on to the saw's tip.
class PanelNewBlockAppear final : public SceneSingleton<PanelNewBlockAppear> {
 public:
  static constexpr float CLOSE_AFTER = 3;

  PanelNewBlockAppear(Canvas& canvas, CanvasGroup& group);
  void Awake() override;

  void ShowPanel();
  void HidePanel(float delay);
  // From its show until it has faded and lowered the blocks that it lifted.
  bool IsShowing() const;

 private:
  Routine OpenSawTip();

  Handle<Canvas> canvas_;
  Handle<CanvasGroup> group_;
};

}  // namespace tessory
