/*
 * Offers a compliment's coins, pays them plain or multiplied, and leads the player onward. OnEnter
 * picks a bar and starts the needle; either claim ends in Pay, which records the coins and starts
 * the coin flight, the fade and Route. Route has ChooseRoute put its decision in the run flags,
 * waits, and then opens a message, the rating prompt or the game. Return, the exit action, reads
 * the same flags again and clears the one it acts on, so they must not change in between.
 */
#include "screens/compliment/state_get_reward.h"

#include <fmt/format.h>

#include "art/road.h"
#include "board/board.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/effects/item_effect_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/piggy_bank/state_piggy_bank_animation.h"
#include "screens/ad_offers.h"
#include "screens/compliment/compliment.h"
#include "screens/compliment/get_reward_view.h"
#include "screens/compliment/pop_up_noti.h"
#include "screens/compliment/reward_multiplier.h"
#include "screens/compliment/state_rate_us.h"
#include "screens/return_to_game.h"
#include "screens/state_manager.h"
#include "screens/widgets/button_watch_rewarded_video.h"
#include "services/analytics/tracking_manager.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr float delayHideOverlayPanel = 0.15f;
constexpr float delayHidePanel = 0.1f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kLightTurnSeconds = 5;
// How long a multiplied reward is admired before it fades.
constexpr float kBonusLinger = 1.2f;
constexpr float kCoinFlightSeconds = 2;
constexpr float kPiggyBankSeconds = 3.5f;

int BaseReward() {
  return GameData::IsEndless() ? Constant::BASE_COIN_TO_GET_ENDLESS
                               : Constant::BASE_COIN_TO_GET_NORMAL;
}

// The first goal block of a game never asks for a rating.
void ChooseRoute() {
  GameData::RunFlags& flags = GameData::Flags();
  // Owed by a goal block made with Endless locked, though a relaunch before this claim has unlocked
  // Endless from the record by now.
  const bool isUnlockOwed = std::exchange(Board::I().praiseAnnouncesEndless, false);
  // The owed mark has been cleared by now on both paths. A later goal block stops at the rating
  // check; the first one uses up its own mark here and goes on to Endless.
  if (!std::exchange(Compliment::I().isComplimentFirstZ, false)) {
    if (StateManager::CanShowRating()) flags.willShowRating = true;
    return;
  }
  if (!GameData::IsEndlessModeUnlocked() || isUnlockOwed) {
    GameData::UnlockEndlessMode();
    flags.willShowPopupNoti = true;
  }
  // A waiting goal banner follows the message.
  if (flags.willShowPopupNoti && InGameNotification::IsPending()) {
    InGameNotification::I().CancelShowNoti();
    PopUpNoti::I().callbackAfterClosePopUpNoti = [] {
      InGameNotification::I().ShowNotificationItem(true);
    };
  }
}

// Empties the stored action as it hands it over, so the message and the rating prompt can't both
// run it.
Action TakeContinuation() { return std::exchange(Compliment::I().callbackAfterCompliment, {}); }

// The return to the game looks at the state before the compliment, to take up the clock booster.
void AnnounceState() {
  GameManager& session = GameManager::I();
  // Read before the event is posted, since a listener may move previousState. It is written back
  // only when the freeze booster was interrupted.
  const bool interruptedClock =
      session.previousState == State::UseBooster && session.usingBooster == BoosterType::FreezeTime;
  PostEvent(EventID::OnStateChanged, State::GetReward);
  if (interruptedClock) session.previousState = State::UseBooster;
}

}  // namespace

StateGetReward::StateGetReward(const GetRewardView& view)
    : SceneSingleton(view.frame), view_(std::make_unique<GetRewardView>(view)) {
  view.claim->OnClick("StateGetReward.OnClaimClicked", [this] { OnClaimClicked(); });
  view.bonus->button()->OnClick("StateGetReward.OnClaimBonusClicked",
                                [this] { OnClaimBonusClicked(); });
}

// Defined here, where GetRewardView is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
StateGetReward::~StateGetReward() = default;

void StateGetReward::OnEnter(bool isAnim) {
  // Comes first, because the needle's limit, the multiplier and the bar's sprite are all looked up
  // by this index.
  lvlDataIndex_ = MultiplierBarIndex(FirebaseRemoteConfigMgr::Values().progressBarOption);
  SwingNeedle();
  view_->bonus->SetUpPolling(true);
  GameState::OnEnter(isAnim);
  InitUI();
  // InitUI has just switched the offer off, so no claim is taken until the fade-in has ended and
  // the new state is announced.
  callbackAfterIn = [this] {
    AnnounceState();
    view_->offer->interactable = true;
  };
}

void StateGetReward::OnExit(bool isAnim) {
  view_->bonus->SetUpPolling(false);
  GameState::OnExit(isAnim);
}

void StateGetReward::PlayAnimIn() {
  Fade(view_->group, 1, 0.2f).Delay(0.25f).OnComplete([this] { CallCallbackAfterIn(); });
}

// Unlike SlideOut, this fade leaves the canvas enabled, so Return has to disable it.
void StateGetReward::PlayAnimOut() {
  Fade(view_->group, 0, 0.2f).OnComplete([this] { CallCallbackAfterOut(); });
}

void StateGetReward::InitUI() {
  const GetRewardView& view = *view_;
  view.offer->alpha = 1;
  view.offer->interactable = false;
  view.light->SetColor(kBlack.WithAlpha(0));
  Tint(view.light, kWhite, kFadeSeconds);
  RotateBy(view.light, -360, kLightTurnSeconds).Loops(kForever);
  view.bar->SetSprite(art::road::bar[lvlDataIndex_]);
  // SwingNeedle must have run before this. It puts the needle at the left end, -170.6 on the first
  // bar, which lies below -37.6, -95 and -149, so the multiplier starts at 5 - 3 = 2.
  multipleIndex_ = NeedleMultiplier();
  view.bonus->button().label->SetText(fmt::format("Claim X{}", multipleIndex_));
  for (const Handle<Image>& coin : view.coins) {
    coin->node().SetLocalScale(0);
    coin->SetColor(kWhite);
  }
  ShowAmount(BaseReward());
  view.reward->SetAlpha(0);
  Fade(view.reward, 1, 0.2f);
}

void StateGetReward::SwingNeedle() {
  const float limit = kMultiplierBars[lvlDataIndex_].moveLimit;
  // Return only pauses the swing, so the one from the last visit is ended here before a new one
  // takes the needle.
  swing_.Kill();
  swing_ = MoveAnchoredX(view_->needle->SetAnchoredX(-limit), limit, 1)
               .Ease(Ease::InOutSine)
               .Loops(kForever, Loop::Yoyo)
               .Id("get_reward_needle")
               .OnUpdate([this] {
                 const int multiplier = NeedleMultiplier();
                 // Stores the new multiplier and compares the old one, so the label is rewritten
                 // only when the needle crosses into another band.
                 if (std::exchange(multipleIndex_, multiplier) == multiplier) return;
                 view_->bonus->button().label->SetText(fmt::format("Claim x{}", multiplier));
               });
}

// Reads the needle where it stands at the call. At x = 100 on the first bar, 37.6 and 95 are
// passed and 149 is not, which gives 3.
int StateGetReward::NeedleMultiplier() const {
  return kMultiplierBars[lvlDataIndex_].MultiplierAt(view_->needle->AnchoredPosition().x);
}

void StateGetReward::ShowAmount(int amount) {
  view_->reward->SetText(fmt::format("<sprite name=\"coin_get_reward\"> +{}", amount));
}

void StateGetReward::OnClaimClicked() {
  TrackingManager::I().TrackEvent("GET_REWARD_CLAIM");
  isPrepareToShowInter = false;
  Pay(BaseReward(), FlyingCoinsForClaim(BaseReward()), false);
}

void StateGetReward::OnClaimBonusClicked() {
  TrackingManager::I().TrackEvent("GET_REWARD_CLAIM_BONUS");
  // The needle is held during the video because PayBonus works out the multiplier from its
  // position afterwards. The second action below lets it swing on from there.
  swing_.Pause();
  OfferVideo(
      "Compliment", [this] { PayBonus(); },
      [this] {
        RestartCoolDowns();
        swing_.Play();
      });
}

void StateGetReward::PayBonus() {
  const int base = BaseReward();
  const int amount = NeedleMultiplier() * base;
  float delay = 0.35f;
  for (const Handle<Image>& coin : view_->coins) {
    Scale(coin, 1, 0.2f).Ease(Ease::OutBack).Delay(delay);
    delay += 0.05f;
  }
  // The bump and the count both run from 0.4 to 0.7 s, so the full amount is on show before
  // kBonusLinger lets the fade begin at 1.2 s. With a base of 20 and a multiplier of 3, the text
  // counts from 20 to 60.
  Scale(view_->reward, 1.2f, 0.15f).Loops(2, Loop::Yoyo).Delay(0.4f);
  Animate(*this, base, amount, 0.3f, [this](float shown) {
    ShowAmount(static_cast<int>(std::lround(shown)));
  }).Delay(0.4f);
  AudioManager::PlayEffect("win2");
  Pay(amount, FlyingCoinsForBonus(amount), true);
}

void StateGetReward::Pay(int amount, int flyingCoins, bool isBonus) {
  // Input is shut off before any coins are added, so a second press on either button can't pay
  // again.
  StateManager::I().EnableShield();
  view_->offer->interactable = false;
  view_->bonus->SetUpPolling(false);
  // The praise is paid, with the fill that follows it, and never offered again.
  GameManager::I().SaveGameAtFrameEnd();
  // Taken before the coins are added, so that the counter can run from the old total while the
  // record already holds the new one: 100 coins and a reward of 60 count from 100 to 160.
  const int before = GameData::GetCoin();
  GameData::AddCoin(amount);
  GameManager::I().UpdateCoinValue(GameData::GetCoin(), false);
  StatePiggyBankAnimation::I().AddFill();
  Board::I().praiseDue = Praise::None;

  // The counter rises above this screen for the flight; the shield keeps touches off it.
  const StateGame& game = StateGame::I();
  game.canvasCoin->overrideSorting = true;
  ItemEffectManager::I().DoAnimItem(
      {.transformTarget = game.transformCoin,
       .startPosition = view_->reward->CharacterPosition(0),
       .numCoin = flyingCoins,
       .textToIncrease = game.txtCoin,
       .start = before,
       .target = GameData::GetCoin(),
       .coinScale = 1.5f,
       .callback = [] { StateGame::I().canvasCoin->overrideSorting = false; },
       .delay = isBonus,
       .randomPosition = true});
  FadeOffer(isBonus ? kBonusLinger : 0);
  StartRoutine(Route());
}

// The coin icons go first, the amount and the buttons 0.1 s later. All is gone 0.25 s after a
// plain claim and 1.45 s after a multiplied one, within the 2 s that Route waits.
void StateGetReward::FadeOffer(float delay) {
  for (const Handle<Image>& coin : view_->coins) Fade(coin, 0, kFadeSeconds).Delay(delay);
  Fade(view_->reward, 0, kFadeSeconds).Delay(delay + delayHidePanel);
  Fade(view_->offer, 0, kFadeSeconds).Delay(delay + delayHidePanel);
}

Routine StateGetReward::Route() {
  // A reference to the run's own flags, so the tests below see what ChooseRoute sets and any
  // change made during the waits.
  const GameData::RunFlags& flags = GameData::Flags();
  ChooseRoute();
  co_await Seconds(kCoinFlightSeconds);
  if (flags.willShowRating && !flags.willShowPopupNoti) co_await Seconds(0.5f);

  Fade(view_->group, 0, kFadeSeconds).Delay(delayHideOverlayPanel);
  Fade(view_->light, 0, kFadeSeconds).Delay(delayHideOverlayPanel);
  // Set before anything below can send this screen away, since Return does the clearing up.
  callbackAfterOut = [this] { Return(); };
  StateManager::I().LoadPopup("StatePiggyBankAnimation");
  // The next step is timed, not signalled: it comes 3.5 s after the piggy bank was asked for.
  co_await RealSeconds(kPiggyBankSeconds);

  if (flags.willShowPopupNoti) {
    // Handed over before the message opens, so that its close finds the action. Return then sees
    // the message's flag and leaves the continuation alone.
    PopUpNoti::I().callbackAfterPopupNoti = TakeContinuation();
    PopUpNoti::Show(Constant::STR_ENDLESS_UNLOCKED);
  } else if (flags.willShowRating) {
    GameData::SetLastTimeShowRate();
    Board::I().ShowRateUs();
  } else {
    StateManager::I().LoadNextState("Game");
  }
}

// With a rating due, the continuation passes to StateRateUs. With a message due, Route has already
// given it to the popup. With neither, this screen returns to the game and runs it itself.
void StateGetReward::Return() {
  swing_.Pause();
  GameData::RunFlags& flags = GameData::Flags();
  if (std::exchange(flags.willShowRating, false)) {
    StateRateUs::I().callbackAfterRateUs = TakeContinuation();
  } else if (!std::exchange(flags.willShowPopupNoti, false)) {
    ReturnToGame();
    RunOnce(Compliment::I().callbackAfterCompliment);
  }
  canvas().SetEnabled(false);
  // The light's turn loops for ever and would go on behind the disabled canvas.
  KillTweens(view_->light->node());
}

}  // namespace tessory
