// The tweens that take one value from where it is to where it should be.
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/tween/motion.h"

namespace tessory {
namespace {

// Holds both ends of one value and the functions that read and write it. The goal is fixed when
// the tween is made, but the start is read in Begin, so changes made during a delay are taken into
// account.
template <class Value, class Get, class Set>
class ValueTrack final : public Track {
 public:
  ValueTrack(Value to, Get get, Set set) : to_(to), get_(std::move(get)), set_(std::move(set)) {}

  void Begin() override {
    from_ = get_();
    // Relative is resolved before the swap, so that the two combine: from 10 with a relative 5 the
    // ends are 10 and 15, and reversed they become 15 and 10.
    if (relative) to_ = from_ + to_;
    if (reversed) std::swap(from_, to_);
  }
  // At the end the goal itself is written, so that rounding in Lerp cannot leave the value
  // slightly off.
  void Apply(float progress) override { set_(progress == 1 ? to_ : Lerp(from_, to_, progress)); }

 private:
  Value from_{}, to_;
  Get get_;
  Set set_;
};

// Starts a motion owned by the target. The node and component tweens below capture plain
// references in their functions, which relies on the target being the captured object or the owner
// of the captured field, because the motion does not outlast its target.
template <class Value, class Get, class Set>
Tween To(TweenTarget target, Value to, float seconds, Get get, Set set) {
  return Tweener::Start(
      target, seconds,
      std::make_unique<ValueTrack<Value, Get, Set>>(to, std::move(get), std::move(set)));
}

// A two-number value of a node.
struct Pair {
  // Member function pointers let one implementation serve position, scale and size alike.
  Vec2 (Node::*get)() const;
  Node& (Node::*set)(Vec2);

  Tween Both(Node& node, Vec2 to, float seconds) const {
    // The lambdas copy the pointers they need rather than keep the Pair's address.
    return To(
        node, to, seconds, [&node, get = get] { return (node.*get)(); },
        [&node, set = set](Vec2 value) { (node.*set)(value); });
  }

  // Animates a single axis. The other is read afresh at each write, so MoveX and MoveY can run
  // together on one node: at (3, 7), writing 4 to axis 0 gives (4, 7).
  Tween One(Node& node, int axis, float to, float seconds) const {
    return To(
        node, to, seconds, [&node, axis, get = get] { return (node.*get)()[axis]; },
        [&node, axis, pair = *this](float value) {
          Vec2 both = (node.*pair.get)();
          both[axis] = value;
          (node.*pair.set)(both);
        });
  }
};

// Indexes into a Vec2, as One uses them.
constexpr int kX = 0, kY = 1;
constexpr Pair kWorld{&Node::Position, &Node::SetPosition};
constexpr Pair kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Pair kAnchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Pair kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Pair kSize{&Node::Size, &Node::SetSize};

// Writes the field directly, without a setter or a clamp. The field must live inside the owner,
// because a reference to it is kept for as long as the motion runs.
Tween FieldTo(Component& owner, float& field, float to, float seconds) {
  return To(
      owner, to, seconds, [&field] { return field; }, [&field](float value) { field = value; });
}

}  // namespace

Tween Move(NodeRef node, Vec2 to, float seconds) { return kWorld.Both(*node, to, seconds); }
Tween MoveX(NodeRef node, float to, float seconds) { return kWorld.One(*node, kX, to, seconds); }
Tween MoveY(NodeRef node, float to, float seconds) { return kWorld.One(*node, kY, to, seconds); }
Tween MoveLocal(NodeRef node, Vec2 to, float seconds) { return kLocal.Both(*node, to, seconds); }
Tween MoveLocalX(NodeRef node, float to, float seconds) {
  return kLocal.One(*node, kX, to, seconds);
}
Tween MoveLocalY(NodeRef node, float to, float seconds) {
  return kLocal.One(*node, kY, to, seconds);
}
Tween MoveAnchored(NodeRef node, Vec2 to, float seconds) {
  return kAnchored.Both(*node, to, seconds);
}
Tween MoveAnchoredX(NodeRef node, float to, float seconds) {
  return kAnchored.One(*node, kX, to, seconds);
}
Tween MoveAnchoredY(NodeRef node, float to, float seconds) {
  return kAnchored.One(*node, kY, to, seconds);
}
Tween Scale(NodeRef node, float to, float seconds) { return Scale(node, {to, to}, seconds); }
Tween Scale(NodeRef node, Vec2 to, float seconds) { return kScale.Both(*node, to, seconds); }
Tween Resize(NodeRef node, Vec2 to, float seconds) { return kSize.Both(*node, to, seconds); }

Tween RotateTo(NodeRef ref, float degrees, float seconds) {
  Node& node = *ref;
  // The present angle, written as near to the goal as it can be.
  const auto nearest = [&node, degrees] {
    // The remainder lies between -180 and 180, so the turn is never more than half a circle. At
    // 350 with a goal of 10, remainder(340, 360) is -20 and the start becomes -10: the node turns
    // 20 degrees forward instead of 340 back.
    return degrees + std::remainder(node.LocalAngle() - degrees, 360.f);
  };
  return To(node, degrees, seconds, nearest, [&node](float angle) { node.SetLocalAngle(angle); });
}

// Adds to the angle found when the tween begins and does not wrap the sum, so whole turns survive:
// 720 from an angle of 30 runs to 750.
Tween RotateBy(NodeRef ref, float degrees, float seconds) {
  Node& node = *ref;
  return To(
             node, degrees, seconds, [&node] { return node.LocalAngle(); },
             [&node](float angle) { node.SetLocalAngle(angle); })
      .Relative();
}

Tween Fade(Ref<Graphic> ref, float alpha, float seconds) {
  Graphic& graphic = *ref;
  // The clamp is applied at each write, so neither a goal outside 0 to 1 nor an ease that
  // overshoots can push the alpha out of range.
  return To(
      graphic, alpha, seconds, [&graphic] { return graphic.Alpha(); },
      [&graphic](float value) { graphic.SetAlpha(Clamp01(value)); });
}

Tween Fade(Ref<CanvasGroup> ref, float alpha, float seconds) {
  CanvasGroup& group = *ref;
  return To(
      group, alpha, seconds, [&group] { return group.alpha; },
      [&group](float value) { group.alpha = Clamp01(value); });
}

// Blends the whole Color as one value. Unlike Fade, it passes the result on without a clamp.
Tween Tint(Ref<Graphic> ref, Color color, float seconds) {
  Graphic& graphic = *ref;
  return To(
      graphic, color, seconds, [&graphic] { return graphic.color(); },
      [&graphic](Color value) { graphic.SetColor(value); });
}

Tween Grey(Ref<Graphic> graphic, float level, float seconds) {
  return FieldTo(*graphic, (*graphic).grey, level, seconds);
}
Tween Fill(Ref<Image> image, float amount, float seconds) {
  return FieldTo(*image, (*image).fillAmount, amount, seconds);
}
Tween Shine(Ref<Image> image, float sweep, float seconds) {
  return FieldTo(*image, (*image).shine, sweep, seconds);
}
Tween Flash(Ref<Image> image, float amount, float seconds) {
  return FieldTo(*image, (*image).flashAmount, amount, seconds);
}

// The getter returns a constant, so the start does not depend on the state when the delay ends.
// With Relative, the goal counts from this start: from 10 to 5 ends at 15.
Tween Animate(TweenTarget target, float from, float to, float seconds,
              std::function<void(float)> set) {
  return To(
      target, to, seconds, [from] { return from; }, std::move(set));
}

// The tween is tied only to the target's life, so whatever the two functions refer to must last at
// least as long.
Tween Animate(TweenTarget target, std::function<float()> get, float to, float seconds,
              std::function<void(float)> set) {
  return To(target, to, seconds, std::move(get), std::move(set));
}

}  // namespace tessory
