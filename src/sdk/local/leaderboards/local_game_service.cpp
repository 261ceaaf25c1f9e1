/*
 * Serves leaderboards from the preferences, with one stored text per board. Only boards given to
 * Activate are known, so calls made before it find none. Scores aren't cached here: a table is
 * read afresh for each use, and ReportScore writes it back. Replies go out through RunOnMainThread
 * or ReplyLater.
 */
#include "sdk/local/leaderboards/local_game_service.h"

#include "art/icons.h"
#include "sdk/local/leaderboards/leaderboard_screen.h"
#include "sdk/local/overlay/overlay.h"
#include "sdk/local/reply_later.h"

namespace tessory::sdk {
namespace {

constexpr char kJoinedKey[] = "local_leaderboards_joined";

std::string KeyOf(const Leaderboard& board) { return "local_leaderboard_" + board.id; }

ScoreTable Load(const Leaderboard& board) { return {board.unit, Prefs().GetString(KeyOf(board))}; }

}  // namespace

void LocalGameService::Authenticate(Reply<> reply) {
  RunOnMainThread([this, reply = std::move(reply)] {
    // Set before the reply, so the receiver already finds IsAuthenticated true.
    authenticated_ = true;
    // The key is kept in the preferences, so the toast isn't repeated on each run.
    if (!Prefs().HasKey(kJoinedKey)) {
      Prefs().SetInt(kJoinedKey, 1);
      // The first tap on a leaderboard button only signs in, and would seem to do nothing.
      ShowToast(art::icons::podium, "Your leaderboards are ready! Tap again to see them.");
    }
    reply({});
  });
}

void LocalGameService::ReportScore(int64_t value, std::string_view boardId) {
  const Leaderboard* board = Find(boardId);
  if (!board) return;
  ScoreTable table = Load(*board);
  // The table decides whether the value earns a place, and may be written back unchanged.
  table.Add(value, Now());
  Prefs().SetString(KeyOf(*board), table.ToStored());
}

void LocalGameService::LoadTopScores(std::string_view boardId, size_t rows,
                                     Reply<std::vector<int64_t>> reply) {
  std::vector<int64_t> scores;
  const Leaderboard* board = Find(boardId);
  if (!board) return ReplyLater(std::move(reply), Outcome::Failure("no such board"), scores);
  const ScoreTable table = Load(*board);
  for (const ScoreTable::Entry& entry : table.Entries()) {
    // Entries stand best first, so these are the top ones; fewer than `rows` come back when fewer
    // are kept.
    if (scores.size() < rows) scores.push_back(entry.value);
  }
  ReplyLater(std::move(reply), {}, scores);
}

// Nobody else plays here, so whoever has an entry leads.
void LocalGameService::LoadOwnRank(std::string_view boardId, Reply<int> reply) {
  const Leaderboard* board = Find(boardId);
  const bool listed = board && !Load(*board).Entries().empty();
  ReplyLater(std::move(reply), listed ? Outcome{} : Outcome::Failure("no entry yet"), 1);
}

void LocalGameService::ShowLeaderboards() {
  std::vector<Standings> all;
  for (const Leaderboard& board : boards_) all.push_back({board, Load(board)});
  ShowLeaderboardScreen(all);
}

const Leaderboard* LocalGameService::Find(std::string_view id) const {
  for (const Leaderboard& board : boards_) {
    // The pointer leads into boards_, so it is good only until the next Activate.
    if (board.id == id) return &board;
  }
  return nullptr;
}

}  // namespace tessory::sdk
