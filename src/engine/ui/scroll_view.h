#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/axis.h"

namespace tessory {

// Shows a longer content through its node's rectangle. A swipe moves the content, which coasts on
// and springs back from its ends. Lengths are in the node's units, and time is unscaled.
class ScrollView : public Component, public PointerListener, public SwipeListener {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

  // The parent of what scrolls. It is as broad as the view and starts at its top or left edge.
  Node& Content();
  void SetContentLength(float length) { SetLength(Content(), axis_, length); }

  // How far it has scrolled from the top or the left.
  float Offset() const { return offset_; }
  float MaxOffset() const;
  // Jumps there, within the ends, and stops.
  void SetOffset(float offset);
  void ScrollToStart() { SetOffset(0); }

  // Of the content, in units a second: x is positive while it moves right.
  Vec2 Velocity() const { return -Forward(axis_) * speed_; }
  bool IsDragging() const { return dragging_; }

  Signal<> dragBegan;
  // Every frame of a drag.
  Signal<> dragged;
  Signal<> dragEnded;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const Pointer&) override { speed_ = 0; }
  void OnSwipeBegin(const Pointer& pointer) override;
  void OnSwipe(const Pointer& pointer) override;
  void OnSwipeEnd(const Pointer&) override;

 protected:
  float ViewLength() const { return Along(axis_, node().Size()); }
  // Moves the content through one frame in which no finger holds it.
  virtual void Settle(float seconds);
  virtual void OnScrolled() {}
  void SpringTo(float target, float seconds);

 private:
  void MoveTo(float offset);
  // How far a world point lies along the axis.
  float Project(Vec2 world) const;

  Axis axis_;
  Handle<Node> content_;
  float offset_ = 0;
  // Of the offset.
  float speed_ = 0;
  bool dragging_ = false;
  // The point of the content that the finger holds.
  float grip_ = 0;
};

}  // namespace tessory
