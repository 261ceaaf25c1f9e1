#include "board/dynamic_grid.h"

#include <fmt/core.h>

#include "art/board.h"
#include "board/board_sorting.h"
#include "engine/gfx/image.h"
#include "foundation/ui/screen_scale.h"

namespace tessory {
namespace {

constexpr float kHeightOfMiddle = 0.74f;
// The middle of the board, counted in cells from cell (0, 0).
constexpr Vec2 kMiddle{(kBoardCols - 1) / 2.f, (kBoardRows - 1) / 2.f};
// The frame's picture is drawn in menu units.
constexpr float kUnitsPerCell = 78;
constexpr float kFrameMargin = 0.3f;
// Until a theme sets its own.
constexpr float kCellAlpha = 0.05f;

// Halves go to the even neighbour.
int Nearest(float value, int count) {
  return static_cast<int>(Clamp(std::nearbyint(value), 0, static_cast<float>(count - 1)));
}

}  // namespace

float DynamicGrid::CellDistance() { return ScreenScale::RatioScale(); }
float DynamicGrid::OffsetPosition() { return ScreenScale::RatioScale() * kHeightOfMiddle; }

Vec2 DynamicGrid::CellCenter(Cell cell) {
  const Vec2 inCells{cell.col - kMiddle.x, kMiddle.y - cell.row + OffsetPosition()};
  return inCells * CellDistance();
}

Cell DynamicGrid::CellAt(Vec2 world) {
  const Vec2 inCells = world / CellDistance();
  return {Nearest(kMiddle.y + OffsetPosition() - inCells.y, rows),
          Nearest(inCells.x + kMiddle.x, cols)};
}

// The screen's ratio scale is only known once the whole scene has woken.
void DynamicGrid::Start() {
  node().SetLocalScale(CellDistance()).SetPosition({0, OffsetPosition() * CellDistance()});
}

void DynamicGrid::Awake() {
  Node& frameNode = node().AddChild("Frame").SetSize(Vec2(cols, rows) + 2 * kFrameMargin);
  Image& frame = frameNode.Add<Image>(art::board::frame);
  frame.sliceScale = 1 / kUnitsPerCell;
  frame.sorting = sorting::kBoardFrame;

  for (Cell cell : kCellsFromTop) {
    Node& child = node().AddChild(fmt::format("cell_{}_{}", cell.row, cell.col));
    child.SetSize(Vec2(cellScale)).SetLocalPosition({cell.col - kMiddle.x, kMiddle.y - cell.row});
    cells_[cell] = child.Add<Image>(art::board::cell);
    cells_[cell]->sorting = sorting::kBoardFrame + 1;
    cells_[cell]->SetAlpha(kCellAlpha);
  }
}

void DynamicGrid::SetSpriteRenderersSprite(Sprite sprite, float alpha) {
  for (Cell cell : kCellsFromTop) {
    cells_[cell]->SetSprite(sprite);
    cells_[cell]->SetAlpha(alpha);
  }
}

void DynamicGrid::SetSpriteRenderersColor(Color color) {
  for (Cell cell : kCellsFromTop) cells_[cell]->SetColor(color);
}

}  // namespace tessory
