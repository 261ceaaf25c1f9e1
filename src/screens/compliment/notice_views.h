#pragma once

#include "engine/kit/kit.h"
#include "screens/game_state.h"

// The three small panels that interrupt play.
namespace tessory {

class UIBlock;

struct RateUsView {
  ScreenFrame frame;
  kit::PushButton rate, later;
};

struct NotiView {
  ScreenFrame frame;
  Handle<Image> overlay;
  Handle<Text> message;
  // The goal block and its light, which stand in the message's gap.
  Handle<Node> goal;
  Handle<UIBlock> block;
  Handle<Node> lock;
  kit::PushButton close;
};

struct AdBreakView {
  ScreenFrame frame;
  Handle<Node> stars;
};

// The lines of a message stand further apart when the goal block stands in one of them.
TextStyle NoticeMessageStyle(bool aroundBlock);

RateUsView BuildRateUsView(Node& node);
NotiView BuildNotiView(Node& node);
AdBreakView BuildAdBreakView(Node& node);

}  // namespace tessory
