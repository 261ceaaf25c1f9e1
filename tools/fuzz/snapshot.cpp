// The input is a saved game. One that reads must be playable, and must survive being saved again.

#include "foundation/record/game_progress_snapshot.h"
#include "fuzz/fuzz.h"

namespace tessory {

void Fuzz(std::string_view input) {
  const auto game = GameProgressSnapshot::FromJson(input);
  if (!game) return;

  FUZZ_CHECK(game->score >= 0 && game->timeRemaining >= 0);
  for (const Link& link : game->connectors) {
    FUZZ_CHECK(IsNeighbor2(link.first, link.second));
    FUZZ_CHECK(game->blocks[link.first].num > 0 && game->blocks[link.second].num > 0);
  }
  if (game->lastTimeSave) std::ignore = DateTime(2026, 3, 10).Since(*game->lastTimeSave);
  FUZZ_CHECK(GameProgressSnapshot::FromJson(game->ToJson()) == game);
}

}  // namespace tessory
