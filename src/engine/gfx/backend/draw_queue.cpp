/*
 * Cuts a frame's shapes into visible pieces and gathers these into draw calls. Add notes large
 * opaque shapes as occluders; Finish sorts them, cuts the shapes against those in front, batches
 * the pieces by material and triangulates batch after batch, so that a call's vertices lie
 * together. A shape is known by its index, which is also its depth. Begin comes first, as it sets
 * the target that areas are measured against, and the calls are complete only after Finish.
 */
#include "engine/gfx/backend/draw_queue.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/gfx/backend/polygon.h"

namespace tessory {
namespace {

// As parts of the target. Below these, the extra triangles and calls cost more than they save.
constexpr float kSmallestOccluder = 0.02f;
constexpr float kSmallestCut = 0.01f;
constexpr float kSmallestUnblended = 0.5f;

// The whole pixels whose centres are safely inside. Cutting between pixels leaves no cracks.
Rect PixelsInside(const Rect& rect) {
  // Just under half leaves out a centre that lies on the edge itself: a left edge at 10.3 keeps
  // pixel 10, whose centre is 10.5, but one at 10.5 gives ceil(10.01) = 11.
  constexpr float kAlmostHalf = 0.49f;
  return {glm::ceil(rect.min - kAlmostHalf), glm::floor(rect.max + kAlmostHalf)};
}

// Inline, as batching tests pairs by the thousand.
bool Touch(const Rect& a, const Rect& b) {
  return a.min.y < b.max.y && b.min.y < a.max.y && a.min.x < b.max.x && b.min.x < a.max.x;
}

std::array<Rect, 4> Surround(const Rect& outer, const Rect& hole) {
  // Two strips of full width, then two only as high as the hole, so that no pixel is in two of
  // them and blended twice. A strip is empty where the hole reaches the edge.
  return {{{outer.min, {outer.max.x, hole.min.y}},
           {{outer.min.x, hole.max.y}, outer.max},
           {{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
           {{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}}}};
}

}  // namespace

void DrawQueue::Begin(Vec2 targetPixels) {
  target_ = {{0, 0}, targetPixels};
  shapes_.clear();
  occluders_.clear();
  batchCount_ = 0;
  calls_.clear();
  vertices_.clear();
  pieceCount_ = 0;
  coveredPixels_ = 0;
}

void DrawQueue::Add(const Shape& shape) {
  shapes_.push_back(shape);
  const float opaqueShare = Area(shape.opaque) / Area(target_);
  if (opaqueShare < kSmallestOccluder) return;
  const Rect opaque = PixelsInside(shape.opaque);
  occluders_.push_back({opaque, shapes_.size() - 1});
  // The opaque part fills the same pixels as the visible one, so blending would change nothing.
  if (opaqueShare >= kSmallestUnblended && opaque == PixelsInside(shape.visible)) {
    shapes_.back().material.blended = false;
  }
}

void DrawQueue::Finish() {
  // The largest first leaves the fewest pieces.
  std::ranges::sort(occluders_, std::greater{}, [](const Occluder& o) { return Area(o.rect); });
  for (size_t i = 0; i < shapes_.size(); ++i) CutAndBatch({shapes_[i].visible, i}, 0);

  for (const Batch& batch : std::span(batches_).first(batchCount_)) {
    const int first = static_cast<int>(vertices_.size());
    for (const Piece& piece : batch.pieces) Triangulate(piece);
    const int count = static_cast<int>(vertices_.size()) - first;
    if (count > 0) calls_.push_back({batch.material, first, count});
  }
}

bool DrawQueue::CoversTarget() const {
  // The front one is the largest only once Finish has sorted them.
  return !occluders_.empty() && Encloses(occluders_.front().rect, target_);
}

void DrawQueue::CutAndBatch(const Piece& piece, size_t firstOccluder) {
  for (size_t i = firstOccluder; i < occluders_.size(); ++i) {
    const Occluder& occluder = occluders_[i];
    // The sort has mixed the depths, so the index tells: an occluder hides only shapes added
    // before it, and not its own.
    if (occluder.shape <= piece.shape || !Touch(occluder.rect, piece.rect)) continue;
    if (Encloses(occluder.rect, piece.rect)) return;
    const Rect hidden = piece.rect.Intersection(occluder.rect);
    if (Area(hidden) < kSmallestCut * Area(target_)) continue;
    // A piece from (0, 0) to (100, 100) under an occluder from (0, 30) to (100, 100) keeps one
    // strip, 30 high. The strips go on from the next occluder, as the earlier ones are dealt with.
    for (const Rect& rest : Surround(piece.rect, hidden)) {
      if (!rest.IsEmpty()) CutAndBatch({rest, piece.shape}, i + 1);
    }
    return;
  }
  Batch& batch = BatchFor(shapes_[piece.shape].material, piece.rect);
  batch.pieces.push_back(piece);
  batch.bounds = {glm::min(batch.bounds.min, piece.rect.min),
                  glm::max(batch.bounds.max, piece.rect.max)};
}

bool DrawQueue::Batch::Overlaps(const Rect& rect) const {
  return Touch(bounds, rect) && std::any_of(pieces.rbegin(), pieces.rend(),
                                            [&](const Piece& p) { return Touch(p.rect, rect); });
}

// The earliest batch that will do, which leaves the most room for what comes on top. One of the
// shape's own material comes first, as the others shade dearer.
DrawQueue::Batch& DrawQueue::BatchFor(const Material& material, const Rect& rect) {
  size_t earliest = 0;
  while (earliest < batchCount_ && !material.FitsIn(batches_[earliest].material)) ++earliest;

  Batch* same = nullptr;
  Batch* alike = nullptr;
  // From the top down. The piece may join a batch that it overlaps, as it is then drawn after what
  // is there, but must not go below it, so the search ends there.
  for (size_t i = batchCount_; i-- > earliest;) {
    const Material& other = batches_[i].material;
    if (other == material) {
      same = &batches_[i];
    } else if (material.FitsIn(other)) {
      alike = &batches_[i];
    }
    if (i > earliest && batches_[i].Overlaps(rect)) break;
  }
  if (Batch* found = same ? same : alike) return *found;

  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  batch.material = material;
  batch.bounds = rect;
  batch.pieces.clear();
  return batch;
}

void DrawQueue::Triangulate(const Piece& piece) {
  Polygon polygon(shapes_[piece.shape]);
  polygon.ClipTo(piece.rect);
  const std::span<const Vertex> corners = polygon.Corners();
  // A fan around the first corner: five corners give three triangles, and fewer than three give
  // none.
  for (size_t i = 2; i < corners.size(); ++i) {
    vertices_.insert(vertices_.end(), {corners[0], corners[i - 1], corners[i]});
  }
  coveredPixels_ += polygon.Area();
  ++pieceCount_;
}

}  // namespace tessory
