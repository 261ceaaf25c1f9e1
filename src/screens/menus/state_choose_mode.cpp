/*
 * Lets the player switch between Classic and Endless, coming from the pause screen or from the
 * game. OnEnter ticks the current mode and notes where the player came from, which decides where
 * the close button leads. A choice of the other mode passes through an interstitial offer into a
 * routine that moves the tick, lingers and loads the game. The new game is set up in
 * callbackAfterOut, so the board changes only after this screen has left.
 */
#include "screens/menus/state_choose_mode.h"

#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "screens/ad_offers.h"
#include "screens/menus/menu_views.h"
#include "screens/state_manager.h"
#include "session/game_manager.h"
#include "session/game_mode.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr float kTickSeconds = 0.2f;
// Longer than the tick's 0.2, so the finished tick stays in view for about 0.1 seconds before the
// screen leaves.
constexpr float kLingerSeconds = 0.3f;

}  // namespace

StateChooseMode::StateChooseMode(const ChooseModeView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<ChooseModeView>(view)) {
  view.classic->OnClick("StateChooseMode.ChooseModeClassic", [this] { ChooseModeClassic(); });
  view.endless->OnClick("StateChooseMode.ChooseModeEndless", [this] { ChooseModeEndless(); });
  view.close->OnClick("StateChooseMode.OnCloseClicked", [this] { OnCloseClicked(); });
}

StateChooseMode::~StateChooseMode() = default;

void StateChooseMode::OnEnter(bool isAnim) {
  UpdateUISelectedMode(GameData::GetCurrentMode(), false);
  didChooseMode_ = false;
  canPlaySound = true;
  // Noted on entry, because OnCloseClicked needs it when this screen has itself become the current
  // state.
  openedFromPause_ = StateManager::I().CurrentStateName() == "Pause";
  canvas().SetEnabled(true);
  GameState::OnEnter(isAnim);
}

void StateChooseMode::OnExit(bool isAnim) {
  GameState::OnExit(isAnim);
  // After a choice, callbackAfterOut already holds the start of the new game. Setting it here as
  // well would overwrite that, and the game would not be set up.
  if (!didChooseMode_) callbackAfterOut = [this] { canvas().SetEnabled(false); };
}

void StateChooseMode::OnCloseClicked() {
  if (!openedFromPause_) return StateGame::I().ResumeFrom(*this);
  StateManager::I().LoadNextState("Pause");
}

void StateChooseMode::Choose(Mode mode) {
  // A tap on the mode already in use does nothing: no offer, no new game, and the screen stays
  // open.
  if (mode == currentIndex_) return;
  didChooseMode_ = true;
  StateManager::I().EnableShield();
  StateGame::I().UpdateUIButtonPause(false);
  PrepareMode(mode);
  // The routine starts whatever the argument says, so the switch does not depend on the outcome of
  // the offer.
  OfferInterstitial("ChooseMode", [this, mode](bool) { StartRoutine(OnChooseMode(mode)); });
}

Routine StateChooseMode::OnChooseMode(Mode mode) {
  UpdateUISelectedMode(mode, true);
  co_await RealSeconds(kLingerSeconds);
  callbackAfterOut = [this] {
    PostEvent(EventID::OnStateChanged, State::Playing);
    GameManager::I().InitGame(false, false);
    StateManager::I().UpdateTheme();
    // Pause sent the bottom bar away.
    PostEvent(EventID::OnAnimBoosterIn, 0);
    canvas().SetEnabled(false);
  };
  StateManager::I().LoadNextState("Game");
}

void StateChooseMode::UpdateUISelectedMode(Mode mode, bool animate) {
  currentIndex_ = mode;
  for (size_t i = 0; i < view_->ticks.size(); ++i) {
    Node& tick = *view_->ticks[i];
    const bool chosen = static_cast<Mode>(i) == mode;
    if (!animate) {
      // The hidden tick is set to scale 0 as well, so that it grows from nothing when it is chosen
      // later.
      tick.SetLocalScale(chosen ? 1 : 0).SetActive(chosen);
    } else if (chosen) {
      // Switched on before it grows, while the other tick is switched off only after it has
      // shrunk; otherwise neither movement would be seen.
      tick.SetActive(true);
      Scale(tick, 1, kTickSeconds).Ease(Ease::OutBack);
    } else {
      Scale(tick, 0, kTickSeconds).Ease(Ease::InBack).OnComplete([&tick] {
        tick.SetActive(false);
      });
    }
  }
}

}  // namespace tessory
