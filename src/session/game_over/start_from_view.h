#pragma once

#include <array>

#include "engine/kit/kit.h"
#include "screens/game_state.h"

namespace tessory {

class UIBlock;

enum class ButtonStartFromState { Free = 0, Video = 1, Coin = 2 };

// The play button, which says what the chosen start costs.
struct ButtonStartFrom {
  // `index` is the start point's.
  void SetUpUi(ButtonStartFromState state, int index) const;

  kit::PushButton button;
  Handle<Text> txtCoin;
  kit::Badge numVideoToWatch;
};

struct StartFromView {
  struct Choice {
    kit::PushButton button;
    Handle<UIBlock> block;
  };

  // Shows the first `count` choices, evenly spread.
  void ShowChoices(int count) const;

  ScreenFrame frame;
  std::array<Choice, 3> choices;
  Handle<Image> imgDashedLine;
  ButtonStartFrom btnStartFrom;
};

StartFromView BuildStartFromView(Node& screen);

}  // namespace tessory
