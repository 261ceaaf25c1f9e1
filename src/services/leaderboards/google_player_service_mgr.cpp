/*
 * Signs in to the game service, sends records to its leaderboards and reads back top entries and
 * the player's rank. A board is known here by its slot in Constant::KEYS_LEADERBOARD, which links
 * the board list, the reports and the reads. Records go out through Report, which drops them while
 * the player is signed out. Each sign-in ends in OnSignedIn, which updates the login state in
 * GameData and, on success, requests the top entries.
 */
#include "services/leaderboards/google_player_service_mgr.h"

#include "art/icons.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "platform/log.h"
#include "sdk/game_service.h"
#include "sdk/services.h"
#include "services/ads/session_flag.h"

namespace tessory {
namespace {

// Places in Constant::KEYS_LEADERBOARD.
constexpr size_t kClassicScore = 0;
constexpr size_t kGoalBlocks = 1;
// Best times fill three slots in a row, one for each start index: 2, 3 and 4. The next slot is
// kEndlessScore, so kStartPoints cannot grow without moving the slots after it.
constexpr size_t kFirstBestTime = 2;
constexpr size_t kEndlessScore = 5;
constexpr size_t kEndlessNumber = 6;

constexpr int kStartPoints = 3;
// Every game is dealt this number, so it is no record.
constexpr int kDealtNumber = 5;
constexpr std::string_view kSuccess = "Success";

sdk::GameService& Service() { return *PerRun<sdk::Services>().gameService; }

std::string_view IdOf(size_t slot) { return Constant::KEYS_LEADERBOARD[slot]; }
// Any mode other than Classic uses the endless board.
size_t ScoreSlotOf(Mode mode) { return mode == Mode::Classic ? kClassicScore : kEndlessScore; }
bool IsStartIndex(int index) { return index >= 0 && index < kStartPoints; }

std::vector<sdk::Leaderboard> Boards() {
  using enum sdk::Leaderboard::Unit;
  // The rows must stand in slot order, because the loop below gives each one its id by position.
  std::vector<sdk::Leaderboard> boards{
      {{}, "CLASSIC", "Best score", art::icons::cup, Number},
      {{}, "CLASSIC", "Most 25s made", art::icons::star, Number},
      {{}, "CLASSIC", "Fastest 5 to 25", art::icons::clock, Time},
      {{}, "CLASSIC", "Fastest 10 to 25", art::icons::clock, Time},
      {{}, "CLASSIC", "Fastest 18 to 25", art::icons::clock, Time},
      {{}, "ENDLESS", "Best score", art::icons::cup, Number},
      {{}, "ENDLESS", "Highest number", art::icons::crown, Number},
  };
  for (size_t slot = 0; slot < boards.size(); ++slot) boards[slot].id = IdOf(slot);
  return boards;
}

void Report(int64_t value, size_t slot) {
  // Zero and negative values are dropped, so an empty record never reaches a board.
  if (value > 0 && Service().IsAuthenticated()) Service().ReportScore(value, IdOf(slot));
}

std::string_view StatusOf(const sdk::Outcome& outcome) {
  // ProcessAuthentication compares the status with this same constant, so success must be reported
  // by it and nothing else.
  if (outcome.IsCompleted()) return kSuccess;
  return outcome.IsCanceled() ? "Canceled" : "InternalError";
}

}  // namespace

void GooglePlayerServiceMgr::Start() {
  Service().Activate(Boards());
  // Signs in at launch only if GameData already has the player as logged in; others are left alone
  // until they ask for it.
  if (GameData::IsLoginedLB()) SignIn();
}

void GooglePlayerServiceMgr::PostScore(int64_t score) {
  Report(score, ScoreSlotOf(GameData::GetCurrentMode()));
}

void GooglePlayerServiceMgr::PostNumOfBlockMax(int number) { Report(number, kGoalBlocks); }

void GooglePlayerServiceMgr::PostHighestNumberEndless(int number) {
  // The dealt 5 is held back, and 6 is the lowest number reported.
  if (GameData::IsEndless() && number > kDealtNumber) Report(number, kEndlessNumber);
}

void GooglePlayerServiceMgr::PostBestTimeToGetZ(int seconds, int startIndex) {
  if (!IsStartIndex(startIndex)) return;
  Log::Info("leaderboardid: {}", IdOf(kFirstBestTime + startIndex));
  // The start index picks the board: 90 seconds with index 1 goes to slot 3 as 90000. TIME_FACTOR
  // is 64 bits wide, so the product cannot overflow an int.
  Report(seconds * TIME_FACTOR, kFirstBestTime + startIndex);
}

void GooglePlayerServiceMgr::PostAllScore() {
  // Report would drop each value anyway; leaving here avoids reading all the records for nothing.
  if (!Service().IsAuthenticated()) return;
  PostScore(GameData::GetHighScore());
  PostNumOfBlockMax(GameData::GetHighestBlockMax());
  for (int start = 0; start < kStartPoints; ++start) {
    PostBestTimeToGetZ(GameData::GetBestTimeToGetBlockMax(start), start);
  }
  PostHighestNumberEndless(GameData::GetHighestNumberByMode(Mode::Endless));
}

void GooglePlayerServiceMgr::ShowLeaderboardsUI() {
  if (GameData::IsLoginedLB()) {
    Service().ShowLeaderboards();
  } else {
    SignInWithPostScore();
  }
  SessionFlag::Enable() = false;
}

void GooglePlayerServiceMgr::SignIn() {
  Service().Authenticate([](const sdk::Outcome& outcome) {
    ProcessAuthentication(StatusOf(outcome), /*checkPostAllScore=*/true);
  });
}

void GooglePlayerServiceMgr::SignInWithPostScore() {
  Service().Authenticate([](const sdk::Outcome& outcome) {
    ProcessAuthentication(StatusOf(outcome), /*checkPostAllScore=*/false);
  });
}

void GooglePlayerServiceMgr::SignInWithPostScoreWithCallback(Action callback) {
  Service().Authenticate([callback = std::move(callback)](const sdk::Outcome& outcome) {
    // Runs before the callback, so the callback finds the login state already updated.
    OnSignedIn(outcome.IsCompleted());
    if (outcome.IsCompleted() && callback) callback();
  });
}

void GooglePlayerServiceMgr::ProcessAuthentication(std::string_view status,
                                                   bool checkPostAllScore) {
  Log::Info("ProcessAuthentication status: {}", status);
  OnSignedIn(status == kSuccess);
  if (status != kSuccess) return;
  // With the check on, the stored records are uploaded once: the mark set below makes later
  // sign-ins return here. SignInWithPostScore turns the check off, so it uploads on every success
  // and leaves the mark as it was.
  if (checkPostAllScore && GameData::DidPostScoretoNewLeaderboard()) return;
  PostAllScore();
  if (checkPostAllScore) GameData::SetDidPostScoretoNewLeaderboard();
}

void GooglePlayerServiceMgr::OnSignedIn(bool success) {
  if (!success) return GameData::NotLoginLB();
  Log::Info("SignInSuccess01");
  // These only send requests; the fields are filled when the answers arrive, so they may still
  // hold -1 after this returns.
  for (int start = 0; start < kStartPoints; ++start) I().GetBestTimeToGetZ(start);
  I().GetBestNumOf20();
  GameData::LoginLB();
}

// The callback must not be empty. It gets the rank from GameData when the player is signed out or
// the request fails, so it has a value to show in either case.
bool GooglePlayerServiceMgr::GetRank(Mode mode, std::function<void(int)> callback) {
  if (!Service().IsAuthenticated()) {
    callback(GameData::GetRank(mode));
    return false;
  }
  const auto answer = [mode, callback](const sdk::Outcome& outcome, int rank) {
    if (!outcome.IsCompleted()) return callback(GameData::GetRank(mode));
    Log::Info("lb.localUserScore: {}", rank);
    // Called before SetRank, so the callback can still compare the new rank with the previous one
    // in GameData.
    callback(rank);
    GameData::SetRank(rank, mode);
  };
  Service().LoadOwnRank(IdOf(ScoreSlotOf(mode)), answer);
  return true;
}

void GooglePlayerServiceMgr::GetBestTimeToGetZ(int startIndex) {
  using Self = GooglePlayerServiceMgr;
  // Listed by start index, in the same order as the best-time slots. The range check below guards
  // both the slot and this array.
  constexpr std::array kFields{&Self::bestTimeE, &Self::bestTimeJ, &Self::bestTimeO};
  if (IsStartIndex(startIndex)) LoadTopEntry(kFirstBestTime + startIndex, kFields[startIndex]);
}

void GooglePlayerServiceMgr::GetBestNumOf20() {
  LoadTopEntry(kGoalBlocks, &GooglePlayerServiceMgr::bestNumOfBlockMax);
}

// The target is passed as a pointer to member and applied to I() when the answer comes, so the
// request holds no pointer to this object. A failed or empty answer leaves the field as it was.
void GooglePlayerServiceMgr::LoadTopEntry(size_t slot, int64_t GooglePlayerServiceMgr::*field) {
  if (!Service().IsAuthenticated()) return;
  Service().LoadTopScores(IdOf(slot), 1, [field](const auto& outcome, const auto& scores) {
    if (outcome.IsCompleted() && !scores.empty()) I().*field = scores.front();
  });
}

}  // namespace tessory
