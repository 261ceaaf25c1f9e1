#pragma once

#include "board/rules/layout.h"
#include "foundation/constant.h"

// Where the held piece, `Layout::held`, may go.
namespace tessory {

// How far, in world units, a held block leans towards a cell that it may not enter.
inline constexpr float kLeanDistance = Constant::LIMIT_DISTANCE;

// Whether each held block, moved by the step, finds a free cell or its own value. While the board
// is moving, an equal block above or below is out of reach: that merge is left to gravity.
bool CheckNeighbor(const Layout& layout, Cell step, bool isBoardMoving);

// Cuts the finger's pull on the piece, measured from its cell with y up, to what its neighbours
// allow.
Vec2 CalculateLimit(const Layout& layout, Vec2 pull, bool isBoardMoving);

// Whether a held block, moved by the step, meets its own value.
bool CanMerge(const Layout& layout, Cell step);

// The tutorial's script: which block each step lets the player take, where it may be let go, and
// the column that it returns to from anywhere else.
bool TutorialAllowsPick(int step, Cell cell);
bool TutorialAllowsDrop(int step, int column);
int TutorialHomeColumn(int step);

}  // namespace tessory
