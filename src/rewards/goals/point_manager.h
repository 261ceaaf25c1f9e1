#pragma once

#include <span>
#include <vector>

#include "engine/core/node.h"

namespace tessory {

class Image;
class Text;

// A numbered marker on a milestone bar.
struct Point {
  void SetValue(int value) const;
  void SetHighlightPoint(bool on) const;

  Handle<Image> point;
  Handle<Text> txtValue;
};

// The markers of one bar, in order.
class PointManager final : public Component {
 public:
  explicit PointManager(std::vector<Point> points) : points_(std::move(points)) {}

  // There must be a value for each marker.
  void Init(std::span<const int> values);
  // Lights the markers up to and including `index`; -1 lights none.
  void SetHighLight(int index);

 private:
  std::vector<Point> points_;
};

// A marker at each of the positions.
PointManager& AddPointManager(Node& parent, std::span<const Vec2> positions, float size = 44);

}  // namespace tessory
