#pragma once

namespace tessory {

class Node;

// Stores the start point and begins a new game from it.
void RestartFrom(int startPoint);

// Adds "Continue", "End" and "StartFrom".
void AddGameOverScreens(Node& scene);

}  // namespace tessory
