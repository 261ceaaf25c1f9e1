// The tutorial's texts, its skip button, its closing look at the goal and the way out of it.
#include "board/board.h"
#include "engine/timing/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "screens/home/state_home.h"
#include "screens/state_manager.h"
#include "services/analytics/game_event_log.h"
#include "session/game_manager.h"
#include "session/game_screen/game_view.h"
#include "session/game_screen/state_game.h"
#include "session/tutorial/tutorial_guides.h"

namespace tessory {
namespace {

constexpr float kInstructionFontSize = 71.8f;
constexpr float kGoalFontSize = 127.2f;
constexpr float kFadeTime = 0.2f;
constexpr float kShieldTime = 0.5f;
// Up to this step a skip leaves the board's tutorial sequence alone. From step 6 on, SkipTutorial
// stops it and reveals the dial.
constexpr int kLastMoveStep = 5;

std::string GoalQuestion() {
  if (GameManager::I().currentMode == Mode::Endless) return "How far can you merge?";
  const auto& isAlphabet = StateHome::I().IsAlphabet;
  // The callable may be unset, so it is tested before it is called. Unset gives the same question
  // as false, the one about 25.
  return isAlphabet && isAlphabet() ? "Can you merge to Z?" : "Can you merge to 25?";
}

// True the first time that the tutorial is played to its end.
bool RecordCompletion() {
  // Read the result by its use here: true means that a completion is already recorded. A replay
  // then logs nothing and returns false.
  if (GameData::FirstTimeCompleteTutorial()) return false;
  GameEventLog::LogCompleteTutorial();
  GameData::SetDidCompleteTutorial();
  return true;
}

}  // namespace

void StateGame::PlayTutorial(bool initGameFromHome) {
  GameData::RunFlags& flags = GameData::Flags();
  // A second start while the tutorial runs would reset the board and log another beginning.
  if (flags.isPlayingTutorial) return;
  ResetTextTutorial(kInstructionFontSize);
  SetActiveButtonSkip(true);
  flags.canPlayAnimScale = true;

  Board::I().PauseProgressbar();
  // The paused game's prompt, which a break can leave under the pause: its tap would start the
  // countdown under the tutorial.
  HideTapToContinue();
  StateManager::I().EnableShieldWithDuration(kShieldTime);
  UpdateUIButtonPause(false);
  AnimTopBarOut(0);
  AnimBoostersOut(0);

  // Raised before InitGame, so that the game is set up with the tutorial already marked as
  // running. From here on the pause button and the shop do not answer.
  flags.isPlayingTutorial = true;
  GameEventLog::LogBeginTutorial();
  GameManager::I().InitGame(initGameFromHome, true);
}

void StateGame::ResetTextTutorial(float fontSize) {
  view_->tutorial.txtTutorial->SetFontSize(fontSize);
  view_->tutorial.txtTutorial->SetText("");
}

void StateGame::UpdateTextTutorial(int index) {
  // An index outside the list leaves the current text and its fade untouched.
  if (index < 0 || index >= std::ssize(Constant::TUTORIAL_STRINGS)) return;
  const Handle<Text> text = view_->tutorial.txtTutorial;
  // Text and index are held by value, because the fade runs this after the method has returned.
  const auto write = [text, index] { text->SetText(Constant::TUTORIAL_STRINGS[index]); };
  KillTweens(text);
  // For the first string there is no old text to fade out. The alpha rises first and the words are
  // written when it is full.
  if (index == 0) {
    Fade(text, 1, kFadeTime).OnComplete(write);
    return;
  }
  text->SetAlpha(1);
  // The two loops go out and back: 0.2 seconds to 0, then 0.2 seconds to 1. The step callback
  // writes the new string while the text is invisible, and writes the same string again at the
  // end, which changes nothing.
  Fade(text, 0, kFadeTime).Loops(2, Loop::Yoyo).OnStepComplete(write);
}

void StateGame::SetActiveTextTutorial(bool isActive, bool anim) {
  const Handle<Text> text = view_->tutorial.txtTutorial;
  // A text that is to appear must be active before its fade, while one that is to vanish stays
  // active until the fade ends. Without animation the switch is immediate.
  if (isActive || !anim) text->SetActive(isActive);
  if (!anim) return;
  text->SetAlpha(isActive ? 0 : 1);
  Fade(text, isActive ? 1 : 0, kFadeTime).OnComplete([=] { text->SetActive(isActive); });
}

// This form does not touch whether the node is active. It waits 0.2 seconds, fades, and empties
// the string when hiding.
void StateGame::SetActiveTextTutorial(bool isActive) {
  const Handle<Text> text = view_->tutorial.txtTutorial;
  Fade(text, isActive ? 1 : 0, kFadeTime).Delay(kFadeTime).OnComplete([=] {
    if (!isActive) text->SetText("");
  });
}

void StateGame::HideTextTutorial() {
  const Handle<Text> text = view_->tutorial.txtTutorial;
  // A fade begun by UpdateTextTutorial could otherwise still write its string after the text is
  // hidden.
  KillTweens(text);
  Fade(text, 0, kFadeTime).Ease(Ease::InBack).OnComplete([text] { text->SetText(""); });
}

void StateGame::SetActiveButtonSkip(bool isActive) {
  const Handle<CanvasGroup> skip = view_->tutorial.canvasGroupButtonSkip;
  KillTweens(skip);
  // Clicks are off in both directions. When showing, they come on after the 0.5 second delay and
  // the 0.2 second fade, so the button answers after 0.7 seconds.
  skip->blocksRaycasts = false;
  if (isActive) {
    skip->SetActive(true);
    Fade(skip, 1, kFadeTime).Delay(0.5f).OnComplete([skip] { skip->blocksRaycasts = true; });
  } else {
    Fade(skip, 0, 0.15f).OnComplete([skip] { skip->SetActive(false); });
  }
}

void StateGame::SetActiveLight(bool isActive, float delay) {
  for (const Handle<Image>& light : view_->tutorial.lights) {
    // The completion of an earlier call would set the opposite state. Lights asked for with a
    // delay and then cleared must not come on again.
    KillTweens(light);
    if (isActive) {
      light->SetActive(true);
      light->SetAlpha(0);
    }
    Fade(light, isActive ? 1 : 0, kFadeTime).Delay(delay).OnComplete([light, isActive] {
      light->SetActive(isActive);
    });
  }
}

void StateGame::AnimZBlockIn(float delay) {
  Node& block = *view_->tutorial.zBlock;
  block.SetActive(true);
  Scale(block, 1.2f, kFadeTime).Delay(delay).Ease(Ease::OutBack).InGameTime();
  AudioManager::PlayEffect("Decide", 0.16f);
}

void StateGame::AnimZBlockOut(float delay) {
  const Handle<Node> block = view_->tutorial.zBlock;
  // Stops an entrance that is still waiting for its delay, which would otherwise grow the block
  // again. Ending at scale 0 also lets the next entrance grow from nothing.
  KillTweens(block);
  Scale(block, 0, kFadeTime).Delay(delay).Ease(Ease::InBack).InGameTime().OnComplete([block] {
    block->SetActive(false);
  });
}

// The shared clean-up for ShowTapToPlay, DismissGoalOverlay and GoToHome. It has to cope with
// props that are already gone, as two of these can follow each other.
void StateGame::ClearTutorialProps() {
  SetActiveLight(false, 0);
  StateManager::I().DisableShield();
  AnimZBlockOut(0);
  HideTextTutorial();
  HideTutorialGuides();
}

void StateGame::OnFinishTutorial() {
  ResetTextTutorial(kGoalFontSize);
  // Normal speed is set before the closing animations and the timed calls below are started.
  Time::SetScale(1);
  SetActiveButtonSkip(false);
  SetActiveLight(true, 0.3f);
  AnimZBlockIn(0.2f);
  RevealDial();
  StateManager::I().EnableShieldWithDuration(kShieldTime);

  // The exchange reads the flag and clears it in one step, so the next tutorial is not taken for
  // one opened from Home.
  if (std::exchange(GameData::Flags().isOpenTutorialFromHome, false)) {
    // Leaves the goal in view for two seconds before Home is loaded.
    CallAfter(2, [this] { GoToHome(); });
    return;
  }
  InitUIBoosters();
  CallAfter(0.1f, [this] { ShowTapToContinueInTutorial(); });
}

void StateGame::ShowTapToContinueInTutorial() {
  const TapPanelView& overlay = view_->tutorial.goalOverlay;
  overlay.group->SetActive(true);
  Fade(overlay.group, 1, kFadeTime).OnComplete([&overlay] { overlay.group->interactable = true; });
  overlay.text->SetText(GoalQuestion());
  // The hand-over starts while the overlay is up, so a new board can be prepared behind it. Once
  // the tutorial is marked as finished, it is left out.
  if (!GameData::IsFinishTutorial()) HandOverFromTutorial();
}

void StateGame::HandOverFromTutorial() {
  // The order of the tests carries meaning. The skip mark is cleared whatever follows, a skipped
  // tutorial is not recorded as completed, and the high score is asked last. A first completion
  // without any high score keeps the board and lets OnTapToPlay add the first row; the other cases
  // rebuild the board.
  if (!std::exchange(didSkipTutorial_, false) && RecordCompletion() && !GameData::AnyHighScore()) {
    GameData::Flags().willPushNewRowAfterFirstTutorial = true;
    return PostEvent(EventID::OnStateChanged, State::Playing);
  }
  // Play must not begin on the emptied board, which would be saved over the player's game.
  const auto allowTap = [this](bool isAllowed) {
    view_->tapToPlay.group->blocksRaycasts = isAllowed;
    view_->tutorial.goalOverlay.group->blocksRaycasts = isAllowed;
  };
  allowTap(false);
  // The panels open again when the blocks are gone and the new game is set up. The lambda copies
  // allowTap, because the animation outlasts this method.
  Board::I().DoAnimDestroyAllBlocks([allowTap] {
    GameManager::I().JustInitGame();
    allowTap(true);
  });
}

void StateGame::GoToHome() {
  if (!GameData::IsFinishTutorial()) {
    GameData::SetFinishTutorial();
    ClearTutorialProps();
    // Clearing the mark here keeps a skip from being carried over to a later tutorial.
    if (!std::exchange(didSkipTutorial_, false)) RecordCompletion();
  }
  StateManager::I().LoadNextState("Home");
}

void StateGame::SkipTutorial() {
  if (IsBlockInHand()) return;
  // Set before either way out is taken, because GoToHome and HandOverFromTutorial read this mark
  // to tell a skip from a completion.
  didSkipTutorial_ = true;
  if (GameManager::I().TutorialStep() > kLastMoveStep) {
    Board::I().StopSequenceTutorial();
    RevealDial();
  }
  // First, as the way Home raises the shield again until Home can answer.
  StateManager::I().DisableShield();
  // Both ways out clear the tutorial's text, guides, lights and goal block away.
  if (std::exchange(GameData::Flags().isOpenTutorialFromHome, false)) {
    GoToHome();
  } else {
    ShowTapToPlay();
  }
  SetActiveButtonSkip(false);
}

Routine StateGame::ShowNotiFirstTimePlayEndless() {
  Text& text = *view_->tutorial.txtTutorial;
  // While this is up IsBoardOccupied is true, so the buttons that ask IsBusy wait for the notice
  // to end.
  GameData::Flags().isPlayingAnimFirstPlayEndless = true;
  text.SetActive(true);
  text.SetText(Constant::MSG_FIRST_TIME_ENDLESS);
  text.SetAlpha(0);
  Fade(text, 1, 0.3f);
  co_await Seconds(3);
  Fade(text, 0, 0.3f);
  // Slightly longer than the 0.3 second fade, so the text has vanished before it is switched off.
  co_await Seconds(0.4f);
  GameData::Flags().isPlayingAnimFirstPlayEndless = false;
  text.SetActive(false);
}

}  // namespace tessory
