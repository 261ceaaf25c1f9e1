/*
 * Holds the running game's state, score, goal-block count and coins, and drives the board frame by
 * frame. Awake loads the saved data and subscribes to events, so that a posted OnStateChanged ends
 * up in SetState; Start shows the coins, opens an unfinished tutorial and wires the ad callbacks.
 * After that UpdateMe either ends a finished clock refill or advances the board, not both in one
 * frame.
 */
#include "session/game_manager.h"

#include "board/board.h"
#include "cosmetics/looks/background_manager.h"
#include "engine/core/stage.h"
#include "engine/gfx/graphic.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "foundation/record/save_game_manager.h"
#include "foundation/util/utilities.h"
#include "platform/log.h"
#include "rewards/free_coin/button_countdown.h"
#include "screens/state_manager.h"
#include "services/ads/ads_limiter.h"
#include "services/ads/ads_manager.h"
#include "services/ads/banner_calculator.h"
#include "services/analytics/game_event_log.h"
#include "services/analytics/tracking_manager.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_screen/game_view.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr std::array kLightStates{State::Playing, State::Tutorial};
constexpr std::array kDarkStates{State::Continue, State::End,    State::Pause,
                                 State::AdBreak,  State::RateUs, State::StartFrom};
constexpr std::array kTrackedGoalBlockCounts{2, 3, 5, 10};
constexpr float kPushRegistrationDelay = 5;

// A state in neither list leaves the background as it is: Pause darkens it, and going from there
// to UseBooster keeps it dark until, say, Playing lightens it.
void ShadeBackgroundFor(State state) {
  const bool dark = Contains(kDarkStates, state);
  if (dark || Contains(kLightStates, state)) BackgroundManager::I().PlayAnimationBackground(dark);
}

}  // namespace

GameManager::GameManager() : currentMode(GameData::GetCurrentMode()) {}

void GameManager::Awake() {
  OverridableBehaviour::Awake();
  GameData::SetFirstOpenTime();
  AdsManager::I().RegisterSaveData();
  SaveGameManager::I().Load();
  // Not at the start, for the first screen may open, and say so, before this object has started.
  RegisterListener(*this, EventID::OnSaveGame, [this] { SaveCurrenProgress(); });
  RegisterListener(*this, EventID::OnStateChanged, [this](State state) { SetState(state); });
}

void GameManager::Start() {
  UpdateCoinValue(GameData::GetCoin(), true);
  GameData::UpdatePanelShowRate();
  if (!GameData::IsFinishTutorial()) {
    GameData::Flags().isPlayingTutorial = true;
    // The result can be ignored, since with the tutorial unfinished InitGame returns true.
    InitGame(false, false);
  }
  InitMaroviSDK();
}

void GameManager::InitMaroviSDK() {
  AdsLimiter::I().LevelStartShowInter = 0;
  AdsLimiter::I().GetCurrentLevel = [] { return 0; };
  AdsManager& ads = AdsManager::I();
  ads.OnShowBanner = [] { BannerCalculator::I().ShowBannerBackgroud(); };
  ads.OnHideBanner = [] { BannerCalculator::I().HideBannerBackground(); };
  ads.OnBannerLoaded = BannerCalculator::OnBannerLoaded;
  ads.OnTrackRealTimeRevenue = [](const sdk::ImpressionData& impression) {
    GameEventLog::ImpressionSuccessEvent(&impression);
  };
}

void GameManager::UpdateMe() {
  // Scaled time, so a stopped clock adds nothing to the playing time, while the rest handler below
  // counts unscaled time and goes on.
  if (state_ == State::Playing) gameDuration += Time::Delta();
  const auto& remote = FirebaseRemoteConfigMgr::Values();
  longRestHandler.Update(Time::UnscaledDelta(), {remote.afkDuration, remote.activeFromAFKDuration});
  FollowUpInterruption();

  // The state is already UseBooster while the clock flies to the dial. Until isUsingBooster is set
  // as well, neither branch runs and the board stands still.
  if (IsUsingClock() && isUsingBooster) {
    EndFreeze();
  } else if (state_ == State::Playing) {
    Board::I().UpdateCustom();
  }
}

void GameManager::SetState(State state) {
  // Without this, a repeated state would overwrite previousState: Playing, Pause, Pause must still
  // leave Playing there.
  if (state == state_) return;
  Log::Info("SetState to {}", NameOf(state));
  ButtonCountdown::I().runUpdate = state == State::FreeCoin || state == State::Playing;
  previousState = std::exchange(state_, state);
  ShadeBackgroundFor(state);
}

bool GameManager::IsUsingClock() const {
  return state_ == State::UseBooster && usingBooster == BoosterType::FreezeTime;
}

void GameManager::EndFreeze() {
  StateGame& screen = StateGame::I();
  // Leaving UseBooster makes IsUsingClock false, so the next frame advances the board instead of
  // ending the freeze again.
  PostEvent(EventID::OnStateChanged, State::Playing);
  screen.StopAnimBoosterFreezeTime();
  // The dial is full again, so a row that fell due during the refill is no longer due.
  Board::I().DropAskForRow();
  Board::I().ResetProgressbar();
  Board::I().ResumeProgressbar();
  screen.panelTouch->raycastTarget = true;
  screen.EndFreeUse(BoosterType::FreezeTime);
}

void GameManager::AddScore(int value) {
  if (!GameData::IsFinishTutorial()) return;
  score += value;
  PostEvent(EventID::OnScoreChanged, score);
}

// The count is raised before it is compared, so an event goes out on reaching a listed number:
// from 4 to 5 sends "block_25_5", from 5 to 6 sends nothing. A restored game sets the count
// directly and sends nothing.
void GameManager::AddNumBlockMax() {
  GameEventLog::LogBlockMax();
  GameData::SetHighestBlockMax(++numBlockMax);
  if (Contains(kTrackedGoalBlockCounts, numBlockMax)) {
    TrackingManager::I().TrackEvent("block_25_" + std::to_string(numBlockMax));
  }
}

void GameManager::UpdateUINumBlockMax() const {
  PostEvent(EventID::OnNumBlockMaxChanged, numBlockMax);
}

void GameManager::UpdateFlagWaitToBeatHighScore() {
  // Strictly below, so a first game at 0 against a best of 0 has no celebration due, while a game
  // restored at 500 against 800 has.
  waitToBeatHighScore_ = score < GameData::GetHighScore();
}

void GameManager::UpdateCoinValue(int value, bool updateUI) {
  coin = value;
  // Without updateUI the displays keep the old amount until UpdateUICoin is called.
  if (updateUI) UpdateUICoin();
}

void GameManager::UpdateUICoin() const { PostEvent(EventID::OnCoinValueChanged, coin); }

void GameManager::ResetTimeScale() {
  // Restarts only a fully stopped clock, and only on "Game", so a stop made by another screen or a
  // mere slowdown stays in force.
  if (stage().clock().scale == 0 && StateManager::I().CurrentStateName() == "Game") {
    Time::SetScale(1);
  }
}

Routine GameManager::C_LocalPush() {
  co_await RealSeconds(kPushRegistrationDelay);
  GameData::EnablePushNoti();
}

void AddSession(Node& scene) {
  scene.AddChild("GameManager").Add<GameManager>();
  Node& screen = scene.AddChild("Game");
  screen.Add<StateGame>(BuildGameView(screen));
}

}  // namespace tessory
