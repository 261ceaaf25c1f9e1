#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/gfx/sorting.h"

namespace tessory {

class Painter;

// Where and how one graphic appears in this frame.
struct Placement {
  Affine toWorld;
  // The node's rectangle in its own units.
  Rect rect;
  // To multiply the graphic's colour by: its tint and the alpha of the groups above it.
  Color tint;
  // The part of the world it may cover.
  Rect clip;
};

// Base of everything that is drawn or can be touched. A node carries at most one, which fills the
// node's rectangle. A disabled graphic is neither drawn nor touched.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  void SetColorWithOutAlpha(Color color) { color_ = color.WithAlpha(color_.a); }

  // A second colour factor, so that press feedback leaves the graphic's own colour alone.
  Color tint = kWhite;
  // From 0, in colour, to 1, grey.
  float grey = 0;
  bool raycastTarget = false;
  // Without its own, a graphic sorts with its canvas.
  std::optional<Sorting> sorting;

  virtual void Draw(Painter& painter, const Placement& placement) = 0;

 private:
  Color color_ = kWhite;
};

// Takes touches and draws nothing.
class TouchArea final : public Graphic {
 public:
  TouchArea() { raycastTarget = true; }
  void Draw(Painter&, const Placement&) override {}
};

}  // namespace tessory
