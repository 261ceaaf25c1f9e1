#pragma once

#include <span>
#include <vector>

#include "engine/gfx/backend/shape.h"

namespace tessory {

// Turns a frame's shapes into few draw calls that fill few pixels: it cuts away what large opaque
// shapes hide, and lets a shape join an earlier call when it overlaps nothing drawn in between.
// Reuses its memory from frame to frame.
class DrawQueue {
 public:
  struct Call {
    Material material;
    int firstVertex;
    int vertexCount;
  };

  void Begin(Vec2 targetPixels);
  // From back to front.
  void Add(const Shape& shape);
  void Finish();

  std::span<const Call> Calls() const { return calls_; }
  // Three for each triangle.
  std::span<const Vertex> Vertices() const { return vertices_; }
  bool CoversTarget() const;
  int PieceCount() const { return pieceCount_; }
  // In whole targets.
  float CoveredArea() const { return coveredPixels_ / Area(target_); }

 private:
  struct Occluder {
    Rect rect;
    size_t shape;
  };
  // The part of a shape that lies in a rectangle.
  struct Piece {
    Rect rect;
    size_t shape;
  };
  struct Batch {
    bool Overlaps(const Rect& rect) const;

    Material material;
    Rect bounds;
    std::vector<Piece> pieces;
  };

  void CutAndBatch(const Piece& piece, size_t firstOccluder);
  Batch& BatchFor(const Material& material, const Rect& rect);
  void Triangulate(const Piece& piece);

  Rect target_;
  std::vector<Shape> shapes_;
  std::vector<Occluder> occluders_;
  // Those past `batchCount_` only keep their memory.
  std::vector<Batch> batches_;
  size_t batchCount_ = 0;
  std::vector<Call> calls_;
  std::vector<Vertex> vertices_;
  int pieceCount_ = 0;
  float coveredPixels_ = 0;
};

}  // namespace tessory
