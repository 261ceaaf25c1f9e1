/*
 * Ends a game and, after a continue, clears room on the board. GameOver stops the countdown, greys
 * the blocks, offers an ad and then opens the continue or the end screen. The shield taken in
 * DoAnimGameOver is held until that switch, or until StopPlay calls the game over off. On a
 * continue, RemoveBlock takes blocks off the grid, shakes them and lets them drop while the rest
 * settles.
 */
#include <algorithm>

#include "board/block.h"
#include "board/board.h"
#include "board/board_sorting.h"
#include "board/connector_manager.h"
#include "engine/math/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "foundation/util/utilities.h"
#include "screens/state_manager.h"
#include "services/ads/ads_manager.h"
#include "session/game_manager.h"
#include "session/game_over/state_continue.h"

namespace tessory {
namespace {

constexpr float kPauseBeforeGrey = 0.34f;
constexpr float kPauseAfterEffect = 0.5f;
constexpr float kLongestExtraHideTime = 0.3f;
constexpr float kPauseBeforeShake = 0.35f;
constexpr float kSettleAfterShakeBegins = 2.2f;

void OfferContinueOrEnd() {
  StateContinue& screen = StateContinue::I();
  screen.InitFirebaseConfig();
  // Decided once before the ad, so the ad's placement and the screen that opens agree.
  const bool canContinue = screen.CanContinue(GameManager::I().ContinueCount);
  const auto open = [canContinue](bool wasShown) {
    StateManager& screens = StateManager::I();
    screens.EnableShield();
    if (wasShown) {
      screens.ResetIntersTime();
      screens.ResetAdBreakTime();
    }
    Board::I().OpenResult(canContinue ? "Continue" : "End");
  };
  AdsManager::I().ShowInterstitial(open, canContinue ? "PlayContinue" : "Gameover");
}

}  // namespace

Routine Board::GameOver() {
  DropAskForRow();
  PauseProgressbar();
  GameManager::I().ClearGameProgress();
  co_await DoAnimGameOver();
  OfferContinueOrEnd();
}

void Board::OpenResult(std::string_view screen) { StartRoutine(SwitchToResult(screen)); }

// The shield is held, so only a switch that no touch made can be under way; it is waited out.
Routine Board::SwitchToResult(std::string_view screen) {
  StateManager& screens = StateManager::I();
  co_await Until([&screens] { return screens.IsGameFree(); });
  // A new game has called the game over off.
  if (!GameData::Flags().isRunningEffectGameover) co_return;
  screens.LoadNextState(screen);
  screens.ReleaseShield();
}

Routine Board::DoAnimGameOver() {
  // Stays set until StopPlay; meanwhile RandomNewRow and HintUpdate return early.
  GameData::Flags().isRunningEffectGameover = true;
  StateManager::I().HoldShield();
  co_await RealSeconds(kPauseBeforeGrey);

  AudioManager::PlayEffect("OutOfLine");
  float longestDelay = 0;
  for (Block* block : GetListBlocks()) {
    const float delay = EffectRng().Range(0.f, Constant::MAX_TIME_GAMEOVER_EFFECT_DURATION);
    block->DoAnimGameover(delay);
    longestDelay = std::max(longestDelay, delay);
  }
  ConnectorManager::I().SetGrayScaleLevel(1, 0, true);
  // The delays run side by side, so the longest counts and not the sum: 0.2, 0.9 and 0.4 give a
  // wait of 1.4 seconds.
  co_await RealSeconds(longestDelay + kPauseAfterEffect);
}

void Board::DoAnimDestroyAllBlocks(Action callback) {
  float extraTime = 0;
  for (Block* block : GetListBlocks()) {
    block->DoAnimHideBlock(0);
    Take(*block);
    extraTime = std::max(extraTime, EffectRng().Range(0.f, kLongestExtraHideTime));
  }
  StopPlay();
  ConnectorManager::I().DespawnAll();
  // Has to follow StopPlay, which stops all routines and would cancel the callback. The wait is
  // between 0.5 and 0.8 seconds.
  StartRoutine(
      Utilities::CallBlockCodeAfterDelay(std::move(callback), kPauseAfterEffect + extraTime));
}

void Board::ResetMaterial() {
  for (Block* block : GetListBlocks()) block->ResetColor();
  ConnectorManager::I().ResetMaterial();
}

void Board::DoAnimContinue() {
  StopHintTime();
  ResetMaterial();
}

void Board::RemoveBlock() {
  GameData::Flags().isRunningEffectContinue = true;
  StateManager::I().EnableShield();
  StartRoutine(ThrowSmallestBlocks());
}

Routine Board::ThrowSmallestBlocks() {
  isPlayingAnim = true;
  co_await RealSeconds(kPauseBeforeShake);
  // Off the grid before CheckCollapse, so the collapse works on a board without them.
  const std::vector<Handle<Block>> leaving = LiftOff(CellsClearedByContinue(CurrentLayout()));
  CheckCollapse(kSettleAfterShakeBegins);

  Tween shake;
  for (const Handle<Block>& block : leaving) shake = block->Shake();
  // The shakes begin together and only the last one is waited for.
  co_await shake;
  Throw(leaving);
}

void Board::RemoveSmallNumbers() {
  Throw(LiftOff(CellsLeftBehind(CurrentLayout(), highestNumber_)));
}

// The given cells must hold blocks. The handles outlive the blocks' place on the grid, and the
// caller passes them to Throw, which cuts their connections and starts the fall.
std::vector<Handle<Block>> Board::LiftOff(const std::vector<Cell>& cells) {
  std::vector<Handle<Block>> blocks;
  for (Cell cell : cells) {
    Block& block = *BlockAt(cell);
    block.SetSortingOrder(sorting::kHeldBlock + 2 * static_cast<int>(blocks.size()));
    // Frees the board's one place for a wheel reward, so TagNewRow may deal another.
    if (block.Rewards().spinWheel) spinOnBoard = false;
    if (block.Rewards().key) keyOnBoard = false;
    Take(block);
    blocks.emplace_back(block);
  }
  return blocks;
}

void Board::Throw(const std::vector<Handle<Block>>& blocks) {
  if (!blocks.empty()) AudioManager::PlayEffect("WoodDrop1");
  for (const Handle<Block>& block : blocks) {
    block->DisconnectWithConnectedBlock();
    block->EnablePhysics();
  }
}

}  // namespace tessory
