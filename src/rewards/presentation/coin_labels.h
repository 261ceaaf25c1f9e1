#pragma once

#include "engine/core/template.h"

namespace tessory {

class Image;
class Text;

// A "-N" that sinks and fades, then goes back to the pool. It is a component of its text's node.
class AnimationTextUseCoin final : public Component {
 public:
  // The first is for a text in the world, the second for one on a canvas.
  void SetValueAndPlayAnimation(int value, float fontSize, Vec2 position) {
    Play(value, fontSize, position, 0, 0.5f);
  }
  void SetValueAndPlayAnimation2(int value, float fontSize, Vec2 position, float delay) {
    Play(value, fontSize, position, delay, 100);
  }

 private:
  void Play(int value, float fontSize, Vec2 position, float delay, float drop);
};

// A "+N" with a bonus coin beside it.
class GroupCoin final : public Component {
 public:
  struct View {
    Handle<CanvasGroup> group;
    Handle<Text> txtCoin;
    Handle<Image> imgCoinBonus;
    Handle<Node> startPoint;
  };

  explicit GroupCoin(View view) : view_(std::move(view)) {}

  void SetValue(int value);
  int GetCoin() const { return value_; }
  Node& GetStartPoint() const { return *view_.startPoint; }
  void PlayAnimShow(float delay);
  void PlayAnimHide(float delay);
  void InstantHide();
  void PlayAnimShowBonus(int value, float delay);

  void OnEnable() override { HideBonus(); }

 private:
  void HideBonus();

  View view_;
  int value_ = 0;
};

}  // namespace tessory
