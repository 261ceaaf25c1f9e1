/*
 * Ties the game screen's widgets to the handlers of StateGame and keeps the screen in step with
 * the session. The constructor copies the handles out of a GameView, Awake binds the buttons, and
 * RegisterEvent subscribes the handlers through which the rest of the game drives the display.
 * OnEnter and OnExit open and close the board to touch by switching panelTouch, and UpdateMe lifts
 * the raised part of the top bar for the screens that need it. Mode, state and highest number are
 * read from GameManager when needed, so the screen holds no second copy of them.
 */
#include "session/game_screen/state_game.h"

#include "cosmetics/packages/page_view_theme_mgr.h"
#include "foundation/audio/background_music_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/in_game_notification.h"
#include "screens/home/state_home.h"
#include "services/analytics/game_event_log.h"
#include "session/boosters/booster_item.h"
#include "session/game_manager.h"
#include "session/game_screen/game_view.h"

namespace tessory {

// The public handles are copies of entries in the view, kept for other features. The whole view is
// copied into view_ as well, so the caller's GameView may go away after construction.
StateGame::StateGame(const GameView& view)
    : SceneSingleton(view.frame),
      zBlockUI(view.top.zBlockUI),
      transformCoin(view.top.coins.icon->node()),
      txtCoin(view.top.coins.text),
      canvasCoin(view.top.canvasCoin),
      panelTouch(view.panelTouch),
      imageProgressbar(view.dial.imageProgressbar),
      boosters(view.bottom.boosters),
      anchorFreeCoinButton(view.bottom.anchorFreeCoinButton),
      anchorSpinButton(view.bottom.anchorSpinButton),
      view_(std::make_unique<GameView>(view)) {}

// Defined here because the header only declares GameView, and the unique_ptr needs the complete
// type to delete it.
StateGame::~StateGame() = default;

void StateGame::Awake() {
  GameState::Awake();
  BindButtons();
}

void StateGame::Start() { UpdateTheme(); }

// These screens use the pause button as their way out, and the coins beside it.
void StateGame::UpdateMe() {
  const State state = GameManager::I().state();
  // Written on every call, so the canvas goes back to sorting with the screen as soon as the state
  // is a different one.
  view_->top.raised->overrideSorting = state == State::Pause || state == State::StartFrom;
}

void StateGame::BindButtons() {
  const GameView& view = *view_;
  view.top.btnPause->OnClick("StateGame.OnButtonPauseClicked", [this] { OnButtonPauseClicked(); });
  view.top.btnMode->OnClick("StateGame.OnChooseModeClicked", [this] { OnChooseModeClicked(); });
  view.top.coins.plus->OnClick("StateGame.OnShopClicked", [this] { OnShopClicked(); });
  view.bottom.btnPushNewRow->OnClick("StateGame.OnButtonPushNewRowClicked",
                                     [this] { OnButtonPushNewRowClicked(); });
  view.bottom.btnPackage->OnClick("StateGame.OnButtonPackageClicked",
                                  [this] { OnButtonPackageClicked(); });
  view.tutorial.skip->OnClick("StateGame.SkipTutorial", [this] { SkipTutorial(); });
  // The tutorial's question about the goal is answered by the same tap handler as the usual panel,
  // so OnTapToPlay has to cope with either panel being up.
  for (const TapPanelView* panel : {&view.tapToPlay, &view.tutorial.goalOverlay}) {
    panel->button->OnClick("StateGame.OnTapToPlay", [this] { OnTapToPlay(); });
  }
  view.tapToContinue.button->OnClick("StateGame.OnTapToContinue", [this] { OnTapToContinue(); });
}

void StateGame::RegisterEvent() {
  // The payload types are deduced from the event alone, because type_identity_t keeps the handler
  // out of deduction. That is what lets an overloaded method be passed by name: for
  // SetActiveTextTutorial the event's payload picks between the one with a single bool and the one
  // with two. A handler whose parameters don't match its event fails to compile.
  const auto on = [this]<class... Payload>(
                      Event<Payload...> event,
                      std::type_identity_t<void (StateGame::*)(Payload...)> handler) {
    RegisterListener(*this, event,
                     [this, handler](Payload... payload) { (this->*handler)(payload...); });
  };
  on(EventID::OnBestScoreChanged, &StateGame::OnBestScoreChanged);
  on(EventID::OnNumBlockMaxChanged, &StateGame::OnNumBlockMaxChanged);
  on(EventID::OnProgressbarChanged, &StateGame::OnProgressbarChanged);
  on(EventID::OnShowTapToPlay, &StateGame::ShowTapToPlay);
  on(EventID::OnShowTapToContinue, &StateGame::ShowTapToContinue);
  on(EventID::OnUpdateTextTutorial, &StateGame::UpdateTextTutorial);
  on(EventID::OnSetActiveTextTutorial, &StateGame::SetActiveTextTutorial);
  on(EventID::OnFinishTutorial, &StateGame::OnFinishTutorial);
  on(EventID::OnBoosterClicked, &StateGame::OnBoosterClicked);
  on(EventID::OnInitUIBoosters, &StateGame::InitUIBoosters);
  on(EventID::OnAnimBoosterIn, &StateGame::AnimBoostersIn);
  on(EventID::OnAnimBoosterOut, &StateGame::AnimBoostersOut);
  on(EventID::OnSetActiveButtonPushNewRow, &StateGame::SetActiveButtonPushNewRow);
  on(EventID::OnStateGameAnimIn, &StateGame::AnimIn);
  on(EventID::OnStateGameAnimOut, &StateGame::AnimOut);
  on(EventID::OnStateGameAnimShopIn, &StateGame::AnimShopIn);
  on(EventID::OnStateGameAnimShopOut, &StateGame::AnimShopOut);
  on(EventID::OnAnimHomeToStartFrom, &StateGame::AnimHomeToStartFrom);
  on(EventID::OnAnimGameOverToStartFrom, &StateGame::AnimGameOverToStartFrom);
  on(EventID::OnShowPromo, &StateGame::SetActivePromo);
  on(EventID::OnShowShop, &StateGame::ShowShop);

  // IncreaseScore is a routine, so it has to be started with StartRoutine and can't go through the
  // helper above, which takes plain void methods.
  RegisterListener(*this, EventID::OnScoreChanged,
                   [this](int64_t score) { StartRoutine(IncreaseScore(score)); });
  RegisterListener(*this, EventID::OnCoinValueChanged,
                   [this](int coins) { txtCoin->SetNumber(coins); });
  RegisterListener(*this, EventID::OnFirstTimePlayEndless,
                   [this] { StartRoutine(ShowNotiFirstTimePlayEndless()); });
  RegisterListener(*this, EventID::OnUpdateFillAmountProgressbarFreezed,
                   [this](float fill) { view_->dial.imgFreezedProgressbar->fillAmount = fill; });
}

void StateGame::OnEnter(bool isAnim) {
  if (!GameData::GetBackgroundMusic()) GameEventLog::TrackMutedMusic();
  // This only ever unlocks: a booster that the record doesn't list keeps the state its button
  // already has.
  for (const Handle<BoosterItem>& booster : boosters) {
    if (IsUnlockedInRecord(booster->Type())) UnlockBooster(booster->Type());
  }
  UpdateUIButtonBottom();
  view_->top.btnMode->SetActive(StateHome::IsEndlessOpen());

  const GameManager& session = GameManager::I();
  // All three conditions must hold. Coming back from the shop, for example, gives false even when
  // the tutorial is long done. OnExit clears the flag again.
  canPlaySound = session.state() != State::Compliment && GameData::FirstTimeCompleteTutorial() &&
                 session.previousState != State::Shop;
  InGameNotification::ShowIfPending();
  GameState::OnEnter(isAnim);

  CanvasGroup& promotion = *view_->canvasGroupNewGameGif;
  // At scale 0 the promotion can't be seen, and without raycasts it can't catch a tap meant for
  // the board, whatever state the last visit left it in.
  promotion.node().SetLocalScale(0);
  promotion.blocksRaycasts = false;
  panelTouch->raycastTarget = true;
  BackgroundMusicManager::I().FadeIn();
  UpdateActiveStateBoosterItems();
}

void StateGame::OnExit(bool isAnim) {
  canPlaySound = false;
  GameState::OnExit(isAnim);
  // The counterpart of the line in OnEnter: from here on the board takes no touch until the screen
  // is entered again.
  panelTouch->raycastTarget = false;
}

void StateGame::UpdateTheme() {
  const GameManager& session = GameManager::I();
  // Outside Endless the widget shows the fixed goal, so it is set here from the live constants.
  // The crown goes with Endless only.
  const bool isEndless = session.currentMode == Mode::Endless;
  // In Endless the widget shows this game's highest number, which the board keeps up to date.
  if (!isEndless) UpdateUIBlockMax(Constant::Live().HIGHEST_NUMBER_CAN_REACH);
  view_->top.imgCrown->SetActive(isEndless);
  OnNumBlockMaxChanged(session.numBlockMax);
  UpdateBoosterLocks();
}

void StateGame::UpdateBoosterLocks() {
  PageViewThemeMgr* themes = PageViewThemeMgr::Find();
  if (!themes) return;
  const size_t theme = themes->UsingItem();
  const std::vector<Sprite>& locks = themes->CurrentPackage().boosterLocks;
  // The theme's index picks the lock picture. With three pictures, theme 2 takes the last one and
  // theme 3 returns here, which leaves the buttons with the locks they have.
  if (theme >= locks.size()) return;
  for (const Handle<BoosterItem>& booster : boosters) {
    booster->ImgLock().SetSprite(locks[theme]);
    booster->ImgLock().SetAlpha(theme == 0 ? 0.9f : 1);
  }
}

}  // namespace tessory
