/*
 * Sizes a canvas to the camera's view and answers whether the groups above a node let it be used.
 */
#include "engine/gfx/canvas.h"

#include "engine/core/stage.h"

namespace tessory {

Canvas& Canvas::FitToScreen(Vec2 layout) {
  // The signal tells of later moves only, so the first fit is made by hand below.
  stage().camera().moved.Connect(*this, [this, layout] { Fit(layout); });
  Fit(layout);
  return *this;
}

void Canvas::Fit(Vec2 layout) {
  const Camera& camera = stage().camera();
  const float unit = camera.WorldPerUnit(layout);
  // Size times scale gives back the view: a view 16 wide at 0.01 per unit becomes 1600 units.
  node().SetSize(camera.View().Size() / unit).SetWorldScale({unit, unit});
  node().SetPosition(camera.Position());
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
  for (const Node* step = &node; step; step = step->Parent()) {
    const CanvasGroup* group = step->visuals().group;
    // One group that is off anywhere up to the root decides it; a node without groups is allowed.
    if (group && !group->interactable) return false;
  }
  return true;
}

}  // namespace tessory
