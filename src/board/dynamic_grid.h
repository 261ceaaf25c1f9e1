#pragma once

#include "engine/gfx/sprite.h"
#include "engine/math/math.h"
#include "foundation/cell.h"
#include "foundation/core/singleton.h"

namespace tessory {

class Image;

// Lays out the frame and the background cells, and converts between cells and the world. A cell is
// one world unit wide on a 9:16 screen, and shrinks with the screen's ratio scale.
class DynamicGrid final : public SceneSingleton<DynamicGrid> {
 public:
  static constexpr int rows = kBoardRows;
  static constexpr int cols = kBoardCols;
  // How much of its cell a block fills.
  static constexpr float cellScale = 1 / 1.086f;

  static float CellDistance();
  // A resting block's world scale.
  static float BlockScale() { return cellScale * CellDistance(); }
  // The height of the board's middle, in cells.
  static float OffsetPosition();
  static Vec2 CellCenter(Cell cell);
  // Every point has a cell: one outside the board gets the nearest.
  static Cell CellAt(Vec2 world);

  void Awake() override;
  void Start() override;

  void SetSpriteRenderersSprite(Sprite sprite, float alpha);
  void SetSpriteRenderersColor(Color color);

 private:
  Grid<Handle<Image>> cells_;
};

}  // namespace tessory
