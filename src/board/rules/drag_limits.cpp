/*
 * Decides how far the held piece may follow the finger, and which moves the tutorial permits.
 * CalculateLimit asks CheckNeighbor about the vertical and the horizontal step, then about the
 * diagonal if both are open, and cuts a blocked axis to the lean. The layout is only read.
 */
#include "board/rules/drag_limits.h"

#include <algorithm>
#include <iterator>

namespace tessory {
namespace {

constexpr int kAnyRow = -1;

struct TutorialMove {
  Cell from;
  int toColumn;
};

// Indexed by the tutorial's step.
constexpr TutorialMove kTutorialMoves[] = {
    {{kAnyRow, 0}, 2}, {{kAnyRow, 1}, 2}, {{7, 5}, 3},
    {{kAnyRow, 2}, 5}, {{kAnyRow, 4}, 5}, {{kAnyRow, 3}, 5},
};

bool IsScripted(int step) { return step >= 0 && step < std::ssize(kTutorialMoves); }

bool MeetsEqual(const Layout& layout, Cell cell, Cell step) {
  const Cell target = cell + step;
  // A held block moves along with the piece, so an equal value within the piece is no merge.
  return layout.HasBlock(target) && !layout.IsHeld(target) &&
         layout.values[target] == layout.values[cell];
}

float Lean(float distance) { return Clamp(distance, -kLeanDistance, kLeanDistance); }

}  // namespace

bool CheckNeighbor(const Layout& layout, Cell step, bool isBoardMoving) {
  const bool mayMerge = !isBoardMoving || step.col != 0;
  // One blocked block stops the whole piece. With nothing held the answer is true.
  return std::ranges::all_of(layout.held, [&](Cell cell) {
    return layout.IsFree(cell + step) || layout.IsHeld(cell + step) ||
           (mayMerge && MeetsEqual(layout, cell, step));
  });
}

Vec2 CalculateLimit(const Layout& layout, Vec2 pull, bool isBoardMoving) {
  // A pull of 0 counts as down or left, which changes nothing, as Lean(0) is 0.
  const Cell vertical = pull.y > 0 ? kUp : kDown;
  const Cell horizontal = pull.x > 0 ? kRight : kLeft;
  bool cutY = !CheckNeighbor(layout, vertical, isBoardMoving);
  bool cutX = !CheckNeighbor(layout, horizontal, isBoardMoving);
  if (!cutX && !cutY && !CheckNeighbor(layout, vertical + horizontal, isBoardMoving)) {
    // Both sides are open but the corner is not, so the stronger pull wins: (0.6, 0.2) keeps its x
    // and has its y cut. Equal pulls cut x.
    cutY = std::abs(pull.x) > std::abs(pull.y);
    cutX = !cutY;
  }
  return {cutX ? Lean(pull.x) : pull.x, cutY ? Lean(pull.y) : pull.y};
}

bool CanMerge(const Layout& layout, Cell step) {
  return std::ranges::any_of(layout.held,
                             [&](Cell cell) { return MeetsEqual(layout, cell, step); });
}

bool TutorialAllowsPick(int step, Cell cell) {
  if (!IsScripted(step)) return true;
  const Cell from = kTutorialMoves[step].from;
  return cell.col == from.col && (from.row == kAnyRow || cell.row == from.row);
}

bool TutorialAllowsDrop(int step, int column) {
  return !IsScripted(step) || column == kTutorialMoves[step].toColumn;
}

// The step is used as an index without a check, so it must be a scripted one.
int TutorialHomeColumn(int step) { return kTutorialMoves[step].from.col; }

}  // namespace tessory
