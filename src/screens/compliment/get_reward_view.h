#pragma once

#include <vector>

#include "engine/kit/kit.h"
#include "screens/game_state.h"

namespace tessory {

class ButtonWatchRewardedVideo;

struct GetRewardView {
  ScreenFrame frame;
  Handle<CanvasGroup> group;
  // The bar and the buttons, which go once the reward is claimed.
  Handle<CanvasGroup> offer;
  Handle<Image> light, bar;
  Handle<Node> needle;
  Handle<Text> reward;
  // What a multiplied reward heaps around the prize.
  std::vector<Handle<Image>> coins;
  Handle<ButtonWatchRewardedVideo> bonus;
  kit::PushButton claim;
};

GetRewardView BuildGetRewardView(Node& node);

}  // namespace tessory
