#pragma once

#include "board/rules/layout.h"

namespace tessory::TilvaneHelper {

// Whether at most three straight runs through empty cells lead from one cell to the other. A detour
// below both does not count.
bool Check2Points(const Layout& layout, Cell from, Cell to);

}  // namespace tessory::TilvaneHelper
