#pragma once

#include <vector>

#include "session/tutorial/board_pointer.h"

namespace tessory {

// Part of a circle, starting level with its centre and turning upward. The angle is in degrees.
struct Arc {
  Vec2 center{0, 0};
  float radius = 2;
  bool clockwise = true;
  float angle = 180;

  Vec2 PointAt(float degrees) const;
  // At 1/20 to 19/20 of the angle.
  std::vector<Vec2> CreatePath() const;
};

// The tutorial's hand on the board. It sweeps along an arc or walks along points, over and over.
class PerfectArcMove final : public BoardPointer<PerfectArcMove> {
 public:
  using BoardPointer::BoardPointer;

  // Around the place where the hand is now.
  void InitCirleMotion(float radius, bool clockwise, float angle);
  // Through points in the world.
  void InitMotion(std::vector<Vec2> points);

  // These do nothing while no hand is on the board.
  static void FadeInHand();
  static void FadeOutHand();
  static void HideHand();

 private:
  void Restart();
  void Stop();
  Routine Point();
  Tween FollowPath();

  Vec2 start_{0, 0};
  std::vector<Vec2> path_;
  bool isCircleMove_ = true;
};

}  // namespace tessory
