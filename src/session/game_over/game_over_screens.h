#pragma once

namespace tessory {

class Node;

// A goal completed by the game's last move is not announced over its end.
void DropPendingGoalBanner();

// Stores the start point and begins a new game from it.
void RestartFrom(int startPoint);

// Adds "Continue", "End" and "StartFrom".
void AddGameOverScreens(Node& scene);

}  // namespace tessory
