/*
 * Closes a finished game: hands its figures on, shows them and leads to the next screen. OnEnter
 * records the result, sets the widgets to their starting values and leaves the counting-up to
 * callbackAfterIn, which runs after the entrance. Score, block count and duration stay in
 * GameManager and the highest number in Board; no copy is kept here, so both must still hold the
 * finished game while this screen is up. The exits load the next state by name, and PlayAnimOut
 * ends the routines and endless tweens that OnEnter set going.
 */
#include "session/game_over/state_end.h"

#include "board/board.h"
#include "cosmetics/packages/page_view_theme_mgr.h"
#include "cosmetics/statistics/statistic_data_manager.h"
#include "engine/timing/time.h"
#include "engine/tween/animator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/in_game_notification.h"
#include "screens/rating_cotroller.h"
#include "screens/share/game_over_share_social.h"
#include "screens/state_manager.h"
#include "screens/widgets/sunburst.h"
#include "screens/widgets/ui_block.h"
#include "services/ads/session_flag.h"
#include "services/analytics/game_event_log.h"
#include "services/leaderboards/google_player_service_mgr.h"
#include "session/game_manager.h"
#include "session/game_over/end_view.h"
#include "session/game_over/game_over_screens.h"
#include "session/game_over/state_start_from.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr float kBlockFontSize = 34.4f;
constexpr double kCountUpSeconds = 0.82;

bool IsEndless() { return GameManager::I().currentMode == Mode::Endless; }

}  // namespace

StateEnd::StateEnd(const EndView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<EndView>(view)) {}

StateEnd::~StateEnd() = default;

void StateEnd::Awake() {
  GameState::Awake();
  view_->replay->OnClick("StateEnd.OnReplayClicked", [this] { OnReplayClicked(); });
  view_->home->OnClick("StateEnd.OnHomeClicked", [this] { OnHomeClicked(); });
  view_->buttonShare->OnClick("StateEnd.Share", [this] { Share(); });
  view_->leaderboard->OnClick("StateEnd.OnLeaderBoardClicked", [this] { OnLeaderBoardClicked(); });
}

void StateEnd::UpdateTheme() {
  UpdateLines();
  UpdateUIBlockMax(Constant::Live().HIGHEST_NUMBER_CAN_REACH);
}

// The lines show with theme item 0 and are hidden through alpha otherwise, so they stay active
// either way. Without a theme manager they keep the alpha they have.
void StateEnd::UpdateLines() {
  const PageViewThemeMgr* themes = PageViewThemeMgr::Find();
  if (!themes) return;
  for (const Handle<Image>& line : view_->lines) line->SetAlpha(themes->UsingItem() == 0 ? 1 : 0);
}

void StateEnd::UpdateUIBlockMax(int value) { view_->uiBlockMax->SetValue(value, kBlockFontSize); }

void StateEnd::OnEnter(bool isAnim) {
  JustPressShareScreenShot = false;
  InGameNotification::I().CancelShowNoti();
  canPlaySound = true;
  PostEvent(EventID::OnStateChanged, State::End);
  view_->anim->Play("default");
  PostEvent(EventID::OnStateGameAnimOut, 0);
  RecordResult();
  ShowResult();
  // These steps wait for the entrance. The block's canvas gets its own sorting while the screen
  // stands still, and PlayAnimOut takes it back before the slide.
  callbackAfterIn = [this] {
    view_->canvasBlockMax->overrideSorting = true;
    GameData::Flags().isRunningEffectGameover = false;
    PostEvent(EventID::OnShowPromo, true);
    StartRoutine(IncreaseScore());
    Board::I().ResetMaterial();
  };
  GameState::OnEnter(isAnim);
  PlayAnimLight();
}

// Runs at each OnEnter, so entering twice for one game would hand its figures over twice.
void StateEnd::RecordResult() {
  const GameManager& session = GameManager::I();
  const int highestNumber = Board::I().HighestNumber();
  GameEventLog::LogGameDuration(session.gameDuration);
  GameEventLog::LogLoseGame(session.currentMode, session.gameDuration, highestNumber);
  StatisticDataManager::I().AddNewData(IsEndless(), session.score);
  StatisticDataManager::I().SaveData();
  GameEventLog::LogScore(session.score);
  session.PostScore();
}

// The zeros are where IncreaseScore starts counting. Endless shows the crown and the highest
// number on the board; other modes show how many top blocks were made, with the multiplication
// sign beside the top number.
void StateEnd::ShowResult() {
  const bool endless = IsEndless();
  view_->txtScore->SetNumber(0);
  view_->txtBest->SetNumber(0);
  view_->txtNumBlock20->SetNumber(GameManager::I().numBlockMax);
  view_->txtNumBlock20->SetActive(!endless);
  view_->txtXSign->SetActive(!endless);
  view_->imgCrown->SetActive(endless);
  UpdateUIBlockMax(endless ? Board::I().HighestNumber()
                           : Constant::Live().HIGHEST_NUMBER_CAN_REACH);
}

Routine StateEnd::IncreaseScore() {
  const int64_t score = GameManager::I().score;
  const int64_t best = GameData::GetHighScore();
  if (score != 0 || best != 0) AudioManager::PlayEffect("Ding4");
  for (double timer = 0; timer < kCountUpSeconds; timer += Time::UnscaledDelta()) {
    view_->txtScore->SetNumber(static_cast<int64_t>(score * (timer / kCountUpSeconds)));
    view_->txtBest->SetNumber(static_cast<int64_t>(best * (timer / kCountUpSeconds)));
    co_await NextFrame();
  }
  view_->txtScore->SetNumber(score);
  view_->txtBest->SetNumber(best);
  view_->anim->Play("numblock_end_anim");
}

// The scale goes back to 1 first, since StopAnimLight may have cut the last swing anywhere between
// 0.8 and 1. Both tweens run until they are killed.
void StateEnd::PlayAnimLight() {
  KeepTurning(view_->transformLight, -360, 5);
  Scale(view_->transformLight->SetLocalScale(1), 0.8f, 1).Loops(kForever, Loop::Yoyo);
  view_->twinkleStar->SetActive(true);
}

void StateEnd::StopAnimLight() {
  KillTweens(view_->transformLight);
  view_->twinkleStar->SetActive(false);
}

void StateEnd::PlayAnimIn() { SlideIn(); }

// The sorting is given back at once, but routines and lights stop after the slide, so they keep
// moving while the screen is still visible. Stopping the routines also ends a count that an early
// tap has overtaken.
void StateEnd::PlayAnimOut() {
  view_->canvasBlockMax->overrideSorting = false;
  PostEvent(EventID::OnShowPromo, false);
  SlideOut([this] {
    StopAllRoutines();
    StopAnimLight();
    canvas().SetEnabled(false);
  });
}

// A record below START_FROM_LEVEL2 leaves no choice to make, so the start screen is skipped.
void StateEnd::OnReplayClicked() {
  GameData::GetHighestNumber() >= Constant::START_FROM_LEVEL2 ? ChooseStartPoint()
                                                              : ReplayFromFirstPoint();
}

void StateEnd::ChooseStartPoint() {
  canPlaySound = false;
  StateStartFrom::I().location = "gameover";
  PostEvent(EventID::OnAnimGameOverToStartFrom, 0);
  StateManager::I().LoadNextState("StartFrom");
  // OnBackToGame in StateStartFrom logs the duration if this flag was still true, and then sets it
  // again. RecordResult has already logged this game, so false avoids a second entry.
  GameData::Flags().canUseBackButton = false;
}

// The new game is dealt while this screen slides out; the events that bring in the game screen
// wait until it has gone.
void StateEnd::ReplayFromFirstPoint() {
  StateManager::I().LoadNextState("Game");
  RestartFrom(Constant::START_FROM_LEVEL1);
  callbackAfterOut = [] {
    PostEvent(EventID::OnStateChanged, State::Playing);
    StateGame::I().UpdateUIButtonPause(false);
    PostEvent(EventID::OnStateGameAnimIn, 0);
    PostEvent(EventID::OnShowTapToPlay);
  };
}

void StateEnd::Restart() {
  PostEvent(EventID::OnStateGameAnimIn, 0);
  GameManager::I().RestartGame();
}

void StateEnd::OnHomeClicked() {
  GameData::Flags().willCheckDailyBonus = true;
  canPlaySound = false;
  StateManager::I().LoadNextState("Home");
}

void StateEnd::Share() {
  // Enable() returns a reference, so this line turns the flag off.
  SessionFlag::Enable() = false;
  auto& card = GPoolManager::I().Spawn<GameOverShareSocial>(view_->shareCard);
  GameEventLog::LogShare("end");
  const int highestNumber = Board::I().HighestNumber();
  card.SetBlock(highestNumber);
  card.SetText(GameManager::I().score, GameManager::I().numBlockMax, highestNumber);
}

void StateEnd::OnLeaderBoardClicked() { GooglePlayerServiceMgr::ShowLeaderboardsUI(); }

void StateEnd::OnRatingClicked() { RatingCotroller::Rate(); }

}  // namespace tessory
