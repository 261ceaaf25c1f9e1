#pragma once

#include <array>

#include "engine/kit/kit.h"

namespace tessory {

class UIBlock;

// A unit of the card is a pixel of its picture.
inline constexpr Vec2 kShareCardSize{1200, 628};

struct ShareCardView {
  // Three captioned figures: this game's, the player's best and the world's.
  struct Records {
    Handle<Node> root;
    std::array<Handle<Text>, 3> titles, values;
  };

  // Shows one of the layouts below, and hides the others.
  void ShowOnly(const Node& layout) const;
  // A small picture of the board as it stands, under `transformBoard`.
  Node& CopyBoard() const;

  Handle<Node> card;
  Handle<UIBlock> uiBlock;
  Handle<Image> imgCrown;
  Handle<Node> transformBoard;

  Handle<Node> panelScore;
  Handle<Text> txtScore, txtTitleHighestNumber, txtSign, txtNumBlockMax;
  Handle<UIBlock> uIBlockGameover;
  Handle<Image> imgCrownGameover;
  Records panelBestTimeGetBlockMax, panelNumBlockMax;
  Handle<Text> txtShareText;
};

// The card stands far outside the screen.
ShareCardView BuildShareCardView(Node& node);

}  // namespace tessory
