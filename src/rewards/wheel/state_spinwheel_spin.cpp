// Paying for a spin, its prize, and the gifts.
#include "engine/math/random.h"
#include "foundation/effects/item_effect_manager.h"
#include "foundation/record/game_data.h"
#include "foundation/record/preference_keys.h"
#include "foundation/util/utilities.h"
#include "rewards/goals/chest.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/presentation/effect_use_coin.h"
#include "rewards/presentation/reward_animation.h"
#include "rewards/wheel/button_count_down_spin_wheel.h"
#include "rewards/wheel/gift.h"
#include "rewards/wheel/prize.h"
#include "rewards/wheel/spin_wheel.h"
#include "rewards/wheel/spinwheel_time_verify.h"
#include "rewards/wheel/spinwheel_view.h"
#include "rewards/wheel/state_spinwheel.h"
#include "screens/ad_offers.h"
#include "screens/state_manager.h"
#include "screens/widgets/panel_coin.h"
#include "services/analytics/game_event_log.h"
#include "services/analytics/tracking_manager.h"
#include "services/remote/firebase_remote_config_mgr.h"

namespace tessory {
namespace {

constexpr char kLocation[] = "spin_wheel";
// The segment that was won and not yet paid. It outlasts a run that ends while the wheel turns.
constexpr IntKey kPrizeDue{"spin_wheel_prize_due", -1};
// Matched exactly against the lifetime count, so the fourth spin reports nothing and the fifth
// reports "spin_5".
constexpr std::array kReportedSpinCounts{2, 3, 5, 10};
constexpr Vec2 kPrizeMiddlePoint{-110, 200};
constexpr std::array<Vec2, WheelGifts::kCount> kGiftMiddlePoints{
    {{-120, 180}, {60, 190}, {150, 160}}};

// How long the screen lingers after the claim, for what is still to be shown.
float LingerSeconds(PrizeType prize, Spin spinType, bool closes) {
  // The first matching row wins. A video spin that closes the screen waits 3.5 seconds whatever it
  // won. A coin spin waits 2.4 after coins, 1.8 after a booster, and after nothing 0.7 or 0.5,
  // depending on whether the screen closes.
  if (closes && spinType == Spin::VIDEO) return 3.5f;
  if (prize == PrizeType::Currency) return 2.4f;
  if (prize != PrizeType::Empty || spinType == Spin::VIDEO) return 1.8f;
  return closes ? 0.7f : 0.5f;
}

}  // namespace

void StateSpinwheel::OnSpinVideoClicked() {
  if (IsBusy()) return;
  GameEventLog::TrackSpin(EventName("stop_vid"));
  OfferVideo(kLocation, [this] {
    // The callback may come long after the tap, so the state is checked again. A spin under way
    // turns it away, but a gift being opened does not cost the player the spin.
    if (isSpinning_) return;
    const size_t won = BeginPaidSpin();
    InGameNotification::ShowIfPendingAndLeadToGoals();
    StartRoutine(OnSpinClicked(won, Spin::VIDEO, 0.1f));
  });
}

void StateSpinwheel::OnSpinCoinClicked() {
  // The balance is checked here too, because the button's look is refreshed only twice a second
  // and can lag behind it.
  if (IsBusy() || GameData::GetCoin() < COIN_TO_USE) return;
  SaveLoadItemData::AddItemQuantity(ItemKey::coin, -COIN_TO_USE);
  view_->panelCoin->UpdateText();
  const size_t won = BeginPaidSpin();

  // The first character of the price is its coin sprite, so the covering coin lands exactly on it.
  // The position is looked up at each payment, since the price's length and size can differ.
  Node& mark = view_->rtCoin->SetPosition(view_->txtCoinToUse->CharacterPosition(0));
  mark.SetActive(true);
  EffectUseCoin::I().PlayAnimationUseCoin(view_->panelCoin->RtCoin().Position(), mark.Position(),
                                          mark, [this, won] {
                                            // The wheel's stop begins only when the coins have
                                            // landed, though the price and the won segment were
                                            // settled before they set off.
                                            view_->rtCoin->SetActive(false);
                                            StartRoutine(OnSpinClicked(won, Spin::COIN, 0));
                                          });
}

// Settles the outcome at the moment of payment, and the turning that follows only shows it. The
// segment is stored before any animation, so Awake can pay it in a later run. As an example of the
// draw, weights of 100 and 200 with a draw of 150 give running sums of 100 and 300, and segment 1
// wins.
size_t StateSpinwheel::BeginPaidSpin() {
  isSpinning_ = true;
  StateManager::I().EnableShield();
  const size_t won = PickSegment(FirebaseRemoteConfigMgr::Values().SPIN_WHEEL_RATIO, Rng());
  kPrizeDue.Set(static_cast<int>(won));
  RecordSpin();
  return won;
}

// With the payment, as the prize is, so that a run ending while the price flies still counts it
// towards the gifts and the goal.
void StateSpinwheel::RecordSpin() {
  DailyGoals::I().AddProgress(GoalType::STOP_SPIN, 1);
  const int lifetime = WheelGifts::CountSpin();
  if (Contains(kReportedSpinCounts, lifetime)) {
    TrackingManager::I().TrackEvent("spin_" + std::to_string(lifetime));
  }
}

// Called when a spin finishes and when the screen awakes. A stored -1 means that nothing is due,
// and the upper bound guards against an index beyond the loaded table. The record is deleted
// before the quantity is added, so a second call finds nothing to pay.
void StateSpinwheel::PayPrizeDue() {
  const int segment = kPrizeDue.Get();
  if (segment < 0 || segment >= std::ssize(datas_->spinwheelDatas)) return;
  const SpinwheelData& prize = datas_->spinwheelDatas[segment];
  kPrizeDue.Delete();
  SaveLoadItemData::AddItemQuantity(prize.Item(), prize.quantity);
}

// Waits for FindIndex before hiding the buttons, then lets SpinTo bring the wheel to rest. The
// steps run in sequence, so the prize is paid after the wheel has stopped.
Routine StateSpinwheel::OnSpinClicked(size_t itemNumber, Spin spinType, float delay) {
  if (delay > 0) co_await Seconds(delay);
  ReportSpin(spinType);
  co_await view_->spinwheel->FindIndex(itemNumber);
  HideBottom();
  co_await view_->spinwheel->SpinTo(itemNumber);
  OnFinishSpin(itemNumber, spinType);
}

void StateSpinwheel::ReportSpin(Spin spinType) {
  GameEventLog::TrackStopSpin(spinType);
  GameEventLog::TrackSpinCompleted(EventName("completed"));
  // The coin event is sent here, as the wheel starts, while the video's counterpart was sent at
  // the tap. Opened from home, it reads "spin_home_stop_coin".
  if (spinType == Spin::COIN) GameEventLog::TrackSpin(EventName("stop_coin"));
  InGameNotification::ShowIfPendingAndLeadToGoals();
  // The spin was already counted with the payment, so the bar now moves to include it.
  view_->track.UpdateAllUIInProgressbar();
}

void StateSpinwheel::OnFinishSpin(size_t itemNumber, Spin spinType) {
  // Copied because the callbacks below run after this function has returned.
  const SpinwheelData prize = datas_->spinwheelDatas[itemNumber];
  // Must be read before the payment, as the coin effect counts up from the old balance.
  const int before = SaveLoadItemData::GetItemQuantity(prize.Item());
  // Pays before the presentation, so a run that ends during the animation does not lose the prize.
  PayPrizeDue();
  view_->panelCoin->SetActiveOverrideSorting(true);

  const bool isEmpty = prize.type == PrizeType::Empty;
  // Coins fly to the display, and boosters may bring up a goal's notice. An empty prize has no
  // claim to wait for, so it runs the completion itself and so reaches AfterClaim.
  const auto presented = [this, prize, before](int amount, bool) {
    switch (prize.type) {
      case PrizeType::Currency: return PlayEffectGetCoin(before, amount);
      case PrizeType::Empty: return RunOnce(RewardAnimation::I().onCompletedAnimation);
      default: return InGameNotification::ShowIfPendingAndLeadToGoals();
    }
  };
  RewardAnimation& screen = RewardAnimation::I();
  // Set before the presentation starts, since the empty case above calls it from there.
  screen.onCompletedAnimation = [this, prize, spinType] { AfterClaim(prize.type, spinType); };
  // Adds the quantity a second time on top of what is already paid, so a prize of 50 comes to 100.
  const auto payDouble = [prize] {
    SaveLoadItemData::AddItemQuantity(prize.Item(), prize.quantity);
  };
  screen.PlayAnimationGetReward({.value = prize.quantity,
                                 .willShowClaim = !isEmpty,
                                 .isEmpty = isEmpty,
                                 .isCoins = prize.type == PrizeType::Currency,
                                 .location = kLocation,
                                 .middlePoint = kPrizeMiddlePoint,
                                 .callback = presented,
                                 .payDouble = payDouble},
                                *view_->spinwheel->parts().prizes[itemNumber], *view_->rectCenter);
}

void StateSpinwheel::AfterClaim(PrizeType prize, Spin spinType) {
  // Frees the gifts and the close button while the result lingers. The shield is left to whichever
  // path follows.
  isSpinning_ = false;
  const bool closes = SpinwheelTimeVerify::HasCooldown();
  const float linger = LingerSeconds(prize, spinType, closes);
  // With a rest configured the screen closes after the pause. Without one the wheel speeds up
  // again for another spin.
  if (closes) {
    ButtonCountDownSpinWheel::I().Hide();
    closing_ = StartRoutine(RestAndClose(linger));
  } else {
    idling_ = StartRoutine(StartIdling(linger));
  }
}

Routine StateSpinwheel::RestAndClose(float delay) {
  // After the pause, a gift that was opened meanwhile may still be flying its coins, and closing
  // waits until they land.
  co_await Seconds(delay);
  while (isOpeningGift_) co_await NextFrame();
  // The rest starts as the screen closes, not when the spin was paid for.
  SpinwheelTimeVerify::OnSpin();
  Close();
}

void StateSpinwheel::PlayEffectGetCoin(int start, int valueToAdd) {
  // Shared by prizes and gifts. For a gift this is the step that ends the busy state, and for a
  // prize the flag is normally clear already.
  const Action landed = [this] {
    isOpeningGift_ = false;
    InGameNotification::ShowIfPendingAndLeadToGoals();
  };
  // The number of coins grows with the amount, in whole numbers. With a best value of 200, a win
  // of 50 shows 8 + 1000 / 400 = 10 coins, a win of 200 shows 18 and a doubled 400 shows 28. The
  // best value is a divisor, so the table needs a quantity above zero.
  ItemEffectManager::I().DoAnimItem(
      {.transformTarget = view_->panelCoin->RtCoin(),
       .startPosition = view_->rectCenter->Position(),
       .numCoin = 8 + valueToAdd * 20 / (datas_->bestValueCurrency * 2),
       .textToIncrease = view_->panelCoin->TxtCoin(),
       .start = start,
       .target = start + valueToAdd,
       .coinScale = 1.2f,
       .callback = landed,
       .randomPosition = true});
}

void StateSpinwheel::OnGiftClicked(size_t index) {
  Chest& chest = *view_->track.chests[index];
  // A gift opens when it is reached, still uncollected and no other action is under way.
  if (IsBusy() || WheelGifts::IsGiftCollected(index) || !chest.IsHighlighting()) return;
  isOpeningGift_ = true;
  GameEventLog::TrackGetGiftSpinWheel();
  // Marked as collected before the coins are added and the chest opens, so a further tap is
  // refused by the check above.
  const bool wasLast = WheelGifts::Collect(index);
  view_->track.gifts[index]->SetActiveAnimation(false, true);
  // Taken before the payment, for the same count up from the old balance as with a prize.
  const int before = GameData::GetCoin();
  SaveLoadItemData::AddItemQuantity(ItemKey::coin, chest.GetQuantity());
  chest.HideLight();
  chest.PlayAnimationOpenChest(
      [this, index, before, wasLast] { PresentGift(index, before, wasLast); });
}

void StateSpinwheel::PresentGift(size_t index, int coinsBefore, bool wasLast) {
  const Chest& chest = *view_->track.chests[index];
  // The coins are already in the balance, so this only shows them. After the last gift the track
  // also plays its restart, beside the flying coins.
  const auto presented = [this, coinsBefore, wasLast](int amount, bool) {
    PlayEffectGetCoin(coinsBefore, amount);
    if (wasLast) view_->track.PlayRestart();
  };
  RewardAnimation::I().PlayAnimationGetReward({.value = chest.GetQuantity(),
                                               .isCoins = true,
                                               .location = kLocation,
                                               .middlePoint = kGiftMiddlePoints[index],
                                               .callback = presented},
                                              chest, *view_->rectCenter);
}

}  // namespace tessory
