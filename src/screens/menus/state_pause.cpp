/*
 * Runs the pause panel, from the score posts on entry to the ways out of it. The button handlers
 * prepare the game's shared state, then leave through LeaveFor, which stores a callback for the
 * end of the exit slide and asks StateManager for the next screen. What the player should meet
 * only with the panel gone goes into that callback. Resume and Home first pass through an
 * interstitial, and AddMenus registers this screen along with three others.
 */
#include "screens/menus/state_pause.h"

#include "board/board.h"
#include "cosmetics/packages/page_view_theme_mgr.h"
#include "foundation/audio/background_music_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "platform/log.h"
#include "rewards/goals/in_game_notification.h"
#include "screens/ad_offers.h"
#include "screens/add_screen.h"
#include "screens/menus/menu_views.h"
#include "screens/menus/policy_controller.h"
#include "screens/menus/state_choose_mode.h"
#include "screens/menus/state_setting.h"
#include "screens/state_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/game_event_log.h"
#include "services/leaderboards/google_player_service_mgr.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_manager.h"
#include "session/game_over/state_start_from.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr Color colorClassic = kWhite;
// A little cooler, to sit on a theme's picture.
constexpr Color colorNewTheme{0.96f, 0.98f, 1, 1};

// A replay's interstitial, which a remote switch turns on. The tap panel that the ad's loss of
// focus brings up is not wanted after it.
void OfferReplayAd(std::function<void(bool shown)> next) {
  // With the switch off, next runs at once, inside this call, and no shield is raised.
  if (!FirebaseRemoteConfigMgr::Values().LocationAdWarning) return next(false);
  StateManager::I().EnableShield();
  OfferInterstitial("Pause", [next = std::move(next)](bool shown) {
    if (StateGame::I().IsTapToPlayShowing2()) StateGame::I().HideTapToContinue();
    next(shown);
  });
}

// Depth first. An inactive child is skipped with all below it, but the node passed in is tested
// even when inactive. From "/Pause", an active child "Panel" is reached as "/Pause/Panel".
void CollectTweening(const Node& node, const std::string& path, std::vector<std::string>& found) {
  if (IsTweening(node)) found.push_back(path);
  for (const auto& child : node.Children()) {
    if (child->IsActive()) CollectTweening(*child, path + "/" + child->Name(), found);
  }
}

}  // namespace

StatePause::StatePause(const PauseView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<PauseView>(view)) {
  view.resume->OnClick("StatePause.OnResumeClicked", [this] { OnResumeClicked(); });
  view.home->OnClick("StatePause.OnHomeClicked", [this] { OnHomeClicked(); });
  view.replay->OnClick("StatePause.OnReplayClicked", [this] { OnReplayClicked(); });
  view.tutorial->OnClick("StatePause.OnTutorialClicked", [this] { OnTutorialClicked(); });
  view.chooseMode->OnClick("StatePause.OnChooseModeClicked", [this] { OnChooseModeClicked(); });
  view.leaderboard->OnClick("StatePause.OnLeaderBoardButtonClicked",
                            GooglePlayerServiceMgr::ShowLeaderboardsUI);
}

StatePause::~StatePause() = default;

void StatePause::OnEnter(bool isAnim) {
  GameData::Flags().canUseBackButton = true;
  // Several exits set this to false, so each entry has to turn it on again.
  canPlaySound = true;
  InGameNotification::I().CancelShowNoti();
  GooglePlayerServiceMgr::PostScore(GameManager::I().score);
  GooglePlayerServiceMgr::PostNumOfBlockMax(GameManager::I().numBlockMax);
  GooglePlayerServiceMgr::PostHighestNumberEndless(Board::I().HighestNumber());
  PostEvent(EventID::OnStateChanged, State::Pause);
  view_->switches.UpdateState();
  // PlayAnimOut disables the canvas once the panel is away, so a later entry would show nothing
  // without this.
  canvas().SetEnabled(true);
  // Has to follow switches.UpdateState: while the music setting is on, the music switch there may
  // call Play.
  BackgroundMusicManager::FadeOut();
  callbackAfterIn = [] { GameData::Flags().isOpeningPause = false; };
  GameState::OnEnter(isAnim);
}

void StatePause::OnExit(bool isAnim) {
  GameData::Flags().canUseBackButton = false;
  GameState::OnExit(isAnim);
}

// Whoever ends the pause: a dim that stayed behind would take every touch.
void StatePause::PlayAnimOut() {
  SlideOut([this] { canvas().SetEnabled(false); });
}

void StatePause::UpdateTheme() {
  const bool isDefaultTheme = PageViewThemeMgr::I().UsingItem() == 0;
  view_->themedFrame->SetColor(isDefaultTheme ? colorClassic : colorNewTheme);
  view_->switches.music->UpdateState();
}

void StatePause::LeaveFor(std::string_view screen, Action afterOut) {
  // Set before the switch is asked for, so that it is in place when the exit starts. An empty
  // afterOut also clears the callback of an earlier exit.
  callbackAfterOut = std::move(afterOut);
  StateManager::I().LoadNextState(screen);
}

void StatePause::LeaveAfterAd(std::string placement, Action leave) {
  // The shield goes up before the ad is asked for, so a second tap cannot start another exit
  // meanwhile.
  StateManager::I().EnableShield();
  AdsManager::I().ShowInterstitial(
      [this, leave = std::move(leave)](bool) {
        canPlaySound = false;
        leave();
      },
      std::move(placement));
}

void StatePause::OnResumeClicked() {
  LeaveAfterAd("PauseResume", [this] {
    // The countdown resumes only after the slide, so no time runs out behind the panel.
    LeaveFor("Game", [] {
      PostEvent(EventID::OnStateChanged, State::Playing);
      PostEvent(EventID::OnAnimBoosterIn, 0);
      StateGame::I().UpdateUIButtonPause(false);
      Board::I().ResumeProgressbar();
    });
  });
}

void StatePause::OnHomeClicked() {
  LeaveAfterAd("PauseHome", [this] {
    StateGame::I().StopAnimBoosterFreezeTime();
    GameData::Flags().willCheckDailyBonus = true;
    LeaveFor("Home");
  });
}

void StatePause::OnReplayClicked() {
  canPlaySound = false;
  if (GameData::GetHighestNumber() < Constant::START_FROM_LEVEL2) return ReplayFromStart();
  OfferReplayAd([this](bool) {
    StateStartFrom::I().location = "pause";
    LeaveFor("StartFrom");
  });
}

// LeaveFor keeps its callback until the panel has slid away, so the lines after it run first: by
// the time the tap panel is asked for, the board has been restarted.
void StatePause::ReplayFromStart() {
  // Logged before RestartGame, while the duration is still that of the game being left.
  GameEventLog::LogGameDuration(GameManager::I().gameDuration);
  LeaveFor("Game", [] {
    StateGame::I().UpdateUIButtonPause(false);
    OfferReplayAd([](bool shown) {
      if (shown) StateGame::I().HideTapToPlay2();
      PostEvent(EventID::OnShowTapToPlay);
      StateManager::I().DisableShield();
    });
    PostEvent(EventID::OnAnimBoosterIn, 0);
  });
  StateGame::I().StopAnimBoosterFreezeTime();
  // RestartGame comes last, so that it finds both the start point and the board's highest number
  // already set back.
  GameData::SetStartPoint(Constant::START_FROM_LEVEL1);
  Board::I().SetValueHighestNumber(Constant::START_FROM_LEVEL1);
  GameManager::I().RestartGame();
}

void StatePause::OnTutorialClicked() {
  canPlaySound = false;
  StateGame::I().StopAnimBoosterFreezeTime();
  LeaveFor("Game", [] { StateGame::I().PlayTutorial(false); });
}

void StatePause::OnChooseModeClicked() { LeaveFor("ChooseMode"); }

void StatePause::OnVibrateButtonClicked() { view_->switches.vibrate->OnClick(); }

void StatePause::OnSkinLetterClicked() {
  SwitchLook(Mode::Endless, Constant::HIGHEST_NUMBER_CAN_REACH_IN_LETTERS);
}

void StatePause::OnSkinNumberClicked() {
  SwitchLook(Mode::Classic, Constant::Live().HIGHEST_NUMBER_CAN_REACH_IN_NUMBERS);
}

// Does nothing when the mode is already the chosen one, so a repeated tap neither sets up a new
// game nor closes the pause. Otherwise the top value and the mode are stored before the theme and
// the game are set up.
void StatePause::SwitchLook(Mode mode, int topValue) {
  if (GameData::GetCurrentMode() == mode) return;
  Constant::Live().HIGHEST_NUMBER_CAN_REACH = topValue;
  StateGame::I().UpdateUIButtonPause(false);
  mode == Mode::Classic ? GameData::SetToClassic() : GameData::SetToEndless();
  StateManager::I().UpdateTheme();
  GameManager::I().JustInitGame();
  LeaveFor("Game", [] { PostEvent(EventID::OnShowTapToPlay); });
}

void StatePause::FindAndLogPlayingAnimtion() {
  std::vector<std::string> paths;
  for (const auto& root : I().node().Parent()->Children()) {
    Log::Info("{}", root->Name());
    CollectTweening(*root, "/" + root->Name(), paths);
  }
  Log::Info("FindObjectsOfTypeAll : {}", paths.size());
  for (const std::string& path : paths) Log::Info("{}", path);
}

// The names are those that screens are switched by: "ChooseMode" has to match the one in
// OnChooseModeClicked.
void AddMenus(Node& scene) {
  AddScreen<StatePause>(scene, "Pause", BuildPauseView);
  AddScreen<StateChooseMode>(scene, "ChooseMode", BuildChooseModeView);
  AddScreen<StateSetting>(scene, "Setting", BuildSettingView);
  AddScreen<PolicyController>(scene, "Policy", BuildPolicyView);
}

}  // namespace tessory
