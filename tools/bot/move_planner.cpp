#include "bot/move_planner.h"

#include <deque>

#include "board/rules/drag_limits.h"
#include "engine/core/random.h"

namespace tessory {
namespace {

constexpr int kMostRandomStops = 4;

Layout Dragged(Layout layout, Cell offset) {
  layout.Move(layout.held, offset);
  for (Cell& cell : layout.held) cell = cell + offset;
  return layout;
}

DragPath ShortestMergeFrom(Layout layout, Cell start) {
  layout.held = layout.PieceAt(start);
  Grid<bool> reached;
  reached[start] = true;
  for (std::deque<DragPath> open{{start}}; !open.empty(); open.pop_front()) {
    const Cell at = open.front().back();
    const Layout there = Dragged(layout, at - start);
    for (Cell step : {kDown, kLeft, kRight, kUp}) {
      if (!CheckNeighbor(there, step, /*isBoardMoving=*/false) || reached[at + step]) continue;
      DragPath path = open.front();
      path.push_back(at + step);
      if (CanMerge(there, step)) return path;
      reached[at + step] = true;
      open.push_back(std::move(path));
    }
  }
  return {};
}

}  // namespace

DragPath FindMergingMove(const Layout& layout) {
  for (Cell cell : kCellsFromTop) {
    if (!layout.HasBlock(cell)) continue;
    if (DragPath path = ShortestMergeFrom(layout, cell); !path.empty()) return path;
  }
  return {};
}

DragPath RandomMove(const Layout& layout, Random& random) {
  const std::vector<Cell> blocks = GetListBlockOrderByValue(layout);
  if (blocks.empty()) return {};
  DragPath path{random.Pick(blocks)};
  for (int stops = random.Range(0, kMostRandomStops + 1); stops > 0; --stops) {
    path.push_back(random.Pick(kCellsFromTop));
  }
  return path;
}

}  // namespace tessory
