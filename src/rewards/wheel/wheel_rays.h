#pragma once

#include "engine/math/math.h"

namespace tessory {

class Node;

// The sunburst behind the wheel. It fades out under the reward screen, which all but hides it and
// has enough layers to draw without it.
void AddWheelRays(Node& parent, Vec2 wheelCenter);

}  // namespace tessory
