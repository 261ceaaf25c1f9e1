/*
 * Pairs each board with its scores and shows them on one screen.
 */
#pragma once

#include "sdk/local/leaderboards/score_table.h"

namespace tessory::sdk {

struct Standings {
  Leaderboard board;
  ScoreTable table;
};

void ShowLeaderboardScreen(const std::vector<Standings>& all);

}  // namespace tessory::sdk
