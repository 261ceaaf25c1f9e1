#pragma once

namespace tessory {

class Node;

// Adds a booster's opening flight, the new-block panel and the tip screen.
void AddBoosterScreens(Node& scene);

}  // namespace tessory
