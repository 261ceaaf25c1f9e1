// Starting, restoring and saving games.
#include "board/board.h"
#include "board/connector_manager.h"
#include "board/turn/board_turn.h"
#include "cosmetics/statistics/statistic_data_manager.h"
#include "engine/core/device.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"
#include "foundation/record/save_load.h"
#include "foundation/util/utilities.h"
#include "platform/log.h"
#include "platform/system.h"
#include "screens/state_manager.h"
#include "services/analytics/game_event_log.h"
#include "services/analytics/tracking_manager.h"
#include "services/leaderboards/google_player_service_mgr.h"
#include "session/boosters/booster_item.h"
#include "session/game_manager.h"
#include "session/game_screen/countdown_buttons.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// Compared with StateManager's current screen name; SaveCurrenProgress writes nothing while one of
// these is shown.
constexpr std::array<std::string_view, 3> kScreensWithoutGame{"End", "Continue", "Home"};
constexpr float kBarsDelay = 0.1f;
constexpr float kCheatMapCountdown = 200;
constexpr Vec2 kOffScreen{999, 999};
constexpr int kWarmMergeEffects = 3;
// Half a second at 60 frames per second, against about 5 frames for a slide of 0.08 s.
constexpr int kMostFramesToWaitForSlides = 30;

void CheckInternetAndTrack() {
  const bool online = Device().system.IsNetworkReachable();
  TrackingManager::I().TrackEvent(online ? "PlayWithInternet" : "PlayWithoutInternet");
}

bool HasSavedGame() {
  const Mode mode = GameData::GetCurrentMode();
  // Done before the questions below, so that a damaged game is not counted as a saved one.
  SaveLoad::SetAsideDamagedGames(mode);
  return SaveLoad::HasOldGameData() || SaveLoad::HasGameData(mode);
}

// The developer's prepared game, when a switch asks for it.
std::optional<GameProgressSnapshot> CheatGame() {
  const CheatFlags& cheats = CheatManager::Flags();
  if (cheats.isCheatingMap) {
    // Both are set because the board keeps its own current countdown beside the shared constant.
    Constant::Live().TIME_PUSH_ROW = Board::I().currentTimePushRow = kCheatMapCountdown;
  }
  if (!cheats.isCheatingMap && !cheats.isCheatingSaveGame) return std::nullopt;
  return GameProgressSnapshot::FromJson(cheats.saveGameData);
}

}  // namespace

// An unfinished tutorial takes precedence over any saved game. After it, a missing save gives
// false only when Home asks without clickedTutorial; in the other cases a new game is dealt.
bool GameManager::InitGame(bool initGameFromHome, bool clickedTutorial) {
  Log::Info("InitGame");
  InitTemplates();
  if (!GameData::IsFinishTutorial()) {
    BeginTutorial(initGameFromHome && clickedTutorial);
    return true;
  }

  UpdateCoinValue(GameData::GetCoin(), true);
  PostEvent(EventID::OnStateChanged, State::Playing);
  StateGame::I().SetActiveTextTutorial(false, false);
  // Asked once and kept, because restoring a game from before modes deletes it, and a later
  // question could get another answer.
  const bool hasSavedGame = HasSavedGame();
  if (!hasSavedGame && initGameFromHome && !clickedTutorial) return false;

  PostEvent(EventID::OnShowTapToPlay);
  if (hasSavedGame) {
    RestoreGame();
  } else {
    GameData::SetDidPlayVersionHasContinueHeart();
    PlayNewGame();
    GameData::AddPlayCount();
    GameEventLog::LogNewGame(Board::I().HighestNumber(), currentMode);
  }
  CountdownButtons::ResetHideTime();
  PostEvent(EventID::OnStateGameAnimIn, kBarsDelay);
  return true;
}

// Unlike InitGame, this starts a game in every case. A new game and the mode's own save also reset
// the rest handler; a game from before modes shows the tap-to-play panel instead, once the
// tutorial is finished.
void GameManager::JustInitGame() {
  PostEvent(EventID::OnStateChanged, State::Playing);
  if (!HasSavedGame()) {
    // Set before the deal, which starts from the number on the board.
    Board::I().SetHighestNumber(Constant::START_FROM_LEVEL1);
    PlayNewGame();
    longRestHandler.Reset();
    GameEventLog::LogNewGame(Board::I().HighestNumber(), currentMode);
  } else if (SaveLoad::HasOldGameData()) {
    // While the tutorial ends, the panel would hand over once more and clear this game away.
    if (GameData::IsFinishTutorial()) PostEvent(EventID::OnShowTapToPlay);
    RestoreGame();
  } else {
    RestoreGame();
    longRestHandler.Reset();
  }
  CountdownButtons::ResetHideTime();
}

// Deals anew without looking for a save. The start number must already be on the board, since it
// is logged before PlayNewGame runs.
void GameManager::RestartGame() {
  Log::Info("GameManager - RestartGame");
  GameEventLog::LogNewGame(Board::I().HighestNumber(), currentMode);
  GameData::AddPlayCount();
  Board::I().ResetProgressbar();
  StateManager::I().ResetAdBreakTime();
  longRestHandler.Reset();
  PlayNewGame();
  CountdownButtons::ResetHideTime();
}

// Fills the pools out of sight, so that the first merge does not stall.
void GameManager::InitTemplates() {
  // The exchange sets the flag and returns its old value, so calls after the first stop here.
  if (std::exchange(didInitTemplates_, true)) return;
  Board& board = Board::I();
  for (int i = 0; i < kWarmMergeEffects; ++i) board.SpawnEffect(kOffScreen, 2);
  board.SpawnEffect(kOffScreen, Constant::Live().HIGHEST_NUMBER_CAN_REACH);
  board.SpawnEffectHolder(kOffScreen);
  board.SpawnTextCombo(kOffScreen, 1, 1, false);
  StateGame::I().PreInitParticleConffeti();
}

// Also the way out for RestoreGame when no snapshot can be read. The numbers are cleared before
// BeginPlaying, which shows them and compares the score with the best.
void GameManager::PlayNewGame() {
  CheckInternetAndTrack();
  // The deal reads the goal-block count for its difficulty.
  score = numBlockMax = ContinueCount = 0;
  gameDuration = 0;
  Board& board = Board::I();
  board.spinOnBoard = board.keyOnBoard = false;
  board.Init();
  StateGame::I().ResetBoosterUseCount();
  BeginPlaying();
}

// Takes the prepared game if there is one, then the saved one, then a new one. With a prepared
// game the saved text is not loaded, so a game from before modes is not used up.
void GameManager::RestoreGame() {
  std::optional<GameProgressSnapshot> game = CheatGame();
  if (!game) game = GameProgressSnapshot::FromJson(LoadPreviousProgress());
  if (!game) return PlayNewGame();

  // Comes after the fallback, as PlayNewGame tracks the connection itself and would otherwise
  // report it twice.
  CheckInternetAndTrack();
  score = game->score;
  numBlockMax = game->numBlock20;
  gameDuration = static_cast<float>(game->gameDuration);
  ContinueCount = game->ContinueCount;
  Board::I().Restore(*game);
  ConnectorManager::I().Restore(*game);
  StateGame::I().UpdateUseCount(*game);
  // Left until board and connectors are both restored, since it concerns the booster that removes
  // connectors.
  Board::I().UpdateActiveStateBoosterRemoveAllConnectors();
  BeginPlaying();
}

void GameManager::ShowNumbers() {
  bestScore = GameData::GetHighScore();
  StateGame::I().InitScoreText();
  StateGame::I().SetText(score, bestScore, numBlockMax);
}

// The score must be in place before this: both the display and the high-score flag are worked out
// from it.
void GameManager::BeginPlaying() {
  ShowNumbers();
  UpdateFlagWaitToBeatHighScore();
  SetState(State::Playing);
  StateGame::I().UpdateUnlockStateBoosters();
  Board::I().HighLightBlock(-1);
  Board::I().ResetHintTime();
}

// Returns without a word when refused, and then neither posts the score nor records the daily
// best, as both come after the check.
void GameManager::SaveCurrenProgress() {
  const GameData::RunFlags& flags = GameData::Flags();
  if (flags.isPlayingTutorial || flags.isRunningEffectGameover ||
      Contains(kScreensWithoutGame, StateManager::I().CurrentStateName()) ||
      Board::I().turn().IsMergeSliding()) {
    return;
  }
  PostScore();
  RecordDailyBest();
  SaveLoad::Save(WithNumbers(Board::I().Snapshot()), currentMode);
}

// What is paid meanwhile reaches the disk with the game that no longer holds it: the frame commits
// both as it ends, and a save that waits for a slide holds the commits until it is written.
void GameManager::SaveGameAtFrameEnd() {
  // Several payments before the write share one save, which takes the game as it stands when
  // written.
  if (dueSave_.IsRunning()) return;
  dueSave_ = StartRoutine(WriteDueSave());
}

Routine GameManager::WriteDueSave() {
  co_await EndOfFrame();
  if (Board::I().turn().IsMergeSliding()) {
    // From here payments stay off the disk until WriteDueSaveNow has written the game and lets go.
    HoldCommits(true);
    // A slide takes 0.08 s; the commits are never held for longer than this, whatever happens.
    for (int frame = 0; frame < kMostFramesToWaitForSlides && Board::I().turn().IsMergeSliding();
         ++frame) {
      co_await EndOfFrame();
    }
  }
  WriteDueSaveNow();
}

// A slide still on its way arrives at once and pays, so that the game can be saved whole.
void GameManager::WriteDueSaveNow() {
  // Also passes when WriteDueSave calls it, for that routine is then still running. When nothing
  // is due it does nothing.
  if (!dueSave_.IsRunning()) return;
  // Must precede Stop: should a payment made here ask for a save, SaveGameAtFrameEnd still finds
  // one running and starts no second.
  Board::I().turn().EndSlidesNow();
  dueSave_.Stop();
  SaveCurrenProgress();
  // Last, so that the held payments and the game just saved are committed together.
  HoldCommits(false);
}

void GameManager::HoldCommits(bool hold) {
  // Passes on changes only, which keeps Hold and Release in pairs: a release without a hold before
  // it, as in a save that met no slide, does nothing.
  if (std::exchange(holdsCommits_, hold) == hold) return;
  hold ? Prefs().Hold() : Prefs().Release();
}

// Saves directly, because SaveCurrenProgress refuses on the "Continue" screen. Only the copy is
// raised: with one continue used the save says 2, while the member still says 1.
void GameManager::KeepContinuedGame() {
  GameProgressSnapshot game = WithNumbers(Board::I().SnapshotAfterContinue());
  ++game.ContinueCount;
  SaveLoad::Save(std::move(game), currentMode);
}

GameProgressSnapshot GameManager::WithNumbers(GameProgressSnapshot board) const {
  board.score = score;
  board.numBlock20 = numBlockMax;
  // Whole seconds only: 75.8 is saved as 75, and a restored game counts on from 75.
  board.gameDuration = static_cast<int>(gameDuration);
  board.ContinueCount = ContinueCount;
  for (const Handle<BoosterItem>& booster : StateGame::I().boosters) {
    // Appends, so the snapshot must come in with an empty list, or boosters would be listed twice.
    board.boosterUseCount.push_back({booster->UseCount(), std::string(NameOf(booster->Type()))});
  }
  return board;
}

void GameManager::PostScore() const {
  GooglePlayerServiceMgr::PostScore(score);
  GooglePlayerServiceMgr::PostNumOfBlockMax(numBlockMax);
  GooglePlayerServiceMgr::PostHighestNumberEndless(Board::I().HighestNumber());
}

void GameManager::RecordDailyBest() const {
  StatisticDataManager& statistics = StatisticDataManager::I();
  // A score equal to today's best adds no entry; the statistics are saved either way.
  if (score > statistics.GetBestScoreToDay(currentMode)) {
    statistics.AddNewData(currentMode == Mode::Endless, score);
  }
  statistics.SaveData();
}

// Clears the current mode's game only; one saved before modes existed is left in place.
void GameManager::ClearGameProgress() {
  Log::Info("ClearGameProgress");
  GameData::SaveGameData("", currentMode);
}

// The old text is read before it is deleted, and can be had only once: the next call goes to the
// mode's own game.
std::string GameManager::LoadPreviousProgress() {
  if (!SaveLoad::HasOldGameData()) return LoadPreviousProgressByMode(currentMode);
  std::string text = SaveLoad::LoadOld();
  GameData::DeleteOldGameData();
  return text;
}

std::string GameManager::LoadPreviousProgressByMode(Mode mode) { return SaveLoad::Load(mode); }

}  // namespace tessory
