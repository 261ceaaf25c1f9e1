#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/cell.h"
#include "foundation/game_types.h"
#include "platform/time/date_time.h"

namespace tessory {

struct SavedBlock {
  // 0 for an empty cell.
  int num = 0;
  BlockRewards rewards;

  bool operator==(const SavedBlock&) const = default;
};

struct SavedBoosterUse {
  int useCount = 0;
  // "RemoveAllConnector", "FreezeTime" or "IncreaseNumber".
  std::string boosterType;

  bool operator==(const SavedBoosterUse&) const = default;
};

// An unfinished game, as it is kept between runs.
struct GameProgressSnapshot {
  // Nothing for a text that is not JSON or tells of a game that cannot be. A missing or mistyped
  // counter reads as 0 and a broken connector is left out, as the game can go on without them.
  static std::optional<GameProgressSnapshot> FromJson(std::string_view text);
  std::string ToJson() const;

  bool operator==(const GameProgressSnapshot&) const = default;

  int64_t score = 0;
  // Goal blocks made in this game.
  int numBlock20 = 0;
  int highestNum = 0;
  int startFrom = 0;
  // Whole seconds.
  int gameDuration = 0;
  Grid<SavedBlock> blocks;
  float timeRemaining = 0;
  int ContinueCount = 0;
  std::optional<DateTime> lastTimeSave;
  std::vector<Link> connectors;
  std::vector<SavedBoosterUse> boosterUseCount;
  // Earned in play and not yet claimed, so it is offered again. Older games have none.
  Praise praiseDue = Praise::None;
  // The first goal block's praise, earned while Endless was locked: it still announces the unlock
  // after a relaunch has made it. Kept only with that praise due.
  bool praiseAnnouncesEndless = false;
};

}  // namespace tessory
