#pragma once

#include <vector>

#include "engine/gfx/graphic.h"

namespace tessory {

// The graphics of a tree from back to front, for drawing and for finding what a touch hits.
class DisplayList {
 public:
  struct Item {
    Graphic* graphic;
    Placement placement;
    Sorting sorting;
    int sequence;
    bool takesTouches;
  };

  // `view` is the part of the world that shows. Reuses its memory from one build to the next.
  void Build(const Node& root, const Rect& view);

  const std::vector<Item>& Items() const { return items_; }
  // The topmost raycast target under a world point.
  Graphic* Raycast(Vec2 world) const;

 private:
  struct Inherited {
    Affine toWorld;
    Rect clip;
    Sorting sorting;
    float alpha = 1;
    bool blocksRaycasts = true;
  };

  void Collect(const Node& node, Inherited state);

  std::vector<Item> items_;
};

}  // namespace tessory
