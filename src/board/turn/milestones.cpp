/*
 * Follows up a merge that makes a high value. OnValueMade runs as the merge is scored and may set
 * prepareToShowCompliment; SendGoalBlockAway runs when the slide has arrived and marks the kind of
 * praise in the flags of the Compliment screen; ShowCompliment opens that screen at the end of the
 * turn. From OpenCompliment on, the praise is kept in board.praiseDue, which OfferSavedPraise
 * turns back into flags and, for a goal block, a flying block.
 */
#include "board/turn/milestones.h"

#include "board/block.h"
#include "board/board.h"
#include "board/rules/difficulty.h"
#include "board/turn/board_turn.h"
#include "cosmetics/packages/packages.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/daily_goals.h"
#include "screens/compliment/compliment.h"
#include "screens/state_manager.h"
#include "services/ads/ads_manager.h"
#include "services/leaderboards/google_player_service_mgr.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/boosters/state_tip.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory::Milestones {
namespace {

constexpr float kDelayToCompliment = 0.2f;
constexpr float kDelayToHolder = 0.4f;

Vec2 HolderPosition() { return StateGame::I().zBlockUI->Position(); }

void CheckToShowCompliment(Board& board) {
  if (CheatManager::Flags().isCheatingMap) return;
  const Constant::LiveEntries& live = Constant::Live();
  const int highest = board.HighestNumber();
  const int goalBlocks = GameManager::I().numBlockMax;
  if (GameData::IsEndless()) {
    // Or-ed in, so that a later merge of the same turn that earns nothing does not cancel a praise
    // already due.
    board.prepareToShowCompliment |= IsComplimentDueInEndless(highest, goalBlocks);
    return;
  }
  if (highest >= live.HIGHEST_NUMBER_CAN_REACH) GameData::SetReachedZFirstTime();
  board.prepareToShowCompliment |= IsComplimentDueInClassic(highest, live.HIGHEST_NUMBER_CAN_REACH,
                                                            goalBlocks, live.COMPLIMENT_NUMBERS);
}

void RecordFirstGoalBlock() {
  // Raises the Endless record to the start level but leaves a higher one alone.
  if (GameData::GetHighestNumberByMode(Mode::Endless) < Constant::START_FROM_LEVEL3) {
    GameData::SetHighestNumberByMode(Constant::START_FROM_LEVEL3, Mode::Endless);
  }
  GameManager& game = GameManager::I();
  // The cast drops the fraction: 95.7 is recorded as 95.
  game.bestTimeToGetBlockMax = static_cast<int>(game.gameDuration);
  GameData::SetBestTimeToGetBlockMax(game.bestTimeToGetBlockMax, GameData::GetIdxStartFrom());
  GooglePlayerServiceMgr::PostBestTimeToGetZ(game.bestTimeToGetBlockMax,
                                             GameData::GetIdxStartFrom());
}

void FlyToCompliment(Block& block) {
  Compliment& screen = Compliment::I();
  // A set blockZ tells the end of the turn to keep the compliment even if another goal block is
  // flying to its holder.
  screen.blockZ = block;
  screen.UpdatePanelBlockPositionWhenReachMaxBlock();
  screen.PlayParticleFireWork();
  block.DoAnimMoveToCompliment(screen.PanelBlock().Position(), kDelayToCompliment);
}

void SendToCompliment(Board& board, Block& block) {
  Compliment& screen = Compliment::I();
  if (GameData::IsEndless()) {
    screen.isComplimentFirstUnlimitNumber = true;
  } else if (block.goalNumber == 1) {
    screen.isComplimentFirstZ = true;
    board.praiseAnnouncesEndless = !GameData::IsEndlessModeUnlocked();
    RecordFirstGoalBlock();
  } else {
    screen.isCompliment5xBlockMax = true;
    GooglePlayerServiceMgr::PostNumOfBlockMax(block.goalNumber);
  }
  FlyToCompliment(block);
}

// Several flags can be set at once, and the first match wins: with the first and the fifth goal
// block both waiting, the answer is FifthGoalBlock.
Praise KindOf(const Compliment& screen) {
  if (screen.isComplimentFirstUnlimitNumber) return Praise::FirstUnlimitedBlock;
  if (screen.isCompliment5xBlockMax) return Praise::FifthGoalBlock;
  if (screen.isComplimentFirstZ) return Praise::FirstGoalBlock;
  return Praise::Milestone;
}

// The inverse of KindOf: at most one flag ends up set, and Milestone clears all three.
void SetKind(Compliment& screen, Praise praise) {
  screen.isComplimentFirstZ = praise == Praise::FirstGoalBlock;
  screen.isCompliment5xBlockMax = praise == Praise::FifthGoalBlock;
  screen.isComplimentFirstUnlimitNumber = praise == Praise::FirstUnlimitedBlock;
}

// The developers' test board neither praises nor counts its goal blocks.
void LeaveTestBoard(Board& board, Block& block) {
  if (!CheatManager::Flags().isCheatingStarIsNumber15) {
    return block.DoAnimHideBlock(kDelayToCompliment);
  }
  block.DoAnimMoveToHolder(HolderPosition(), kDelayToCompliment);
  AudioManager::PlayEffect("MakeZ");
  DelayedCall(board, 0.5f, [&board] {
    // Checked when the delay ends, by which time more goal blocks may have been counted.
    if (GameManager::I().numBlockMax != 2) return;
    Constant::Live().TIME_PUSH_ROW = board.currentTimePushRow = board.timeCounter = 5;
    board.PushNewRow(false);
  });
}

void OpenCompliment(Board& board) {
  // Must come before the flag is cleared, as PraiseDue answers None without it unless a praise was
  // stored earlier.
  board.praiseDue = PraiseDue(board);
  board.prepareToShowCompliment = false;
  const auto open = [] { StateManager::I().LoadNextState("Compliment"); };
  const State state = GameManager::I().state();
  if (state == State::Tip || GameData::Flags().isFlashingProgressbar) {
    StateTip::I().callbackAfterClose = open;
  } else if (state == State::Packages) {
    Packages::I().callbackAfterClose = open;
  } else {
    board.PauseProgressbar();
    open();
  }
}

}  // namespace

// MergeNeighbors counts a goal block before it calls this, so the compliment check sees a
// numBlockMax that includes it.
void OnValueMade(Board& board, int value) {
  const bool isNewHighest = value > board.HighestNumber();
  if (isNewHighest) board.SetHighestNumber(value);
  // A second goal block is no new highest, so it needs this test to be considered for praise.
  const bool isGoal = value == Constant::Live().HIGHEST_NUMBER_CAN_REACH;
  if ((isNewHighest || isGoal) && GameData::IsFinishTutorial()) CheckToShowCompliment(board);
}

void ReportHighestNumber(const Board& board) {
  if (GameData::IsEndless()) return;
  DailyGoals::I().AddProgressReachXBlock(DailyGoalKeys::REACH_TO_NUMBER_IN_NORMAL_MODE_BEGINNER,
                                         board.HighestNumber());
}

void SendGoalBlockAway(Board& board, Block& block) {
  // The cell is free from here on, and the block's way out is animation outside the grid.
  board.Take(block);
  if (CheatManager::Flags().isCheatingMap) return LeaveTestBoard(board, block);

  if (!GameData::IsEndless()) DailyGoals::I().AddProgress(GoalType::COLLECT_BLOCK, 1);
  if (IsGoalBlockPraised(block.goalNumber, GameData::IsEndless())) {
    SendToCompliment(board, block);
  } else {
    block.DoAnimMoveToHolder(HolderPosition(), kDelayToHolder);
  }
  AudioManager::PlayEffect("MakeZ");
  board.CheckActiveStateButtonPushNewRow();
}

void ShowCompliment(Board& board) {
  if (!FirebaseRemoteConfigMgr::Values().AdBeforeCompliment) return OpenCompliment(board);
  // The compliment opens whether or not an ad was shown, but the ad timers restart only after a
  // shown one.
  const auto afterAd = [&board](bool wasShown) {
    if (wasShown) {
      StateManager::I().ResetIntersTime();
      StateManager::I().ResetAdBreakTime();
    }
    OpenCompliment(board);
  };
  AdsManager::I().ShowInterstitial(afterAd, "Compliment");
}

void WithdrawCompliment() {
  if (Packages* packages = Packages::Find()) packages->callbackAfterClose = nullptr;
  Compliment* screen = Compliment::Find();
  if (!screen) return;
  // The first goal block was made, so Endless stays earned, without the praise's message.
  if (screen->isComplimentFirstZ && !screen->isCompliment5xBlockMax) GameData::UnlockEndlessMode();
  // The block and the flags are dropped together, or the next game could read a praise that
  // belongs to the last one.
  screen->blockZ = nullptr;
  screen->isComplimentFirstZ = screen->isCompliment5xBlockMax = false;
  screen->isComplimentFirstUnlimitNumber = false;
}

// Before the screen opens, the answer is worked out from the pending flags. Afterwards it comes
// from board.praiseDue, since prepareToShowCompliment has been cleared by then.
Praise PraiseDue(const Board& board) {
  if (board.praiseDue != Praise::None) return board.praiseDue;
  if (!board.prepareToShowCompliment) return Praise::None;
  const Compliment& screen = Compliment::I();
  // A goal block on its way to its holder drops the praise at the turn's end.
  if (board.turn().isDelayAfterGoalBlock && !screen.blockZ) return Praise::None;
  return KindOf(screen);
}

void OfferSavedPraise(Board& board) {
  if (board.praiseDue == Praise::None || GameManager::I().state() != State::Playing ||
      StateManager::I().CurrentStateName() != "Game") {
    return;
  }
  Compliment& screen = Compliment::I();
  SetKind(screen, board.praiseDue);
  // The goal block has left the board: it comes back from its holder to be praised.
  if (board.praiseDue != Praise::Milestone) FlyToCompliment(board.SpawnGoalBlock(HolderPosition()));
  board.prepareToShowCompliment = true;
  // Goes through the turn rather than straight to ShowCompliment above, so that a drag is ended
  // and the row check follows the screen.
  board.turn().ShowCompliment();
}

}  // namespace tessory::Milestones
