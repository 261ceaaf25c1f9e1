#pragma once

#include <memory>

#include "engine/gfx/graphic.h"
#include "engine/gfx/sprite.h"

namespace tessory {

class Texture;
struct Brush;
struct SpriteFrame;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// The side a fill starts from. A horizontal one starts from the left unless this is Right, and a
// vertical one from the bottom unless this is Top.
enum class FillOrigin { Bottom, Right, Top, Left };

// A picture that fills its node's rectangle, in a canvas or in the world. A sprite with borders is
// nine-sliced. Without a sprite or a texture it draws nothing.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}) { SetSprite(sprite); }

  Sprite sprite() const { return sprite_; }
  // Each of these replaces what the other set.
  void SetSprite(Sprite sprite);
  void SetTexture(std::shared_ptr<Texture> texture);
  // The sprite's size in layout units, or the texture's in texels.
  Vec2 NativeSize() const;
  void SetNativeSize() { node().SetSize(NativeSize()); }

  void Draw(Painter& painter, const Placement& placement) override;

  // Keeps the picture's shape, centred inside the rectangle.
  bool preserveAspect = false;
  // Keeps the picture's shape and covers the rectangle, cropping what is left over.
  bool cover = false;
  // The size of the borders, in the node's units for each of the sprite's. They also shrink when
  // the rectangle is too small for them.
  float sliceScale = 1;
  bool flipX = false;
  bool flipY = false;

  // A nine-sliced picture that is filled along an axis keeps both its ends.
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;
  float fillAmount = 1;

  // Colour factors at the top and bottom edges.
  Color gradientTop = kWhite;
  Color gradientBottom = kWhite;
  // Replaces the picture's colours by `flashAmount`, from 0 to 1.
  Color flashColor = kWhite;
  float flashAmount = 0;
  // How far a gleam has swept across it; unseen at 0 and at 1.
  float shine = 0;
  bool additive = false;

 private:
  Brush MakeBrush() const;

  Sprite sprite_;
  const SpriteFrame* frame_ = nullptr;
  std::shared_ptr<Texture> texture_;
};

}  // namespace tessory
