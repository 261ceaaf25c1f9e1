#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite.h"
#include "sdk/outcome.h"

namespace tessory::sdk {

struct Leaderboard {
  // A time is in thousandths of a second, and the shorter one wins.
  enum class Unit { Number, Time };

  std::string id;
  // Neighbouring boards of one group are listed under one heading.
  std::string group;
  std::string title;
  Sprite icon;
  Unit unit = Unit::Number;
};

// The platform's game service: its own sign-in, and leaderboards that are public and for all time.
class GameService {
 public:
  virtual ~GameService() = default;
  virtual void Activate(std::vector<Leaderboard> boards) = 0;
  virtual void Authenticate(Reply<> reply) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void ReportScore(int64_t value, std::string_view boardId) = 0;
  // The best first.
  virtual void LoadTopScores(std::string_view boardId, size_t rows,
                             Reply<std::vector<int64_t>> reply) = 0;
  // From 1.
  virtual void LoadOwnRank(std::string_view boardId, Reply<int> reply) = 0;
  // Takes over the screen.
  virtual void ShowLeaderboards() = 0;
};

}  // namespace tessory::sdk
