#include "rewards/wheel/button_count_down_spin_wheel.h"

#include "art/board.h"
#include "board/board.h"
#include "board/turn/board_turn.h"
#include "foundation/record/game_data.h"
#include "rewards/free_coin/button_countdown.h"
#include "rewards/wheel/spinwheel_time_verify.h"
#include "rewards/wheel/state_spinwheel.h"
#include "screens/state_manager.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {

ButtonCountDownSpinWheel::ButtonCountDownSpinWheel(CountdownButtonView view)
    : SceneSingleton(std::move(view), "ButtonCountDownSpinWheel.OnButtonClicked") {}

int ButtonCountDownSpinWheel::TimeShow() const {
  return FirebaseRemoteConfigMgr::Values().timeShowButtonSpinWheel;
}

int ButtonCountDownSpinWheel::TimeHide() const {
  return FirebaseRemoteConfigMgr::Values().timeHideButtonSpinWheel;
}

void ButtonCountDownSpinWheel::PlayAnimation() { RotateBy(rectIcon(), -360, 1.5f).Loops(kForever); }

bool ButtonCountDownSpinWheel::CanShow() const {
  return GameData::IsUnlockedBooster(GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME) &&
         GameData::IsUnlockedBooster(GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS) &&
         !ButtonCountdown::I().IsShowing() && SpinwheelTimeVerify::CanSpin() && IsDue() &&
         !Board::I().spinOnBoard;
}

void ButtonCountDownSpinWheel::Hide() {
  CountdownButton::Hide();
  Board::I().spinOnBoard = false;
  Board::I().SpendTag();
}

void ButtonCountDownSpinWheel::ResetHideTime() {
  EndVisiblePeriod();
  CountdownButton::ResetHideTime();
}

void ButtonCountDownSpinWheel::OnButtonClicked() {
  if (!CanLeaveGame() || GameData::Flags().isFlashingProgressbar) return;
  // A busy state machine would drop the switch, and leave the game covered for good. A row on its
  // way, or a turn that has yet to end or the check for a row after a screen, would ask for a
  // screen of its own under the wheel.
  if (StateGame::I().IsTapToPlayShowing() || StateGame::IsBoardOccupied() ||
      Board::I().turn().IsPushCheckPending() || StateManager::I().IsBusy()) {
    return;
  }
  Board::I().SpendTag();
  GameManager::I().SaveGameAsScreenOpens();
  StateSpinwheel::I().open_location = "play";
  StateManager::I().LoadNextState("SpinWheel");
  CoverGame();
}

void AddButtonCountDownSpinWheel(Node& scene) {
  scene.AddChild("ButtonCountDownSpinWheel")
      .Add<ButtonCountDownSpinWheel>(
          BuildCountdownButtonView(*StateGame::I().anchorSpinButton, art::board::badge_wheel));
}

}  // namespace tessory
