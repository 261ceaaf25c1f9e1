#pragma once

#include <array>

#include "engine/core/template.h"
#include "engine/kit/kit.h"
#include "screens/game_state.h"

namespace tessory {

class Animator;
class UIBlock;

struct EndView {
  ScreenFrame frame;
  Handle<Text> txtScore, txtBest;
  Handle<Node> transformLight, twinkleStar;
  Handle<Canvas> canvasBlockMax;
  Handle<UIBlock> uiBlockMax;
  Handle<Text> txtXSign, txtNumBlock20;
  Handle<Image> imgCrown;
  // Ornaments that only suit the default theme.
  std::array<Handle<Image>, 2> lines;
  // Plays "default" and "numblock_end_anim".
  Handle<Animator> anim;
  kit::PushButton replay, home, buttonShare, leaderboard;
  Template shareCard;
};

EndView BuildEndView(Node& screen);

}  // namespace tessory
