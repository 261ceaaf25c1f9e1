// The tweens that run through many points: paths, shakes and punches.
#include <algorithm>

#include "engine/math/random.h"
#include "engine/tween/motion.h"

namespace tessory {
namespace {

// A value of a node, as two numbers.
struct Channel {
  // Plain function pointers, to which the lambdas below convert because they capture nothing.
  Vec2 (*get)(const Node&);
  void (*set)(Node&, Vec2);
};

constexpr Channel kWorld{[](const Node& n) { return n.Position(); },
                         [](Node& n, Vec2 v) { n.SetPosition(v); }};
constexpr Channel kLocal{[](const Node& n) { return n.LocalPosition(); },
                         [](Node& n, Vec2 v) { n.SetLocalPosition(v); }};
constexpr Channel kScale{[](const Node& n) { return n.LocalScale(); },
                         [](Node& n, Vec2 v) { n.SetLocalScale(v); }};
// The angle travels in x; y is 0 when read and ignored when written.
constexpr Channel kAngle{[](const Node& n) {
                           return Vec2{n.LocalAngle(), 0};
                         },
                         [](Node& n, Vec2 v) { n.SetLocalAngle(v.x); }};

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only bend the curve between.
// Evenly spaced points 0, 1, 2, 3 give 1.5 at one half.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 square = 2.f * before - 5.f * from + 4.f * to - after;
  const Vec2 cube = 3.f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

// Follows a smooth curve through the points, with progress measured along its length, so that
// widely spaced points are not passed faster than close ones. Begin flattens the curve into short
// straight pieces with running distances, and Apply looks up the point at a distance.
class PathTrack final : public Track {
 public:
  PathTrack(Node& node, Channel channel, std::vector<Vec2> points, int samples)
      : node_(node),
        channel_(channel),
        points_(std::move(points)),
        samples_(std::max(samples, 1)) {}

  void Begin() override {
    const Vec2 start = channel_.get(node_);
    std::vector<Vec2> knots = points_;
    // The path starts where the node is now. A first point that is already there is not doubled;
    // without points the line is this one place.
    if (knots.empty() || Distance(knots.front(), start) > kSamePoint)
      knots.insert(knots.begin(), start);
    // 1 if the start was put in front, otherwise 0: where the caller's first point sits among the
    // knots.
    firstGivenKnot_ = knots.size() - points_.size();

    line_ = {{knots.front(), 0}};
    for (size_t i = 1; i < knots.size(); ++i) {
      // The first and last pieces lack an outer neighbour, so their own end knot stands in for it.
      const Vec2 before = knots[i < 2 ? 0 : i - 2],
                 after = knots[std::min(i + 1, knots.size() - 1)];
      for (int step = 1; step <= samples_; ++step) {
        // The last step takes the knot itself, so rounding cannot move the curve off a given
        // point.
        const Vec2 point = step == samples_ ? knots[i]
                                            : CatmullRom(before, knots[i - 1], knots[i], after,
                                                         1.f * step / samples_);
        line_.push_back({point, line_.back().distance + Distance(line_.back().point, point)});
      }
    }
  }

  void Apply(float progress) override {
    // An ease that overshoots stops at the ends of the line.
    const float distance = Clamp01(progress) * line_.back().distance;
    channel_.set(node_, PointAt(distance));
    // The line holds the first knot and then samples_ entries per piece, so knot k is at k *
    // samples_. With 10 samples and the start put in front, point 0 is at entry 10. A long frame
    // reports each point it passed, in order. The count goes up before the call, so a Reset from
    // the callback is kept.
    while (onWaypoint && reached_ < points_.size() &&
           distance >= line_[(firstGivenKnot_ + reached_) * samples_].distance) {
      onWaypoint(static_cast<int>(reached_++));
    }
  }

  void Reset() override { reached_ = 0; }

 private:
  static constexpr float kSamePoint = 1e-3f;

  struct Sample {
    Vec2 point;
    float distance;
  };

  Vec2 PointAt(float distance) const {
    // Finds the first sample strictly farther on, so the division below never has a zero divisor,
    // even where samples coincide. The first sample is at 0, so there is always one before the
    // result.
    const auto next = std::ranges::upper_bound(line_, distance, {}, &Sample::distance);
    if (next == line_.end()) return line_.back().point;
    const Sample& last = next[-1];
    return Lerp(last.point, next->point,
                (distance - last.distance) / (next->distance - last.distance));
  }

  Node& node_;
  Channel channel_;
  std::vector<Vec2> points_;
  int samples_;
  std::vector<Sample> line_;
  size_t firstGivenKnot_ = 0;
  size_t reached_ = 0;
};

// Swings from the start value through each offset, in equal times, and back.
class SwingTrack final : public Track {
 public:
  SwingTrack(Node& node, Channel channel, std::vector<Vec2> offsets)
      : node_(node), channel_(channel), offsets_(std::move(offsets)) {
    // Rest at both ends makes the swing finish where it began, and gives Apply at least one leg.
    offsets_.insert(offsets_.begin(), Vec2{0, 0});
    offsets_.emplace_back(0, 0);
  }

  void Begin() override { rest_ = channel_.get(node_); }

  void Apply(float progress) override {
    // Three given offsets make five entries and four legs, so a progress of 0.375 is place 1.5,
    // halfway through leg 1.
    const float place = Clamp01(progress) * (offsets_.size() - 1);
    // At the very end the place is the last entry; the cap keeps it in the last leg with t = 1 and
    // the next entry in range.
    const size_t from = std::min(static_cast<size_t>(place), offsets_.size() - 2);
    // Each leg starts fast and slows towards its offset.
    const float t = Evaluate(Ease::OutQuad, place - from);
    channel_.set(node_, rest_ + Lerp(offsets_[from], offsets_[from + 1], t));
  }

 private:
  Node& node_;
  Channel channel_;
  std::vector<Vec2> offsets_;
  Vec2 rest_{0, 0};
};

// Vibrato counts legs per second: 10 over half a second makes 5 legs, so 4 offsets between the two
// rests. There is at least one offset, however short the time.
int SwingCount(int vibrato, float seconds) {
  return std::max(static_cast<int>(vibrato * seconds), 2) - 1;
}

Tween Shake(Node& node, Channel channel, float seconds, const ShakeOptions& options) {
  const int count = SwingCount(options.vibrato, seconds);
  std::vector<Vec2> offsets;
  float angle = EffectRng().Range(0.f, 360.f);
  for (int i = 0; i < count; ++i) {
    // With four offsets the fade leaves 1, 0.75, 0.5 and 0.25 of the strength.
    const float left = options.fadeOut ? 1 - 1.f * i / count : 1;
    offsets.push_back(Heading(angle) * options.strength * left);
    // Turns to the opposite side, give or take the randomness in degrees.
    angle += 180 + EffectRng().Range(-options.randomness, options.randomness);
  }
  return Tweener::Start(node, seconds, std::make_unique<SwingTrack>(node, channel, offsets));
}

Tween Punch(Node& node, Channel channel, Vec2 punch, float seconds, int vibrato, float elasticity) {
  const int count = SwingCount(vibrato, seconds);
  std::vector<Vec2> offsets;
  for (int i = 0; i < count; ++i) {
    // Even swings go with the punch and odd ones against it, scaled by the elasticity. Four
    // offsets at an elasticity of 0.5 give 1, -0.375, 0.5 and -0.125 of the punch.
    offsets.push_back(punch * (1 - 1.f * i / count) * (i % 2 == 0 ? 1 : -elasticity));
  }
  return Tweener::Start(node, seconds, std::make_unique<SwingTrack>(node, channel, offsets));
}

}  // namespace

// The start is read when the tween begins, which can be later than this call.
Tween MovePath(NodeRef node, std::vector<Vec2> points, float seconds, int samples) {
  return Tweener::Start(*node, seconds,
                        std::make_unique<PathTrack>(*node, kWorld, std::move(points), samples));
}

Tween MoveLocalPath(NodeRef node, std::vector<Vec2> points, float seconds, int samples) {
  return Tweener::Start(*node, seconds,
                        std::make_unique<PathTrack>(*node, kLocal, std::move(points), samples));
}

Tween ShakePosition(NodeRef node, float seconds, const ShakeOptions& options) {
  return Shake(*node, kLocal, seconds, options);
}

Tween PunchRotation(NodeRef node, float degrees, float seconds, int vibrato, float elasticity) {
  return Punch(*node, kAngle, {degrees, 0}, seconds, vibrato, elasticity);
}

// Adds the same amount to both axes, on top of the scale the node has when the tween begins.
Tween PunchScale(NodeRef node, float punch, float seconds, int vibrato, float elasticity) {
  return Punch(*node, kScale, {punch, punch}, seconds, vibrato, elasticity);
}

}  // namespace tessory
