/*
 * Searches for drags on copies of the layout, so the caller's board is never changed. FindMove
 * tries the blocks in kCellsFromTop order and returns the first path found; the merging and
 * digging searches share it and differ only in their goal. The digging goal itself calls the
 * merging search on the board that a move would leave behind.
 */
#include "bot/move_planner.h"

#include <deque>
#include <functional>
#include <utility>

#include "board/rules/drag_limits.h"
#include "board/rules/gravity.h"
#include "engine/math/random.h"

namespace tessory {
namespace {

constexpr int kMostRandomStops = 4;

// The held cells are moved along with the grid, so that later checks find the piece where it now
// is.
Layout Dragged(Layout layout, Cell offset) {
  layout.Move(layout.held, offset);
  for (Cell& cell : layout.held) cell = cell + offset;
  return layout;
}

// Whether a move will do, given the board with the held piece where it has got to, and a next step.
using Goal = std::function<bool(const Layout& there, Cell step)>;

DragPath ShortestMoveFrom(Layout layout, Cell start, const Goal& willDo) {
  layout.held = layout.PieceAt(start);
  Grid<bool> reached;
  reached[start] = true;
  // The queue holds whole paths and grows one step at a time, so the first path that meets the
  // goal is a shortest one for this block.
  for (std::deque<DragPath> open{{start}}; !open.empty(); open.pop_front()) {
    const Cell at = open.front().back();
    const Layout there = Dragged(layout, at - start);
    for (Cell step : {kDown, kLeft, kRight, kUp}) {
      // CheckNeighbor comes first, so the grid of reached cells is read only where the step has
      // been allowed.
      if (!CheckNeighbor(there, step, /*isBoardMoving=*/false) || reached[at + step]) continue;
      DragPath path = open.front();
      path.push_back(at + step);
      if (willDo(there, step)) return path;
      if (CanMerge(there, step)) continue;
      reached[at + step] = true;
      open.push_back(std::move(path));
    }
  }
  return {};
}

DragPath FindMove(const Layout& layout, const Goal& willDo) {
  for (Cell cell : kCellsFromTop) {
    if (!layout.HasBlock(cell)) continue;
    if (DragPath path = ShortestMoveFrom(layout, cell, willDo); !path.empty()) return path;
  }
  return {};
}

bool OpensMerge(const Layout& there, Cell step) {
  if (CanMerge(there, step)) return true;
  Layout after = Dragged(there, step);
  // Any other place only leads to one of these.
  if (DropDistance(after, std::exchange(after.held, {})) > 0) return false;
  while (IsNeedToShift(after)) RunFallPass(after);
  // Any pair that can be merged once the pile has come to rest will do, whether or not it includes
  // the moved piece.
  return !FindMergingMove(after).empty();
}

}  // namespace

DragPath FindMergingMove(const Layout& layout) { return FindMove(layout, CanMerge); }
DragPath FindDiggingMove(const Layout& layout) { return FindMove(layout, OpensMerge); }

DragPath RandomMove(const Layout& layout, Random& random) {
  const std::vector<Cell> blocks = GetListBlockOrderByValue(layout);
  if (blocks.empty()) return {};
  DragPath path{random.Pick(blocks)};
  for (int stops = random.Range(0, kMostRandomStops + 1); stops > 0; --stops) {
    // Cells are picked independently and may repeat or lie far apart. With no stops the path is
    // one cell, a mere tap on the block.
    path.push_back(random.Pick(kCellsFromTop));
  }
  return path;
}

}  // namespace tessory
