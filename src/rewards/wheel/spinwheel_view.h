#pragma once

#include "engine/kit/kit.h"
#include "rewards/wheel/gift_track.h"
#include "screens/game_state.h"

namespace tessory {

class ButtonWatchRewardedVideo;
class PanelCoin;
class SpinWheel;
class WheelFlourishes;

struct SpinwheelView {
  ScreenFrame frame;
  Handle<Image> overlay;
  Handle<SpinWheel> spinwheel;
  Handle<WheelFlourishes> flourishes;
  GiftTrack track;
  kit::PushButton btnClose;
  // Stops that button during the slides, without greying it.
  Handle<CanvasGroup> closeGroup;
  Handle<PanelCoin> panelCoin;
  // Where the rewards are shown, and their coins set off.
  Handle<Node> rectCenter;

  // Holds the two ways to pay.
  Handle<CanvasGroup> bottomUI;
  Handle<ButtonWatchRewardedVideo> buttonVideoSpin;
  kit::PushButton btnSpinCoin;
  Handle<Text> txtStop, txtCoinToUse;
  // Covers the price's coin while spent coins land on it.
  Handle<Node> rtCoin;
};

SpinwheelView BuildSpinwheelView(Node& node);

}  // namespace tessory
