/*
 * Lets the player choose a point of START_FROM_ARR and starts a game there for free, for coins or
 * for a video. startPoint_ keeps the chosen number, and GetNearestStartFrom turns it into the
 * index that picks the tile, the price and the way to pay. OnButtonPlayClicked sends index 0 down
 * the free path and the others by useCoin_, which is read anew at each entry. The paths meet in
 * BackToGame, which switches to "Game" and deals the board unless the coin path has done so.
 * OnBackToGame finishes once the screen has gone, and lowers the shield that was raised against
 * further taps.
 */
#include "session/game_over/state_start_from.h"

#include "engine/tween/tween.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/presentation/effect_use_coin.h"
#include "screens/ad_offers.h"
#include "screens/shop/shop_visit.h"
#include "screens/state_manager.h"
#include "screens/widgets/ui_block.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/game_event_log.h"
#include "services/analytics/tracking_manager.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_manager.h"
#include "session/game_over/game_over_screens.h"
#include "session/game_over/start_from_rules.h"
#include "session/game_over/start_from_view.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

using Constant::START_FROM_ARR;

constexpr float kTileFontSize = 56.5f;
// A start is reported as its point's index, plus this if coins paid for it.
constexpr int kPaidWithCoins = 2;

bool IsVideoAvailable() { return AdsManager::I().IsRewardAvailable(); }

}  // namespace

StateStartFrom::StateStartFrom(const StartFromView& view)
    : SceneSingleton(view.frame),
      imgDashedLine(view.imgDashedLine),
      view_(std::make_unique<StartFromView>(view)) {}

StateStartFrom::~StateStartFrom() = default;

void StateStartFrom::Awake() {
  GameState::Awake();
  for (size_t i = 0; i < START_FROM_ARR.size(); ++i) {
    // The tiles share their index with START_FROM_ARR, while the names count from 1.
    view_->choices[i].button->OnClick(
        "StateStartFrom.SelectStartFromLevel" + std::to_string(i + 1),
        [this, i] { SetCurrentStartPoint(START_FROM_ARR[i], true, true); });
  }
  view_->btnStartFrom.button->OnClick("StateStartFrom.OnButtonPlayClicked",
                                      [this] { OnButtonPlayClicked(); });
}

// A start point set from elsewhere places the marker without a slide and leaves the play button as
// it is.
void StateStartFrom::RegisterEvent() {
  RegisterListener(*this, EventID::OnStartPointChanged,
                   [this](int number) { SetCurrentStartPoint(number, false, false); });
}

void StateStartFrom::UpdateTheme() {
  for (size_t i = 0; i < START_FROM_ARR.size(); ++i) {
    view_->choices[i].block->SetTextOnly(Constant::START_FROM_INDEX[i], kTileFontSize);
  }
}

void StateStartFrom::OnEnter(bool isAnim) {
  useCoin_ = FirebaseRemoteConfigMgr::Values().enableStartFromByCoin;
  isGameDealt_ = false;
  canPlaySound = true;
  PostEvent(EventID::OnStateChanged, State::StartFrom);

  const int highestNumber = GameData::GetHighestNumber();
  // Used before the slide, so that the screen comes in with a choice made, and again after it,
  // because a video may have come or gone meanwhile.
  const auto preselect = [this, highestNumber] {
    SetCurrentStartPoint(PreselectedStartPoint(Constant::Live().DEFAULT_START_FROM, highestNumber,
                                               useCoin_, IsVideoAvailable()),
                         false, true);
  };
  UpdateTheme();
  // The index becomes a count: a record nearest to index 1 shows two tiles, the free one among
  // them.
  view_->ShowChoices(GetNearestStartFrom(highestNumber) + 1);
  // With coins the paid tiles are open even to a player who has too few; StartWithCoins then leads
  // to the shop.
  SetPaidChoicesOpen(useCoin_ || IsVideoAvailable());
  preselect();
  callbackAfterIn = [this, preselect] {
    Fade(imgDashedLine, 1, 0.1f);
    preselect();
  };
  GameState::OnEnter(isAnim);
}

void StateStartFrom::PlayAnimIn() { SlideIn(); }

void StateStartFrom::InstantEnter() { ShowAtOnce(); }

// The marker is made transparent at the end, so that the next slide-in starts without it.
void StateStartFrom::PlayAnimOut() {
  SlideOut([this] {
    imgDashedLine->SetColor(Constant::TRANSPARENT_COLOR);
    canvas().SetEnabled(false);
  });
}

// The number is kept as given, and the nearest point's tile is marked. The button follows the
// index: 0 is free, while 1 or 2 asks for coins or a video, depending on useCoin_.
void StateStartFrom::SetCurrentStartPoint(int number, bool animate, bool updateButton) {
  startPoint_ = number;
  const int index = GetNearestStartFrom(number);
  const Vec2 tile = view_->choices[index].button->node().AnchoredPosition();
  // A move still running would pull the marker back towards the earlier tile.
  KillTweens(imgDashedLine->node());
  if (animate) {
    MoveAnchored(imgDashedLine, tile, 0.15f).Ease(Ease::OutQuart);
  } else {
    imgDashedLine->node().SetAnchoredPosition(tile);
  }
  if (!updateButton) return;
  const auto paid = useCoin_ ? ButtonStartFromState::Coin : ButtonStartFromState::Video;
  view_->btnStartFrom.SetUpUi(index == 0 ? ButtonStartFromState::Free : paid, index);
}

// Counting from 1 leaves the free tile open whatever happens to the videos.
void StateStartFrom::SetPaidChoicesOpen(bool areOpen) {
  arePaidChoicesOpen_ = areOpen;
  for (int i = 1; i < std::ssize(view_->choices); ++i) {
    view_->choices[i].block->DoAnimGrayScale(i, !areOpen);
    view_->choices[i].button->SetInteractable(areOpen);
  }
}

void StateStartFrom::UpdateMe() {
  // Behind the shield the video that has gone is the one being watched, and the choice must stand.
  if (useCoin_ || !canvas().IsEnabled() || StateManager::I().IsShieldEnabled()) return;
  // Going on only when the answer differs from the stored one starts the grey-scale animation once
  // per change, not in each frame.
  if (IsVideoAvailable() == arePaidChoicesOpen_) return;
  SetPaidChoicesOpen(!arePaidChoicesOpen_);
  // The chosen tile may just have closed, so the choice falls back to the free one.
  if (!arePaidChoicesOpen_) SetCurrentStartPoint(START_FROM_ARR[0], true, true);
}

void StateStartFrom::OnButtonPlayClicked() {
  if (GetNearestStartFrom(startPoint_) == 0) return OnStartFromLevel1();
  useCoin_ ? StartWithCoins() : StartWithVideo();
}

// Without the ad warning the game begins as soon as this screen has gone. Otherwise the shield
// stays up until OfferInterstitial calls OnBackToGame, whose argument decides whether the ad
// clocks start again.
void StateStartFrom::OnStartFromLevel1() {
  GameEventLog::TrackStartFrom(0);
  BackToGame([] {
    if (!FirebaseRemoteConfigMgr::Values().LocationAdWarning) return OnBackToGame(false);
    StateManager::I().EnableShield();
    OfferInterstitial("StartFrom", OnBackToGame);
  });
}

void StateStartFrom::StartWithCoins() {
  const int index = GetNearestStartFrom(startPoint_);
  const int price = StartPrice(index, GameManager::I().currentMode);
  // Checked before the shield goes up, so the way to the shop leaves nothing locked. Coins equal
  // to the price are enough.
  if (GameData::GetCoin() < price) return OpenShop("startfrom");

  // A second tap during the flight must not charge again.
  StateManager::I().EnableShield();
  // Index 1 is reported as 3 and index 2 as 4, which keeps them apart from the 1 and 2 of the
  // video path.
  GameEventLog::TrackStartFrom(index + kPaidWithCoins);
  // The new game is dealt and saved before the coins go, so that leaving during the flight keeps
  // what they paid for. This screen stays in charge until they land.
  RestartFrom(startPoint_);
  PostEvent(EventID::OnSaveGame);
  PostEvent(EventID::OnStateChanged, State::StartFrom);
  // Tells BackToGame to skip its own RestartFrom, which would deal over the game just saved.
  isGameDealt_ = true;
  GameData::AddCoin(-price);
  // The counter drops as the coins land in the button, not at the tap.
  GameManager::I().UpdateCoinValue(GameData::GetCoin(), /*updateUI=*/false);
  imgDashedLine->SetColor(Constant::TRANSPARENT_COLOR);
  Text& priceText = *view_->btnStartFrom.txtCoin;
  EffectUseCoin::I().PlayAnimationUseCoin(StateGame::I().transformCoin->Position(),
                                          priceText.CharacterPosition(0), priceText.node(), [this] {
                                            PostEvent(EventID::OnCoinValueChanged,
                                                      GameData::GetCoin());
                                            BackToGame([] { OnBackToGame(false); });
                                          });
}

// A video can vanish between the last UpdateMe and the tap, so it is looked for again. If it is
// missed, the shield comes down and startPoint_ stands, so the player can try again.
void StateStartFrom::StartWithVideo() {
  if (!IsVideoAvailable()) return;
  TrackingManager::I().TrackAdsClick(AdsType::RewardedVideo);
  StateManager::I().EnableShield();
  TrackWatchRV();
  const auto onMissed = [] {
    StateManager::I().ResetAdBreakTime();
    StateManager::I().DisableShield();
  };
  OfferVideo(
      "start_" + std::to_string(startPoint_), [this] { OnVideoWatched(); }, onMissed);
}

// From "gameover" with start point 10 the name is "rv_btn_go_from10"; from "home" it is
// "rv_btn_home_from10". Other locations send nothing.
void StateStartFrom::TrackWatchRV() const {
  if (location != "home" && location != "pause" && location != "gameover") return;
  GameEventLog::TrackWatchRV("rv_btn_" + (location == "gameover" ? "go" : location) + "_from" +
                             std::to_string(startPoint_));
}

// Index 2 takes several videos, and the count of those left is kept in GameData. With 2 left, this
// video stores 1, refreshes the button and lowers the shield; the next one reaches 0, refills the
// count for another time and starts the game. The start is reported for each video, even when more
// are due.
void StateStartFrom::OnVideoWatched() {
  InGameNotification::ShowIfPending();
  const int index = GetNearestStartFrom(startPoint_);
  GameEventLog::TrackStartFrom(index);
  if (index == 2) {
    const int videosLeft = GameData::GetNumVideoToWatch() - 1;
    GameData::SetNumVideoToWatch(videosLeft > 0 ? videosLeft : Constant::NUM_VIDEO_TO_WATCH);
    if (videosLeft > 0) {
      view_->btnStartFrom.SetUpUi(ButtonStartFromState::Video, index);
      return StateManager::I().DisableShield();
    }
  }
  BackToGame([] { OnBackToGame(true); });
  // Kept at once: the shield keeps the quit's own save out of the slide.
  PostEvent(EventID::OnSaveGame);
}

void StateStartFrom::BackToGame(Action afterOut) {
  canPlaySound = false;
  StateManager::I().LoadNextState("Game");
  StateGame::I().StopAnimBoosterFreezeTime();
  StateGame::I().UpdateUIButtonPause(false);
  // Reading and clearing the flag in one step keeps a game already paid for, and lets the next
  // start deal afresh.
  if (!std::exchange(isGameDealt_, false)) RestartFrom(startPoint_);
  callbackAfterOut = [afterOut = std::move(afterOut)] {
    PostEvent(EventID::OnStateChanged, State::Playing);
    PostEvent(EventID::OnAnimBoosterIn, 0);
    afterOut();
  };
}

void StateStartFrom::OnBackToGame(bool resetAdsTime) {
  if (resetAdsTime) {
    StateGame::I().HideTapToPlay2();
    StateManager::I().ResetIntersTime();
    StateManager::I().ResetAdBreakTime();
  }
  // The old value decides on the log entry: StateEnd leaves false here, having logged the duration
  // itself.
  if (std::exchange(GameData::Flags().canUseBackButton, true)) {
    GameEventLog::LogGameDuration(GameManager::I().gameDuration);
  }
  PostEvent(EventID::OnStateGameAnimIn, 0);
  PostEvent(EventID::OnShowTapToPlay);
  StateManager::I().DisableShield();
}

}  // namespace tessory
