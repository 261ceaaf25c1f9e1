#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/gfx/sorting.h"

namespace tessory {

// Sorts the graphics below it as one. Disabling it only stops their drawing and their touches.
class Canvas final : public Component {
 public:
  explicit Canvas(Sorting initial = {}) : sorting(initial) {}

  // Makes the node cover the screen, in units in which `layout` just fits, origin at the centre.
  Canvas& FitToScreen(Vec2 layout);

  Sorting sorting;
  // When off, it sorts with the canvas above it.
  bool overrideSorting = true;

 private:
  void Fit(Vec2 layout);
};

// Fades or switches off everything below it.
class CanvasGroup final : public Component {
 public:
  // Whether every group at and above the node is interactable.
  static bool AllowsInteraction(const Node& node);

  float alpha = 1;
  // When off, controls below still stop touches but do not work.
  bool interactable = true;
  // When off, touches pass through.
  bool blocksRaycasts = true;
};

}  // namespace tessory
