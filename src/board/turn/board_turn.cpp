/*
 * Starts a settle when a landed piece leaves something to fall or merge, and closes the turn once
 * the board is still: combo bonus, then a compliment, an ad break or the check for a new row. A
 * compliment goes before an ad break, and either postpones the row check to a callback that runs
 * it 0.3 s after the screen has gone. isPlayingAnim must be false by then, or the check does
 * nothing.
 */
#include "board/turn/board_turn.h"

#include "board/board.h"
#include "board/effects/board_effects.h"
#include "board/rules/gravity.h"
#include "board/turn/board_drag.h"
#include "board/turn/milestones.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "foundation/util/utilities.h"
#include "rewards/goals/in_game_notification.h"
#include "screens/compliment/compliment.h"
#include "screens/compliment/state_ad_break.h"
#include "screens/state_manager.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

constexpr float kNextFrame = 0.01f;
constexpr float kPauseAfterScreen = 0.3f;

// The flag is cleared even on the early return below, so one continue is closed once.
void EndContinueEffect() {
  if (!std::exchange(GameData::Flags().isRunningEffectContinue, false)) return;
  // Still no room for a row: the game is over again, and must stay shielded and unsaved.
  if (GameData::Flags().isRunningEffectGameover) return;
  // Not forced: a compliment or an ad break that this turn has just asked for is still coming in.
  StateManager::I().DisableShield();
  PostEvent(EventID::OnSaveGame);
}

}  // namespace

// Slides under way are dropped unpaid here, unlike in EndSlidesNow.
void BoardTurn::Reset() {
  StopAllRoutines();
  pendingPushCheck_.Stop();
  slides_.clear();
  listMergedBlock_.clear();
  isDelayAfterGoalBlock = false;
}

void BoardTurn::OnPieceLanded() {
  // The running settle waits for landings itself and will see this piece.
  if (settling_.IsRunning()) return;
  if (!IsSettled(board_.CurrentLayout())) return CheckCollapse(kNextFrame);
  board_.isPlayingAnim = false;
  board_.CheckActiveStateButtonPushNewRow();
  CheckToPushNewRow();
}

void BoardTurn::CallBackAfterDragNMerge() {
  board_.ResetHintTime();
  board_.CheckActiveStateButtonPushNewRow();
  CheckComboStreak();
  if (board_.prepareToShowCompliment) return ShowCompliment();
  InGameNotification::ShowIfPending();
  StartRoutine(Utilities::CallBlockCodeAfterDelay([this] { CheckToPushNewRow(); }, kNextFrame));
}

void BoardTurn::CallBackAfterEndCheckBoard() {
  board_.isPlayingAnim = false;
  if (std::exchange(isDelayAfterGoalBlock, false)) {
    // Nothing interrupts a goal block's flight, unless another is waiting to be praised.
    if (!Compliment::I().blockZ) board_.prepareToShowCompliment = false;
    board_.prepareToShowAdBreak = false;
  }
  if (board_.prepareToShowCompliment) {
    ShowCompliment();
  } else if (!ShowAdBreakIfDue()) {
    CheckToPushNewRow();
    InGameNotification::ShowIfPending();
  }
  board_.CheckActiveStateButtonPushNewRow();
  CheckComboStreak();
  EndContinueEffect();
  ++stepSaveGame;
  board_.ResetHintTime();
}

void BoardTurn::CheckComboStreak() {
  if (const int bonus = ComboBonus(listMergedBlock_); bonus > 0) {
    GameManager::I().AddScore(bonus);
    board_.SpawnTextCombo(BoardEffects::ComboAnchor(), static_cast<int>(listMergedBlock_.size()),
                          bonus, /*playSound=*/true);
  }
  // Emptied even without a bonus, so that the next turn counts its own merges.
  listMergedBlock_.clear();
}

// Decides between three outcomes. With the dial running, a row is forced if AnySameBlock finds
// nothing. With the dial stopped, a row is pushed once timeCounter has reached 0, and otherwise,
// say at 2.5, the dial goes on from there.
void BoardTurn::CheckToPushNewRow() {
  if (board_.IsCheckingToShowTutorialBoosterRefillTime()) return;
  if (StateManager::I().CurrentStateName() == "Compliment") {
    Compliment::I().callbackAfterCompliment = CheckToPushNewRowSoon();
    return;
  }
  // While blocks move or are held, the end of that turn asks again.
  if (!GameData::IsFinishTutorial() || board_.drag().HasPiece() || board_.isPlayingAnim) return;

  if (board_.isProgressbarRunning) {
    if (!AnySameBlock(board_.CurrentLayout())) board_.PushNewRow(/*isForcePushNewRow=*/true);
  } else if (board_.timeCounter <= 0) {
    board_.PushNewRow(/*isForcePushNewRow=*/false);
  } else {
    board_.ResumeProgressbar();
  }
}

Action BoardTurn::CheckToPushNewRowSoon() {
  return [this] {
    // One check at a time: an earlier one that is still waiting gives way to this.
    pendingPushCheck_.Stop();
    pendingPushCheck_ = CallAfter(kPauseAfterScreen, [this] { CheckToPushNewRow(); });
  };
}

void BoardTurn::ShowCompliment() {
  board_.prepareToShowAdBreak = false;
  board_.EndDrag();
  pendingPushCheck_.Stop();
  // A flashing dial must run on to its tip, which the compliment follows.
  if (!GameData::Flags().isFlashingProgressbar) board_.PauseProgressbar();
  Compliment::I().callbackAfterCompliment = CheckToPushNewRowSoon();
  Milestones::ShowCompliment(board_);
}

// On false the flag stays set, so a due ad break can be tried again when a later turn ends or a
// piece returns to its cell.
bool BoardTurn::ShowAdBreakIfDue() {
  StateManager& screens = StateManager::I();
  if (!board_.prepareToShowAdBreak || board_.drag().HasPiece() || screens.IsBusy() ||
      GameManager::I().state() != State::Playing) {
    return false;
  }
  board_.prepareToShowAdBreak = board_.prepareToShowCompliment = false;
  board_.PauseProgressbar();
  pendingPushCheck_.Stop();
  StateAdBreak::I().callbackAfterAdbreak = CheckToPushNewRowSoon();
  GameManager::I().SaveGameAsScreenOpens();
  screens.LoadNextState("AdBreak");
  screens.ResetAdBreakTime();
  return true;
}

}  // namespace tessory
