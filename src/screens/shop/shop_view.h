/*
 * Holds the handles that BuildShopView gives to StateShop, so that the screen's logic needs no
 * search through its nodes.
 */
#pragma once

#include "engine/kit/kit.h"
#include "screens/game_state.h"

namespace tessory {

class ButtonWatchRewardedVideo;
class PanelBuyBooster;
class PanelCoin;
class ScrollView;
struct ShopData;

// The tile that gives coins for a video.
struct ShopPack {
  void SetData(int coins) const;

  Handle<Text> textCoinQuantity;
  Handle<Node> rectTransformCoin;
  Handle<ButtonWatchRewardedVideo> btnWatchReward;
};

struct ShopView {
  ScreenFrame frame;
  Handle<Image> imgOverlay;
  Handle<Canvas> canvasPanel;
  kit::PushButton close;
  Handle<ScrollView> scrollRect;
  ShopPack videoTile;
  Handle<PanelBuyBooster> boosters;
  // Each one is set turning when the shop is entered and stopped after it has slid out.
  std::vector<Handle<Node>> lights;
  Handle<PanelCoin> counter;
};

ShopView BuildShopView(Node& screen, const ShopData& data);

}  // namespace tessory
