#pragma once

namespace tessory {

class Node;

// The background, the block looks and the touch effects.
void AddLooks(Node& scene);

}  // namespace tessory
