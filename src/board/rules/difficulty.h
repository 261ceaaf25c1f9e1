#pragma once

#include <span>

// What follows from the highest number reached in a game.
namespace tessory {

// The start point of that stage of the game: 5, 10 or 18.
int GetNearestStartFrom(int highest);
int GetInitRowCount(int highest);
// 0 for no shapes, 1 for pairs only, 3 for shapes of up to four blocks.
int MaxConnection(int highest);
// The index into the mode's list of row intervals.
int CountdownStage(int highest, int goal, bool endless);

bool IsComplimentDueInClassic(int highest, int goal, int goalBlocks,
                              std::span<const int> complimentNumbers);
bool IsComplimentDueInEndless(int highest, int goalBlocks);
// Whether the game's n-th goal block is shown on the compliment screen before it is put away.
bool IsGoalBlockPraised(int goalBlocks, bool endless);

}  // namespace tessory
