// The panels that hold the countdown until the player is ready.
#include "board/board.h"
#include "board/turn/milestones.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "screens/state_manager.h"
#include "session/game_manager.h"
#include "session/game_screen/countdown_buttons.h"
#include "session/game_screen/game_view.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr float kFadeInTime = 0.2f;
constexpr float kFadeOutTime = 0.4f;

// Dismiss leaves the text at five times its size and transparent, so scale and colour are put back
// here. The panel takes taps once the 0.2 second fade is over; OnTapToPlay and OnTapToContinue
// test interactable for that.
void Show(const TapPanelView& panel) {
  // A fade-out that is still running would take the new panel away.
  KillTweens(panel.group);
  KillAllTweens(panel.text);
  panel.group->SetActive(true);
  panel.group->interactable = false;
  panel.text->node().SetLocalScale(1);
  panel.text->SetColor(kWhite);
  Fade(panel.group, 1, kFadeInTime).OnComplete([group = panel.group] {
    group->interactable = true;
  });
}

// The text bursts towards the player while the panel fades.
Tween Dismiss(const TapPanelView& panel) {
  AudioManager::PlayEffect("TapToPlay");
  // Taps are refused from the first moment of the fade, so a second tap cannot start the dismissal
  // again.
  panel.group->interactable = false;
  Fade(panel.text, 0, kFadeInTime);
  Scale(panel.text, 5, kFadeOutTime);
  // The group's fade is returned because it lasts as long as the text's growth, 0.4 seconds. What
  // callers attach to it runs when the panel has faded out.
  return Fade(panel.group, 0, kFadeOutTime);
}

// A panel counts as showing while its node is active, fades included. IsBusy therefore stays true
// until the callback after Dismiss hides the panel.
bool IsShowing(const TapPanelView& panel) { return panel.group->node().IsActiveSelf(); }

void LetInterruptedRefillEnd() {
  GameManager& session = GameManager::I();
  if (session.IsUsingClock()) session.isUsingBooster = true;
}

}  // namespace

void StateGame::ShowTapToPlay() {
  Show(view_->tapToPlay);
  HideTapToContinue();
  if (GameData::IsFinishTutorial()) return;
  ClearTutorialProps();
  // The hand-over may block the panel's raycasts while the board is rebuilt. Show works on
  // interactable instead, so the end of its fade does not lift that block.
  HandOverFromTutorial();
}

void StateGame::InstantShowTapToPlay() { view_->tapToPlay.group->SetActive(true); }

void StateGame::OnTapToPlay() {
  // The goal overlay stands in for the tap panel at the end of the tutorial. The tap panel may not
  // have been shown then, so its interactable flag is not asked.
  if (IsShowing(view_->tutorial.goalOverlay)) {
    DismissGoalOverlay();
  } else if (!view_->tapToPlay.group->interactable) {
    return;
  }

  // The countdown waits for the end of the fade. This also runs after the goal overlay, where
  // Dismiss serves mainly to bring the callback.
  Dismiss(view_->tapToPlay).OnComplete([this] {
    Board::I().ResumeProgressbar2();
    HideTapToPlay();
    Milestones::OfferSavedPraise(Board::I());
  });
  // This must come before the dial is turned, since it sets the time that the dial shows.
  if (GameData::Flags().willPushNewRowAfterFirstTutorial) StartFirstGame();
  if (!GameData::IsFinishTutorial()) {
    // The dial shows the share of the row interval held in timeCounter. After StartFirstGame the
    // two are equal, which gives 1, a full dial; half the interval gives 0.5.
    TurnDial(Clamp01(Board::I().timeCounter / Constant::Live().TIME_PUSH_ROW), kFadeInTime);
    AnimZBlockOut(0);
    HideTextTutorial();
    AnimIn(0);
    // Closes the first-time branch, so later taps skip it. ShowTapToContinue refuses to show its
    // panel until this is set.
    GameData::SetFinishTutorial();
  }
  LetInterruptedRefillEnd();
  StateManager::I().ResetAdBreakTime();
}

void StateGame::DismissGoalOverlay() {
  const Handle<CanvasGroup> overlay = view_->tutorial.goalOverlay.group;
  overlay->interactable = false;
  Fade(overlay, 0, 0.1f).OnComplete([overlay] { overlay->SetActive(false); });
  ClearTutorialProps();
}

// The player goes on with the tutorial's last block, and a first row joins it.
void StateGame::StartFirstGame() {
  GameData::RunFlags& flags = GameData::Flags();
  CountdownButtons::ResetHideTime();
  // HandOverFromTutorial raised this flag. Clearing it keeps the next tap from adding another
  // first row.
  flags.willPushNewRowAfterFirstTutorial = false;
  Board::I().RandomNewRow();
  Board::I().timeCounter = Constant::Live().TIME_PUSH_ROW;
  flags.willCheckToShowTutorialBoosterRefillTime = Constant::OPEN_BOOSTERS_TUTORIAL;
  UpdateUnlockStateBoosters();
}

void StateGame::ShowTapToContinue() {
  // The prompt stays away when either panel is already up, so the two do not lie over each other.
  if (!GameData::IsFinishTutorial() || IsTapToPlayShowing2() ||
      GameData::Flags().isRunningEffectContinue) {
    return;
  }
  isShowingTapToContinue = true;
  Show(view_->tapToContinue);
}

void StateGame::OnTapToContinue() {
  if (!view_->tapToContinue.group->interactable) return;
  LetInterruptedRefillEnd();
  Dismiss(view_->tapToContinue).OnComplete([this] {
    // Another screen may have opened during the 0.4 second fade. The countdown then stays paused,
    // but the panel is hidden all the same.
    if (StateManager::I().GetCurrentGameState() == this) Board::I().ResumeProgressbar();
    HideTapToContinue();
  });
}

void StateGame::HideTapToPlay() { view_->tapToPlay.group->SetActive(false); }

// The flag and the panel belong together. Hiding the group directly would leave
// isShowingTapToContinue set.
void StateGame::HideTapToContinue() {
  isShowingTapToContinue = false;
  view_->tapToContinue.group->SetActive(false);
}

void StateGame::HideTapToPlay2() {
  HideTapToPlay();
  HideTapToContinue();
}

bool StateGame::IsTapToPlayShowing() const { return IsShowing(view_->tapToPlay); }

bool StateGame::IsTapToPlayShowing2() const {
  return IsTapToPlayShowing() || IsShowing(view_->tapToContinue);
}

}  // namespace tessory
