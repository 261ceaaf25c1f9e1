/*
 * Brings a new row in from below, or ends the game if the top row is occupied. PushNewRow and the
 * countdown lead to RandomNewRow, which starts PushAfterEffects, GameOver or a wait until the game
 * is free again. The push itself moves the blocks up one cell on the grid, creates the bottom row,
 * tags it with rewards and slides the pictures into place. isPushingRow keeps a second push out
 * from the first wait to the end of the slide.
 */
#include "board/block.h"
#include "board/board.h"
#include "board/dynamic_grid.h"
#include "board/rules/gravity.h"
#include "board/turn/board_drag.h"
#include "board/turn/board_turn.h"
#include "cosmetics/packages/package_constant.h"
#include "cosmetics/packages/page_view_block_mgr.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/wheel/button_count_down_spin_wheel.h"
#include "rewards/wheel/spinwheel_time_verify.h"
#include "screens/state_manager.h"
#include "session/boosters/panel_new_block_appear.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr float kPauseBeforePush = 0.1f;

// Nothing of the turn begins under another screen, the free-coin popup or a booster at work.
bool IsGameReadyForRow() { return StateManager::I().IsGameFree() && !StateGame::IsPlayHeldBack(); }

bool MayDealKey() {
  return !GameData::IsEndless() &&
         PageViewBlockMgr::GetUsedKeyUnlockFree("ALL") < PackageConstant::TIME_FREE_KEY &&
         GameData::IsUnlockedBooster(GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME) &&
         !PageViewBlockMgr::I().IsUnlockedAllItem();
}

void CountPushByButton() {
  // Reading the flag also clears it, so one press counts for one push.
  if (!std::exchange(GameData::Flags().pressedButtonPushRow, false)) return;
  DailyGoals::I().AddProgress(GoalType::USE_BUTTON_PUSH_ROW, 1);
  InGameNotification::ShowIfPending();
}

void IntroduceShapesOnce() {
  if (GameData::IsUnlockedBooster(GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS)) return;
  if (++GameData::Flags().numOfTimePushRow == 1) PanelNewBlockAppear::I().ShowPanel();
}

}  // namespace

void Board::PushNewRow(bool isForcePushNewRow) {
  if (!GameData::IsFinishTutorial() || (isProgressbarRunning && !isForcePushNewRow)) return;
  // The countdown stops at exactly zero, so this restarts it only after it ran out.
  if (!IsReachTop() && timeCounter == 0) InitProgressbar();
  IsSettled(CurrentLayout()) ? RandomNewRow() : CheckCollapse(0);
}

void Board::RandomNewRow() {
  if (drag_->HasPiece() || isPushingRow || GameData::Flags().isRunningEffectGameover) return;
  if (StateGame::IsPlayHeldBack()) return AskAgainForRowWhenFree();
  if (!IsReachTop()) {
    StartRoutine(PushAfterEffects());
  } else if (GameManager::I().state() == State::Packages) {
    // A key in flight is about to open them. The countdown asks again once they have closed.
    ResumeProgressbar();
  } else if (IsGameReadyForRow()) {
    StartRoutine(GameOver());
  } else {
    // A screen on its way in has taken the game.
    AskAgainForRowWhenFree();
  }
}

void Board::AskAgainForRowWhenFree() {
  // One waiting routine is enough; further asks while it runs are dropped.
  if (!askForRow_.IsRunning()) askForRow_ = StartRoutine(AskForRowWhenFree());
}

Routine Board::AskForRowWhenFree() {
  // Never inside its own start, where its handle is not yet set and an ask from what it leads to
  // would start it again.
  co_await NextFrame();
  const StateManager& screens = StateManager::I();
  co_await Until([&screens] {
    return screens.CurrentStateName() == "Home" ||
           (IsGameReadyForRow() && GameManager::I().state() == State::Playing);
  });
  // Going Home drops the ask, and no row is pushed for it.
  if (screens.CurrentStateName() == "Home") co_return;
  // Done asking: a refusal of the check may ask again.
  askForRow_ = {};
  turn_->CheckToPushNewRow();
}

bool Board::IsReachTop() const { return GetHighestRowIdx(CurrentLayout()) == 0; }

void Board::CheckActiveStateButtonPushNewRow() {
  PostEvent(EventID::OnSetActiveButtonPushNewRow, !IsReachTop());
}

Routine Board::PushAfterEffects() {
  // Set before the first wait, so an ask that comes during it is turned away by RandomNewRow.
  isPushingRow = true;
  co_await RealSeconds(timeEffect + kPauseBeforePush);
  co_await Until([this] { return !isPlayingAnim; });
  // A screen on its way in, such as a booster's tip, may have taken the game meanwhile.
  if (IsGameReadyForRow()) {
    const float seconds = CheatManager::Flags().TIME_PUSH_ROW * Constant::TIME_PUSH_ROW_DURATION;
    // This push answers the waiting ask, which would otherwise bring a second row.
    DropAskForRow();
    CountPushByButton();
    ShiftBoardUp(NewDealer().GenerateListValue(CurrentLayout()), seconds);
    timeCounter = Constant::Live().TIME_PUSH_ROW;
    ResumeProgressbar();
    // Does nothing but hold isPushingRow until the slide is over.
    co_await DelayedCall(*this, seconds, [] {});
  } else {
    AskAgainForRowWhenFree();
  }
  isPushingRow = false;
}

void Board::ShiftBoardUp(const RowValues& values, float seconds) {
  // The grid moves first and leaves the bottom row free for CreateNewRow. The top row must be
  // empty, which RandomNewRow checks before it starts the push.
  Move(GetListBlocks(), kUp);
  CreateNewRow(values);
  for (Block* block : GetListBlocks()) {
    block->StopMoving();
    block->MoveTo(block->Position(), seconds);
  }
}

void Board::CreateNewRow(const RowValues& values) {
  AudioManager::PlayEffect("Short_Whoosh_12");
  for (int col = 0; col < kBoardCols; ++col) {
    Block& block = CreateBlock({kBottomRow, col}, values[col]);
    // One cell below its place, so that it slides up in step with the rows above.
    block.node().SetPosition(DynamicGrid::CellCenter(block.Position() + kDown));
    block.SetBlockTransparent();
    block.DoAnimShowBlock(0);
  }
  SpinwheelTimeVerify::Update();
  // Rows created in other states get no rewards here.
  if (GameManager::I().state() == State::Playing) TagNewRow();
  if (!GameData::IsFinishTutorial()) return;

  CreateShapes();
  if (maxConnectionInBlock_ == 1) IntroduceShapesOnce();
  UpdateActiveStateBoosterRemoveAllConnectors();
  CheckActiveStateButtonPushNewRow();
}

void Board::TagNewRow() {
  const bool hasCoin = Rng().Value() < Constant::COIN_SPAWN_RATIO;
  const int spinColumn = Rng().Range(0, kBoardCols);
  for (int col = 0; col < kBoardCols; ++col) {
    BlockRewards rewards;
    // A block gets one reward at most. A coin goes only to column 0, and if spinColumn is 0 as
    // well the coin wins and this row has no wheel.
    if (col == 0 && hasCoin) {
      rewards.coin = true;
    } else if (col == spinColumn && !spinOnBoard && ButtonCountDownSpinWheel::I().CanShow()) {
      rewards.spinWheel = spinOnBoard = true;
    } else if (!keyOnBoard && MayDealKey() && Rng().Value() < PackageConstant::KEY_SPAWN_RATIO) {
      // Set at once, so later columns of this row skip the draw for a key.
      rewards.key = keyOnBoard = true;
    }
    BlockAt({kBottomRow, col})->SetRewards(rewards);
  }
}

}  // namespace tessory
