#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "foundation/core/update_manager.h"
#include "foundation/game_types.h"

namespace tessory {

// Signs the player in to the platform's game service, and reports to and reads its leaderboards.
class GooglePlayerServiceMgr final : public UpdatedSceneSingleton<GooglePlayerServiceMgr> {
 public:
  // Times are reported in thousandths of a second.
  static constexpr int64_t TIME_FACTOR = 1000;

  // These do nothing while the player is signed out.
  static void PostScore(int64_t score);
  static void PostNumOfBlockMax(int number);
  static void PostHighestNumberEndless(int number);
  static void PostBestTimeToGetZ(int seconds, int startIndex);
  static void PostAllScore();

  // For a player who is signed out it only signs in.
  static void ShowLeaderboardsUI();

  // Reports the stored records only the first time it succeeds.
  static void SignIn();
  static void SignInWithPostScore();
  // The callback runs on success only.
  static void SignInWithPostScoreWithCallback(Action callback);

  // False when signed out: the callback has then had the stored rank already.
  static bool GetRank(Mode mode, std::function<void(int)> callback);
  void GetBestTimeToGetZ(int startIndex);
  void GetBestNumOf20();

  void Start() override;

  // The top entries; -1 until they are loaded.
  int64_t bestTimeE = -1;
  int64_t bestTimeJ = -1;
  int64_t bestTimeO = -1;
  int64_t bestNumOfBlockMax = -1;

 private:
  static void ProcessAuthentication(std::string_view status, bool checkPostAllScore);
  static void OnSignedIn(bool success);
  void LoadTopEntry(size_t slot, int64_t GooglePlayerServiceMgr::*field);
};

}  // namespace tessory
