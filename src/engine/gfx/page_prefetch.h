#pragma once

#include <functional>

#include "engine/gfx/sprite.h"

namespace tessory {

class Node;

// Starts decoding the pages of the pictures below a node, so that they are ready when they first
// show: those of its active nodes, leaving out the branches that `skip` picks. The node itself may
// be asleep, as a scene that waits for its activation.
void PrefetchPagesUnder(const Node& root, const std::function<bool(const Node&)>& skip = {});
// The same for one sprite, which need not be in the scene yet.
void PrefetchPageOf(Sprite sprite);

}  // namespace tessory
