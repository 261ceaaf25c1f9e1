#pragma once

#include <vector>

#include "engine/ui/axis.h"

namespace tessory {

enum class RowAlign { Start, Center, End };

struct RowStyle {
  // Vertical makes a column, from the top down.
  Axis axis = Axis::Horizontal;
  float spacing = 0;
  // Kept clear at both ends.
  float padding = 0;
  RowAlign align = RowAlign::Center;
  // Makes the node as long as its children need. Otherwise, texts shrink if they would overflow it.
  bool fitToChildren = false;
};

// Lines up its node's active children, leaving their places across the axis alone. A child with a
// Text is first made as long as that prefers. Changes are picked up before the frame is drawn.
class LayoutRow final : public Component {
 public:
  explicit LayoutRow(const RowStyle& style = {}) : style_(style) {}

  // For code that needs the new places at once.
  void Rebuild();

  void LateUpdate() override;

 private:
  struct Slot {
    Node* child;
    float length;
    bool isText;

    bool operator==(const Slot&) const = default;
  };

  void Measure();
  void Arrange();

  RowStyle style_;
  std::vector<Slot> slots_;
  // What was last arranged. While that holds, tweens are free to move the children.
  std::vector<Slot> arranged_;
  Rect arrangedIn_;
};

}  // namespace tessory
