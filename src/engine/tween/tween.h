#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/tween/ease.h"

namespace tessory {

class Image;
class Motion;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A running animation. It is linear and ignores the time scale unless told otherwise, reads its
// start value when its delay ends, goes on while its target is inactive and ends with it. Once it
// has ended, every call on it does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Motion& motion);

  Tween Ease(tessory::Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  // Jumps to the given value at once and moves back to the present one.
  Tween From() const;
  // The given value is added to the start value.
  Tween Relative() const;
  Tween Id(std::string_view id) const;
  // Its own time scale; the delay follows it too.
  Tween Speed(float timeScale) const;
  Tween InGameTime() const;
  // Stays after completing, so that it can be restarted.
  Tween KeepAlive() const;

  // When the delay ends.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  // At the end of each loop.
  Tween OnStepComplete(Action action) const;
  // For a path: the index of the given point that was reached.
  Tween OnWaypoint(std::function<void(int)> action) const;
  // Not called for a tween that is killed.
  Tween OnComplete(Action action) const;

  void Kill() const;
  // Jumps to the end and completes. An endless tween is left as it is.
  void Complete() const;
  Tween Pause() const;
  void Play() const;
  // From the beginning, delay included.
  void Restart() const;
  // Back to the start value, paused.
  void Rewind() const;

  bool IsActive() const { return static_cast<bool>(motion_); }
  bool IsPlaying() const;
  // Completed or killed.
  bool HasEnded() const;

  // A routine can wait for the end. g++ 12 cannot compile a braced list inside a co_await, so make
  // a path's tween in a statement of its own.
  class End;
  End operator co_await() const;

 protected:
  friend class Sequence;
  Motion* motion() const;

 private:
  template <class Change>
  Tween With(const Change& change) const;

  Handle<Object> motion_;
};

class Tween::End final : public Wait {
 public:
  explicit End(const Tween& tween) : tween_(tween) {}
  bool await_ready() const { return tween_.HasEnded(); }
  bool IsOver(const StageClock&) override { return tween_.HasEnded(); }

 private:
  Tween tween_;
};

inline Tween::End Tween::operator co_await() const { return End(*this); }

// An argument that is a T or a handle to one.
template <class T>
class Ref {
 public:
  Ref(T& object) : object_(object) {}
  template <std::derived_from<T> U>
  Ref(const Handle<U>& handle) : object_(*handle) {}

  T& operator*() const { return object_; }

 private:
  T& object_;
};

// What a tween belongs to: the node for moves, scales and turns, else the component it changes.
struct TweenTarget {
  TweenTarget(const Node& node) : object(node), stage(node.stage()) {}
  TweenTarget(const Component& component) : object(component), stage(component.stage()) {}
  template <class T>
  TweenTarget(const Handle<T>& handle) : TweenTarget(*handle) {}

  const Object& object;
  Stage& stage;
};

// Tweens on one timeline. Give each its delay and loops before adding it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TweenTarget owner);

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  Sequence InsertCallback(float at, Action action) const;
};

// ---- Nodes. Move is in the world.

Tween Move(NodeRef node, Vec2 to, float seconds);
Tween MoveX(NodeRef node, float to, float seconds);
Tween MoveY(NodeRef node, float to, float seconds);
Tween MoveLocal(NodeRef node, Vec2 to, float seconds);
Tween MoveLocalX(NodeRef node, float to, float seconds);
Tween MoveLocalY(NodeRef node, float to, float seconds);
Tween MoveAnchored(NodeRef node, Vec2 to, float seconds);
Tween MoveAnchoredX(NodeRef node, float to, float seconds);
Tween MoveAnchoredY(NodeRef node, float to, float seconds);
Tween Scale(NodeRef node, float to, float seconds);
Tween Scale(NodeRef node, Vec2 to, float seconds);
Tween Resize(NodeRef node, Vec2 to, float seconds);
// To a local angle, the short way round.
Tween RotateTo(NodeRef node, float degrees, float seconds);
Tween RotateBy(NodeRef node, float degrees, float seconds);

// A path runs from the node's position through the points at an even speed. It is a Catmull-Rom
// curve with that many samples to a segment, or straight for kStraight.
inline constexpr int kStraight = 1;
Tween MovePath(NodeRef node, std::vector<Vec2> points, float seconds, int samples = 10);
Tween MoveLocalPath(NodeRef node, std::vector<Vec2> points, float seconds, int samples = 10);

// Both end where they began. `vibrato` is swings a second, `randomness` in degrees.
struct ShakeOptions {
  float strength = 1;
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
};
Tween ShakePosition(NodeRef node, float seconds, const ShakeOptions& options);
Tween PunchRotation(NodeRef node, float degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(NodeRef node, float punch, float seconds, int vibrato = 10, float elasticity = 1);

// ---- Looks.

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
// The graphic's own colour, alpha included.
Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween Grey(Ref<Graphic> graphic, float level, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);
Tween Shine(Ref<Image> image, float sweep, float seconds);
Tween Flash(Ref<Image> image, float amount, float seconds);

// ---- Anything else.

Tween Animate(TweenTarget target, float from, float to, float seconds,
              std::function<void(float)> set);
Tween Animate(TweenTarget target, std::function<float()> get, float to, float seconds,
              std::function<void(float)> set);
Tween DelayedCall(TweenTarget owner, float seconds, Action action);

// ---- Finding tweens again. Those inside a sequence are reached only through it.

// Exactly that target's: given an image, its fades end and its node's moves go on.
void KillTweens(TweenTarget target);
// A node's and those of its components.
void KillAllTweens(NodeRef node);
bool IsTweening(TweenTarget target);
// To pause, restart, complete and so on.
std::vector<Tween> TweensOf(TweenTarget target);
// On the stage that is running.
std::vector<Tween> TweensWithId(std::string_view id);
void KillTweensWithId(std::string_view id);

}  // namespace tessory
