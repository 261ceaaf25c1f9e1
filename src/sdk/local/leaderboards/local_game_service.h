#pragma once

#include "sdk/game_service.h"

namespace tessory::sdk {

// Leaderboards kept in the preferences, with the player's own best results as their entries.
class LocalGameService final : public GameService {
 public:
  void Activate(std::vector<Leaderboard> boards) override { boards_ = std::move(boards); }
  void Authenticate(Reply<> reply) override;
  bool IsAuthenticated() const override { return authenticated_; }
  void ReportScore(int64_t value, std::string_view boardId) override;
  void LoadTopScores(std::string_view boardId, size_t rows,
                     Reply<std::vector<int64_t>> reply) override;
  void LoadOwnRank(std::string_view boardId, Reply<int> reply) override;
  void ShowLeaderboards() override;

 private:
  const Leaderboard* Find(std::string_view id) const;

  std::vector<Leaderboard> boards_;
  bool authenticated_ = false;
};

}  // namespace tessory::sdk
