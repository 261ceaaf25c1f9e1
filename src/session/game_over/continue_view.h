#pragma once

#include "engine/kit/kit.h"
#include "screens/game_state.h"

namespace tessory {

class Animator;
class ButtonWatchRewardedVideo;
class PanelCoin;
class ParticleSystem;

enum class ButtonContinueState { Video = 1, Coin = 2 };

// A continue button, with a video face and a coin face.
struct ButtonContinue {
  void UpdateUIState(ButtonContinueState state) const;
  ButtonContinueState CurrentState() const;
  void SetTextCoinToUse(int value) const;

  kit::PushButton button;
  Handle<Image> iconVideo;
  Handle<Text> txtCoinToUse;
};

struct ContinueView {
  ScreenFrame frame;
  // The whole heart, which leaves its shadow behind when it breaks.
  Handle<Image> heart;
  // Plays "whole", "break" and "broken".
  Handle<Animator> heartAnim;
  Handle<ParticleSystem> particleHeartExplosion, particleTwinkle;
  Handle<Image> shiny;
  ButtonContinue btnContinue, btnContinueUseCoin;
  Handle<ButtonWatchRewardedVideo> btnGetCoin;
  kit::PushButton noThanks;
  Handle<CanvasGroup> buttonNoThank;
  Handle<PanelCoin> panelCoin;
};

ContinueView BuildContinueView(Node& screen);

}  // namespace tessory
