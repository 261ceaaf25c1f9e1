#pragma once

#include "engine/kit/kit.h"

namespace tessory {

class ButtonWatchRewardedVideo;
class PanelCoin;

struct FreeCoinView {
  static constexpr float kHiddenY = 1300;
  static constexpr std::string_view kLight = "light_free_coin";

  Handle<Canvas> canvas;
  Handle<Image> imgOverlay;
  Handle<Node> rectMainPanel;
  // The light and the glitter, active only while the popup is up.
  Handle<Node> light;
  Handle<Node> startPoint;
  Handle<Text> txtCoinWillGet;
  Handle<ButtonWatchRewardedVideo> btnVideo;
  kit::PushButton btnClose;
  Handle<PanelCoin> panelCoin;
};

FreeCoinView BuildFreeCoinView(Node& node);

}  // namespace tessory
