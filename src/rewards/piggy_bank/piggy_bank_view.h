#pragma once

#include "engine/core/template.h"
#include "engine/kit/kit.h"
#include "screens/game_state.h"

namespace tessory {

struct PiggyBankView {
  // Where coins start, end inside the pig, hit a full one, and end after bouncing off it.
  static constexpr Vec2 kRightBorder{350, 20}, kInsidePB{0, -20}, kOutsidePB{20, 132},
      kLeftBorder{-370, -120};

  ScreenFrame frame;
  Handle<CanvasGroup> group;
  Handle<Node> front, back, coinTextHolder;
  Handle<Text> piggyQuantity;
  // Between the pig's back and its front.
  Handle<Node> coinEffectParent;
  Template coin;
};

PiggyBankView BuildPiggyBankView(Node& node);

}  // namespace tessory
