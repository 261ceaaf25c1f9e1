/*
 * Runs the countdown that brings the next row. UpdateCustom ticks it while it is running, and at
 * zero TickCountdown pauses it and asks for a row, or for a collapse if the board has not settled.
 * On the way down it may flash the bar and open the clock booster's tip. timeCounter holds the
 * seconds left and currentTimePushRow the full interval, and their ratio is what the bar is sent.
 */
#include <algorithm>

#include "board/board.h"
#include "board/rules/gravity.h"
#include "board/turn/board_drag.h"
#include "engine/gfx/image.h"
#include "engine/timing/time.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"
#include "screens/state_manager.h"
#include "session/boosters/state_tip.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// The seconds left on the countdown as it leads up to the clock booster's tip.
constexpr float kTipWindowOpens = 3;
constexpr float kWarningAt = 2.7f;
constexpr float kTipAt = 2;

void PlayAnimationRedFlashProgressbar() {
  // Called again on each tick once the warning mark is reached; the exchange lets the sound and
  // the tint start once until the flag is cleared.
  if (std::exchange(GameData::Flags().isFlashingProgressbar, true)) return;
  AudioManager::PlayEffect("warning2");
  Tint(StateGame::I().imageProgressbar, {1, 0, 0, 1}, 0.05f).Loops(14, Loop::Yoyo);
}

}  // namespace

void Board::UpdateCustom() {
  if (CheatManager::Flags().isEnabled && IsKeyDown('m')) timeCounter = 0;
  HintUpdate();
  timeEffect = std::max(0.f, timeEffect - Time::UnscaledDelta());
  if (isProgressbarRunning && !StateGame::I().isShowingTapToContinue) TickCountdown();
}

void Board::TickCountdown() {
  timeCounter -= Time::Delta();
  PostEvent(EventID::OnProgressbarChanged, timeCounter / currentTimePushRow);
  if (GameData::Flags().willCheckToShowTutorialBoosterRefillTime) ShowFreezeTipWhenDue();
  if (timeCounter > 0) return;

  // Exactly zero, because PushNewRow compares with zero to tell that the countdown has run out.
  timeCounter = 0;
  PauseProgressbar();
  // The end of a running turn pushes the row.
  if (!IsStill()) return;
  IsSettled(CurrentLayout()) ? RandomNewRow() : CheckCollapse(0);
}

void Board::ShowFreezeTipWhenDue() {
  if (isPushingRow) return;
  if (timeCounter <= kWarningAt) PlayAnimationRedFlashProgressbar();
  if (timeCounter > kTipAt || StateManager::I().IsBusy() || StateGame::IsPlayHeldBack()) return;
  EndDrag();
  GameData::Flags().willCheckToShowTutorialBoosterRefillTime = false;
  StateTip::I().boosterType = BoosterType::FreezeTime;
  GameManager::I().SaveGameAsScreenOpens();
  StateManager::I().LoadNextState("Tip");
}

bool Board::IsCheckingToShowTutorialBoosterRefillTime() const {
  const GameData::RunFlags& flags = GameData::Flags();
  const bool isInWindow = timeCounter >= kTipAt && timeCounter <= kTipWindowOpens;
  // At 2.5 the window alone can answer yes; at 1.9 only a flash that is still marked as running
  // does.
  return (flags.willCheckToShowTutorialBoosterRefillTime && isInWindow) ||
         flags.isFlashingProgressbar;
}

void Board::InitProgressbar() {
  ResetProgressbar();
  ResumeProgressbar();
}

void Board::ResetProgressbar() {
  PostEvent(EventID::OnProgressbarChanged, 1.f);
  timeCounter = currentTimePushRow = Constant::Live().TIME_PUSH_ROW;
}

void Board::ResumeProgressbar2() {
  currentTimePushRow = Constant::Live().TIME_PUSH_ROW;
  // The seconds left stay and only the interval is read again: 6 seconds left of 12 sends 0.5.
  PostEvent(EventID::OnProgressbarChanged, timeCounter / currentTimePushRow);
  ResumeProgressbar();
  // A game that was saved in the middle of a turn finishes that turn now.
  if (IsStill() && !IsSettled(CurrentLayout())) CheckCollapse(0);
}

}  // namespace tessory
