#include "rewards/free_coin/button_countdown.h"

#include "art/icons.h"
#include "board/board.h"
#include "board/turn/board_turn.h"
#include "foundation/record/game_data.h"
#include "rewards/free_coin/free_coin.h"
#include "rewards/wheel/button_count_down_spin_wheel.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {

ButtonCountdown::ButtonCountdown(CountdownButtonView view)
    : SceneSingleton(std::move(view), "ButtonCountdown.OnButtonClicked") {}

int ButtonCountdown::TimeShow() const {
  return FirebaseRemoteConfigMgr::Values().timeShowButtonFreeCoin;
}

int ButtonCountdown::TimeHide() const {
  return FirebaseRemoteConfigMgr::Values().timeHideButtonFreeCoin;
}

void ButtonCountdown::PlayAnimation() {
  Sequence(rectIcon())
      .AppendInterval(2)
      .Append(Scale(rectIcon(), 1.1f, 0.15f).Loops(4, Loop::Yoyo))
      .Loops(kForever);
}

void ButtonCountdown::Show() {
  // Its press waits for the tutorial's end, so the tutorial does not show it.
  if (!GameData::IsFinishTutorial()) return;
  if (GameData::Flags().isFlashingProgressbar || StateGame::I().IsTapToPlayShowing2()) return;
  if (Board::I().spinOnBoard || ButtonCountDownSpinWheel::I().IsShowing()) return;
  if (!FreeCoin::I().IsShowing()) CountdownButton::Show();
}

void ButtonCountdown::OnButtonClicked() {
  // A row on its way, or one that the check after a screen may yet send, would rise under the popup
  // and could open a tip over it; a turn that has yet to end could open a compliment over it.
  if (!CanLeaveGame() || StateGame::I().IsTapToPlayShowing2() || StateGame::IsBoardOccupied() ||
      Board::I().turn().IsPushCheckPending()) {
    return;
  }
  GameManager::I().SaveGameAsScreenOpens();
  const State before = GameManager::I().state();
  GameManager::I().SetState(State::FreeCoin);
  FreeCoin::I().callback = [this, before](bool watchedVideo) {
    if (watchedVideo) Hide();
    StateGame::I().canvas().SetEnabled(true);
    // Whatever took over meanwhile keeps its own state.
    if (GameManager::I().state() == State::FreeCoin) GameManager::I().SetState(before);
  };
  CoverGame();
  FreeCoin::I().ShowPanel(false, "Play", true);
}

void AddButtonCountdown(Node& scene) {
  scene.AddChild("ButtonCountdown")
      .Add<ButtonCountdown>(
          BuildCountdownButtonView(*StateGame::I().anchorFreeCoinButton, art::icons::coins_small));
}

}  // namespace tessory
