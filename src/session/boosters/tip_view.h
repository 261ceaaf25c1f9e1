#pragma once

#include "engine/kit/kit.h"
#include "screens/game_state.h"

namespace tessory {

class HandTutorial;
class PanelBoosterRefillTime;
class PanelBoosterSaw;
class ParticleSystem;

struct TipView {
  ScreenFrame frame;
  Handle<Image> imgOverlay;
  // Stops the card's button once it has been tapped.
  Handle<CanvasGroup> card;
  Handle<Node> rtLight;
  Handle<Text> txtBoosterName, txtBoosterDesc;
  // The clone is what flies to the bar.
  Handle<Image> picture, clone;
  Handle<Node> rtMiddlePoint;
  Handle<PanelBoosterRefillTime> clockDemo;
  Handle<PanelBoosterSaw> sawDemo;
  kit::PushButton ok;
  Handle<HandTutorial> handTutorial;
  Handle<ParticleSystem> landing;
};

TipView BuildTipView(Node& screen);

}  // namespace tessory
