/*
 * Asks for a rating and goes back to the game whichever button is pressed. Both buttons end in
 * Back, which queues OnReturnGame as the exit action before it loads "Game". OnReturnGame resets
 * the time scale, then runs the waiting one-shot action, and last announces that the game's parts
 * may come back in.
 */
#include "screens/compliment/state_rate_us.h"

#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "screens/ad_offers.h"
#include "screens/compliment/notice_views.h"
#include "screens/rating_cotroller.h"
#include "screens/return_to_game.h"
#include "screens/state_manager.h"
#include "services/ads/session_flag.h"
#include "session/game_manager.h"

namespace tessory {

StateRateUs::StateRateUs(const RateUsView& view) : SceneSingleton(view.frame) {
  view.rate->OnClick("StateRateUs.OnRateClicked", [this] { OnRateClicked(); });
  view.later->OnClick("StateRateUs.OnLaterClicked", [this] { OnLaterClicked(); });
}

void StateRateUs::OnEnter(bool isAnim) {
  PostEvent(EventID::OnStateGameAnimOut, 0);
  canvas().SetEnabled(true);
  GameState::OnEnter(isAnim);
}

void StateRateUs::OnRateClicked() {
  if (!GameData::IsRated()) {
    SessionFlag::Enable() = false;
    RatingCotroller::Rate();
  }
  Back();
}

void StateRateUs::Back() {
  isPrepareToShowInter = false;
  // The false means that no ad was shown on this way back, so the cool-downs are not restarted.
  callbackAfterOut = [this] { OnReturnGame(false); };
  StateManager::I().LoadNextState("Game");
}

void StateRateUs::OnReturnGame(bool showIntersSuccess) {
  GameManager::I().ResetTimeScale();
  ReturnToGame();
  if (showIntersSuccess) RestartCoolDowns();
  RunOnce(callbackAfterRateUs);
  canvas().SetEnabled(false);
  PostEvent(EventID::OnStateGameAnimIn, 0);
}

}  // namespace tessory
