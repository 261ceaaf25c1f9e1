/*
 * Lays a sprite or texture out in its node's rectangle and hands it to the painter piece by piece.
 * LayOut builds a Sheet, which ties places in the node to texels along each axis. A partial fill
 * along an axis then alters that sheet before DrawSlices emits up to nine cells, while a partial
 * radial fill goes to DrawSector instead. The frame is looked up once in SetSprite and reused by
 * each draw.
 */
#include "engine/gfx/image.h"

#include <algorithm>
#include <array>

#include "engine/core/per_run.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/texture.h"

namespace tessory {
namespace {

constexpr int kX = 0, kY = 1;

// One axis of a picture, in three stretches: a border, the middle and a border. Each of the four
// stops pins a place in the node to a texel.
struct Stops {
  // In the node's units, rising from the first stop to the last; the texels may run either way.
  std::array<float, 4> place;
  std::array<float, 4> texel;

  float Length() const { return place[3] - place[0]; }
  float Borders() const { return Length() - (place[2] - place[1]); }

  float TexelAt(float at) const {
    // Passes over stretches without length, as the borders of an unsliced picture are. With places
    // 0, 10, 90, 100 and texels 0, 5, 15, 20, place 50 falls halfway along the middle and gives
    // texel 10.
    size_t i = 0;
    while (i < 2 && (at > place[i + 1] || place[i + 1] <= place[i])) ++i;
    const float length = place[i + 1] - place[i];
    return length > 0 ? Lerp(texel[i], texel[i + 1], (at - place[i]) / length) : texel[i];
  }

  void Flip() {
    // Mirrors the places within the same ends, so that they rise again after the reversal: 0, 10,
    // 70, 100 becomes 0, 30, 90, 100, and the borders change sides.
    const float ends = place[0] + place[3];
    std::ranges::reverse(place);
    std::ranges::reverse(texel);
    for (float& at : place) at = ends - at;
  }

  // Cuts off what lies outside.
  void Crop(float from, float to) {
    // TexelAt must see the uncut stops while these are being changed.
    const Stops whole = *this;
    for (size_t i = 0; i < place.size(); ++i) {
      place[i] = Clamp(place[i], from, to);
      // Only stops that moved get a new texel. Cropping places 0, 10, 90, 100 to 0 and 50 gives 0,
      // 10, 50, 50, which leaves the far border with no length.
      if (place[i] != whole.place[i]) texel[i] = whole.TexelAt(place[i]);
    }
  }

  // Moves the ends, with their borders, which are squashed if they no longer fit.
  void Resize(float from, float to) {
    const float before = place[1] - place[0], after = place[3] - place[2];
    // Two borders of 10 in a length of 10 are squashed by 0.5, to 5 each. The std::max below keeps
    // rounding from turning the middle inside out.
    const float squash = Borders() > to - from ? (to - from) / Borders() : 1;
    place = {from, from + before * squash, std::max(from + before * squash, to - after * squash),
             to};
  }
};

// A picture laid out in a node.
struct Sheet {
  std::array<Stops, 2> axes;
  float texelsPerUnit;
  // The part of the picture inside the node; the gradient and the radial fill span this.
  Rect rect;
  Color top, bottom;

  Color ColorAt(float y) const { return Lerp(bottom, top, (y - rect.min.y) / rect.Size().y); }
  Corner CornerAt(Vec2 point) const {
    return {point, {axes[kX].TexelAt(point.x), axes[kY].TexelAt(point.y)}, ColorAt(point.y)};
  }
};

Rect FittedRect(const Image& image, const Rect& rect, Vec2 shape) {
  if (!image.preserveAspect && !image.cover) return rect;
  const Vec2 scales = rect.Size() / shape;
  // A square picture in a rectangle of 100 by 50 becomes 50 by 50 when its shape is preserved and
  // 100 by 100 when it covers. Cover wins if both are set.
  const float scale = image.cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
  return Rect::Around(rect.Center(), shape * scale);
}

// The same on both axes, so that round corners stay round.
float BorderScale(const SpriteFrame& frame, Vec2 size, float wanted) {
  const Vec2 borders = frame.borderMin + frame.borderMax;
  for (const int axis : {kX, kY}) {
    // Can only lower the scale, so the tighter axis decides: borders of 40 in a size of 20 by 100
    // go from 1 to 0.5.
    if (borders[axis] * wanted > size[axis]) wanted = size[axis] / borders[axis];
  }
  return wanted;
}

Sheet LayOut(const Image& image, const SpriteFrame& frame, const Rect& nodeRect) {
  const Rect rect = FittedRect(image, nodeRect, frame.size);
  // A radial fill draws triangles from the centre to the rim, which cannot follow the bends at the
  // borders.
  const bool sliced = frame.IsSliced() && image.fillMethod != FillMethod::Radial360;
  const float borderScale = sliced ? BorderScale(frame, rect.Size(), image.sliceScale) : 0;
  const Vec2 density = frame.texels.Size() / frame.size;
  const Vec2 stretchedDensity = frame.texels.Size() / rect.Size();

  // Borders keep their scale, so they set the density: 2 texels to a sprite unit, drawn at 0.5,
  // make 4 to a node unit.
  Sheet sheet{.texelsPerUnit = borderScale > 0 ? density.x / borderScale
                                               : std::min(stretchedDensity.x, stretchedDensity.y),
              .rect = rect.Intersection(nodeRect),
              .top = image.color() * image.gradientTop,
              .bottom = image.color() * image.gradientBottom};
  // Texels count downwards.
  const Vec2 first{frame.texels.min.x, frame.texels.max.y};
  const Vec2 last{frame.texels.max.x, frame.texels.min.y};
  // On the y axis the stops climb while texels fall, hence the minus. Unsliced, the step is zero
  // and the inner stops share the texels of the outer ones.
  const Vec2 step = sliced ? density * Vec2(1, -1) : Vec2(0, 0);
  for (const int axis : {kX, kY}) {
    const float before = frame.borderMin[axis], after = frame.borderMax[axis];
    Stops& stops = sheet.axes[axis];
    stops = {{rect.min[axis], rect.min[axis] + before * borderScale,
              rect.max[axis] - after * borderScale, rect.max[axis]},
             {first[axis], first[axis] + before * step[axis], last[axis] - after * step[axis],
              last[axis]}};
    if (axis == kX ? image.flipX : image.flipY) stops.Flip();
    // Only a covering picture reaches beyond the node.
    if (image.cover) stops.Crop(nodeRect.min[axis], nodeRect.max[axis]);
  }
  return sheet;
}

void FillAlong(Sheet& sheet, int axis, float amount, bool fromFarEnd, bool keepEnds) {
  Stops& along = sheet.axes[axis];
  const float length = along.Length() * Clamp01(amount);
  const float from = fromFarEnd ? along.place[3] - length : along.place[0];
  // A plain picture is uncovered bit by bit; a sliced one is shortened in its middle instead.
  if (!keepEnds) return along.Crop(from, from + length);

  // Too short for both its ends, it shrinks to a dot, which stays inside a rounded track.
  if (length < along.Borders()) {
    Stops& across = sheet.axes[1 - axis];
    // With borders of 20 in all, a length of 5 and a breadth of 10, each side loses 3.75, leaving
    // 2.5. This must come before the Resize below, which changes Borders().
    const float inset = across.Length() * (1 - length / along.Borders()) / 2;
    across.Resize(across.place[0] + inset, across.place[3] - inset);
  }
  along.Resize(from, from + length);
}

void DrawSlices(Painter& painter, const Placement& placement, const Brush& brush,
                const Sheet& sheet) {
  const auto& [x, y] = sheet.axes;
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect cell{{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}};
      // An unsliced picture has only its middle cell left after this.
      if (cell.IsEmpty()) continue;
      // The upper stop gives the smaller y texel. A flipped axis yields a rectangle whose min
      // exceeds its max, which carries the mirroring on to the corners.
      const Rect texels{{x.texel[column], y.texel[row + 1]}, {x.texel[column + 1], y.texel[row]}};
      painter.DrawRect(placement, brush, cell, texels, sheet.ColorAt(cell.max.y),
                       sheet.ColorAt(cell.min.y));
    }
  }
}

// Fades a slanted cut out over one pixel, to its left or right as seen from `from`.
void SoftenEdge(Painter& painter, const Placement& placement, const Brush& brush,
                const Corner& from, const Corner& to, bool toTheLeft) {
  const Vec2 edge = to.position - from.position;
  const float pixels = Length(placement.toWorld.ApplyToVector(edge)) * painter.PixelsPerWorldUnit();
  // The edge turned a quarter and divided by its length in pixels is one pixel long in node units:
  // 50 units over 100 pixels gives a step of 0.5.
  const Vec2 step = Vec2(-edge.y, edge.x) / (toTheLeft ? pixels : -pixels);
  const auto faded = [&](const Corner& corner) {
    return Corner{corner.position + step, corner.texel, corner.color.WithAlpha(0)};
  };
  painter.DrawShape(placement, brush, std::array{from, to, faded(to), faded(from)});
}

// A fan of triangles, each reaching from the middle of a side to a corner at most.
void DrawSector(Painter& painter, const Placement& placement, const Brush& brush,
                const Sheet& sheet, float startDegrees, float sweepDegrees) {
  constexpr float kOctant = 45;
  const auto rim = [&](float turned) {
    const Vec2 heading = Heading(startDegrees + std::copysign(turned, sweepDegrees));
    // Pushes the heading out to a square's edge, then stretches it to the rectangle, so a diagonal
    // always meets a corner, whatever the proportions.
    const Vec2 onSquare = heading / std::max(std::abs(heading.x), std::abs(heading.y));
    return sheet.CornerAt(sheet.rect.Center() + onSquare * sheet.rect.Size() / 2.f);
  };
  const Corner hub = sheet.CornerAt(sheet.rect.Center());
  const float total = std::abs(sweepDegrees);
  // A sweep of 100 degrees takes three triangles, ending at 45, 90 and 100. Larger steps could cut
  // across a corner.
  for (float turned = 0; turned < total; turned += kOctant) {
    painter.DrawShape(placement, brush,
                      std::array{hub, rim(turned), rim(std::min(turned + kOctant, total))});
  }
  // Only the moving edge is softened, on the side away from the fill.
  if (total > 0) SoftenEdge(painter, placement, brush, hub, rim(total), sweepDegrees > 0);
}

// Relies on the order of the enum: Bottom is -90, Right 0, Top 90 and Left 180.
float DegreesOf(FillOrigin origin) { return 90.f * (static_cast<int>(origin) - 1); }

}  // namespace

void Image::SetSprite(Sprite sprite) {
  sprite_ = sprite;
  frame_ = sprite ? &PerRun<SpriteLibrary>().Frame(sprite) : nullptr;
  texture_.reset();
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
  // Has to come first, because SetSprite clears texture_.
  SetSprite({});
  texture_ = std::move(texture);
}

Vec2 Image::NativeSize() const {
  if (frame_) return frame_->size;
  return texture_ ? texture_->Texels().Size() : Vec2(0, 0);
}

Brush Image::MakeBrush() const {
  Brush brush{.texture = texture_.get(),
              .grey = grey,
              .flash = flashColor.WithAlpha(flashAmount),
              .shine = shine,
              .additive = additive};
  if (!frame_) return brush;
  brush.texture = &PerRun<SpriteLibrary>().PageOf(*frame_);
  brush.opaqueTexels = frame_->opaqueTexels;
  // Dimming the screen costs a third as much without a texture.
  if (frame_->blank && !brush.HasEffects()) brush.texture = nullptr;
  return brush;
}

void Image::Draw(Painter& painter, const Placement& placement) {
  // With neither sprite nor texture the native size is zero, so past this point one of them exists
  // and the layout has sizes it can divide by.
  if (placement.rect.IsEmpty() || NativeSize().x * NativeSize().y <= 0) return;
  if (Alpha() <= 0 || !painter.Shows(placement, placement.rect)) {
    // Yet to fade or slide into view, as a screen on its way in.
    if (frame_) PerRun<SpriteLibrary>().Prefetch(*frame_);
    return;
  }

  const SpriteFrame frame =
      frame_ ? *frame_ : SpriteFrame{.texels = texture_->Texels(), .size = NativeSize()};
  Sheet sheet = LayOut(*this, frame, placement.rect);
  Brush brush = MakeBrush();
  brush.texelsPerUnit = sheet.texelsPerUnit;

  // A full circle is drawn as an ordinary picture below, borders included.
  if (fillMethod == FillMethod::Radial360 && fillAmount < 1) {
    const float sweep = Clamp01(fillAmount) * (fillClockwise ? -360 : 360);
    DrawSector(painter, placement, brush, sheet, DegreesOf(fillOrigin), sweep);
    return;
  }
  if (fillMethod == FillMethod::Horizontal) {
    FillAlong(sheet, kX, fillAmount, fillOrigin == FillOrigin::Right, frame.IsSliced());
  } else if (fillMethod == FillMethod::Vertical) {
    FillAlong(sheet, kY, fillAmount, fillOrigin == FillOrigin::Top, frame.IsSliced());
  }
  DrawSlices(painter, placement, brush, sheet);
}

}  // namespace tessory
