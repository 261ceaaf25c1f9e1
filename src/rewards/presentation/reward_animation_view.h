#pragma once

#include "engine/kit/kit.h"

namespace tessory {

class ButtonWatchRewardedVideo;
class ParticleSystem;

struct RewardAnimationView {
  Handle<Canvas> canvas;
  Handle<Image> imageOverlay, imgLight, imgClonedIcon;
  // Darkens the panel behind the prize and the buttons.
  Handle<Image> shade;
  // Hangs under the icon, and scales with it: the amount with its plate, fading as one.
  Handle<CanvasGroup> amount;
  Handle<Text> txtRewardEffect;
  // Beside the amount when that counts coins.
  Handle<Node> amountCoin;
  Handle<Node> rectBonus;
  Handle<ParticleSystem> particleTwinkleStart, particleBonus;
  Handle<CanvasGroup> canvasGroupButton;
  kit::PushButton btnClaim;
  Handle<ButtonWatchRewardedVideo> btnVideo;
};

RewardAnimationView BuildRewardAnimationView(Node& node);

}  // namespace tessory
