#pragma once

#include <optional>
#include <string>

#include "foundation/game_types.h"
#include "foundation/record/game_progress_snapshot.h"

// Keeps each mode's unfinished game in the player's record. An empty text means that there is none.
namespace tessory::SaveLoad {

// Stamps it with the present time.
void Save(GameProgressSnapshot game, Mode mode);
std::string Load(Mode mode);
bool HasGameData(Mode mode);

// The one game that was kept before there were modes.
std::string LoadOld();
bool HasOldGameData();

// The mode's game, if it has one that can be played.
std::optional<GameProgressSnapshot> LoadSnapshot(Mode mode);
// Moves a saved text that is no playable game, the mode's or the old one, to a key of its own
// ("gameprogress_1_damaged"), so that a new game starts and nothing is destroyed. Call it before
// asking whether there is a game to restore.
void SetAsideDamagedGames(Mode mode);

}  // namespace tessory::SaveLoad
