#pragma once

#include "engine/core/node.h"

namespace tessory {

class Image;

// Rays that stand still until their screen turns them.
Image& AddSunburst(Node& parent, Vec2 at, float diameter);
// From upright, by that angle in that time, over and over until its node's tweens are killed.
void KeepTurning(NodeRef light, float degrees, float seconds);
// The pace of the lights on the tips and in the shop.
void KeepTurningSlowly(NodeRef light);

}  // namespace tessory
