#pragma once

#include "engine/kit/kit.h"
#include "rewards/presentation/base_item.h"

namespace tessory {

class Animator;

// A milestone's prize, which glows and shakes while it can be opened.
class Chest final : public Component, public IBaseItem {
 public:
  struct View {
    kit::PushButton button;
    // Shaken and scaled by the opening.
    Handle<Node> rect;
    // Rocked by the animator.
    Handle<Node> rectChest;
    Handle<Image> imageChest, imageChestOpen, imgLight;
    Handle<Node> rectShadow;
    Handle<Animator> anim;
  };

  explicit Chest(View view) : view_(std::move(view)) {}

  // Bind the click here.
  Button& button() const { return *view_.button; }

  void SetQuantity(int quantity, bool disableShadow);
  void ShowLight() { SetLight(true); }
  void HideLight() { SetLight(false); }
  bool IsHighlighting() const { return isHighlighting_; }
  void SetChestOpen(bool open);
  void PlayAnimationOpenChest(Action callback) { StartRoutine(Open(std::move(callback))); }

  Node& GetRectTransformIcon() const override { return *view_.rectChest; }
  Image& GetImageIcon() const override { return *view_.imageChestOpen; }
  int GetQuantity() const override { return quantity_; }
  std::string_view GetName() const override { return "Chest"; }

 private:
  void SetLight(bool on);
  Routine Open(Action callback);

  View view_;
  int quantity_ = 0;
  bool isHighlighting_ = false;
  bool disableShadow_ = false;
};

// Closed and dark. Both pictures are square, and stand on the same spot.
Chest& AddChest(Node& parent, Sprite closed, Sprite open, Vec2 at, float size);

}  // namespace tessory
