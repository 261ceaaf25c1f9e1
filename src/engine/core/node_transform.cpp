/*
 * Stores a node's rectangle and transform, and works out sizes and matrices on each call by
 * walking up the parents. A change to a parent therefore needs no update below it.
 */
#include "engine/core/node.h"

namespace tessory {

Node& Node::SetAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  return *this;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  return *this;
}

Vec2 Node::Size() const {
  if (!parent_ || anchorMin_ == anchorMax_) return size_;
  // In a parent 400 wide, Stretch with margin 10 stores -20, giving 380.
  return parent_->Size() * (anchorMax_ - anchorMin_) + size_;
}

Node& Node::SetSize(Vec2 size) {
  size_ = size;
  return *this;
}

Node& Node::Stretch(Vec2 margin) {
  return SetAnchors(anchor::kBottomLeft, anchor::kTopRight).SetSize(margin * -2.f);
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  // A width of 100 with pivot 0.25 runs from -25 to 75.
  return {-size * pivot_, size * (1.f - pivot_)};
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {0, 0};
  // Measured from the parent's pivot: a left anchor under a centred pivot gives -0.5, or -200 in a
  // width of 400.
  const Vec2 fromPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_;
  return fromPivot == Vec2{0, 0} ? fromPivot : fromPivot * parent_->Size();
}

Node& Node::SetPosition(Vec2 world) {
  return SetLocalPosition(parent_ ? parent_->WorldToLocal(world) : world);
}

Node& Node::SetLocalScale(Vec2 scale) {
  scale_ = scale;
  return *this;
}

Node& Node::SetWorldScale(Vec2 scale) {
  const Vec2 above = parent_ ? parent_->WorldScale() : Vec2{1, 1};
  // No local scale can make up for a zero above, so the old one stays.
  return above.x == 0 || above.y == 0 ? *this : SetLocalScale(scale / above);
}

Node& Node::SetLocalAngle(float degrees) {
  angle_ = WrapAngle(degrees);
  // Kept so that ToParent need not work out the direction again.
  heading_ = Heading(angle_);
  return *this;
}

Node& Node::SetAngle(float degrees) {
  return SetLocalAngle(parent_ ? degrees - parent_->Angle() : degrees);
}

Affine Node::ToParent() const {
  return {heading_ * scale_.x, Vec2{-heading_.y, heading_.x} * scale_.y, LocalPosition()};
}

Vec2 Node::WorldToLocal(Vec2 world) const {
  const auto inverse = ToWorld().Inverse();
  return inverse ? inverse->Apply(world) : Vec2{0, 0};
}

}  // namespace tessory
