#pragma once

#include "foundation/game_types.h"

namespace tessory {

class Block;
class Board;

// What making a high value brings: records, daily goals, compliments and the goal block's exit.
namespace Milestones {

// Raises the game's highest number, and notes a compliment for the end of the turn if one is due.
void OnValueMade(Board& board, int value);
// To Classic's daily goal.
void ReportHighestNumber(const Board& board);
// Takes the goal block off the board, to the compliment screen or straight to its holder.
void SendGoalBlockAway(Board& board, Block& block);
// Now, or when the tip or the packages screen that is in the way closes.
void ShowCompliment(Board& board);
// The board's blocks have gone back to the pool, the one waiting for its praise too, and the next
// game draws from there: a praise still waiting behind the packages screen is dropped.
void WithdrawCompliment();
// The praise that the board has earned and not yet claimed, from the merge that earns it on.
Praise PraiseDue(const Board& board);
// A restored game that still owes a praise offers it once play begins.
void OfferSavedPraise(Board& board);

}  // namespace Milestones
}  // namespace tessory
