/*
 * Runs the daily bonus pop-up from showing to leaving. ShowPopUp asks the streak whether a claim
 * is due and brings up either the buttons or a countdown. Claim pays and records at once; the
 * reward animation, the coin flight and the hiding then follow one another through callbacks. From
 * a claim or a close until the next show, isLeaving_ keeps further taps from paying or closing
 * again. While canUpdate is set, UpdateMe counts down and renews an open panel once the next bonus
 * is due.
 */
#include "rewards/bonus/pop_up_daily_bonus.h"

#include <fmt/core.h>

#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "rewards/bonus/bonus_streak.h"
#include "rewards/bonus/daily_bonus_view.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/presentation/reward_animation.h"
#include "services/analytics/game_event_log.h"

namespace tessory {
namespace {

constexpr float TIME_INTERVAL = 0.5f;
constexpr float kClaimX = -130.6f, kClaimBonusX = 102;
constexpr float kButtonSlide = 0.5f;
constexpr float kButtonOvershoot = 0.5f;

void SwitchOff(const SlidingButton& button) {
  // Ends a slide still under way, whose completion would otherwise switch the button on again.
  KillTweens(button.button->node());
  button.group->interactable = false;
}

void SlideIn(const SlidingButton& button, float from, float to) {
  SwitchOff(button);
  // The button takes taps only once it has arrived, after the delay and the slide.
  MoveLocalX(button.button->node().SetAnchoredX(from), to, kButtonSlide)
      .Ease(Ease::OutBack, kButtonOvershoot)
      .Delay(0.5f)
      .OnComplete([group = button.group] { group->interactable = true; });
}

void SlideOut(const SlidingButton& button, float to) {
  SwitchOff(button);
  MoveLocalX(button.button, to, kButtonSlide).Ease(Ease::InBack, kButtonOvershoot);
}

// Has to run before SetDailyBonusData, which replaces the last claim with the current one. No last
// claim means that a streak is starting.
void TrackClaim(int index, int factor) {
  GameEventLog::TrackDailyReward(index + 1, factor != 1);
  const auto last = BonusStreak::GetLastTimeClaimDailyBonus();
  if (!last) return GameEventLog::ResetClaimDailyContinous();
  GameEventLog::CountNewClaimDaily(BonusStreak::MissedADay(*last, Now()) ? 2 : 1.5);
}

}  // namespace

PopUpDailyBonus::PopUpDailyBonus(DailyBonusData data, DailyBonusView view)
    : data_(std::make_unique<DailyBonusData>(std::move(data))),
      view_(std::make_unique<DailyBonusView>(std::move(view))) {}

PopUpDailyBonus::~PopUpDailyBonus() = default;

void PopUpDailyBonus::Awake() {
  OverridableBehaviour::Awake();
  for (int day = 0; day < kBonusDays; ++day) {
    view_->items[day]->InitUI(data_->dataItems[day], day + 1);
  }
  view_->btnVideo->button().label->SetText(fmt::format("Claim X{}", data_->bonusFactor));
  view_->claim.button->OnClick("PopUpDailyBonus.OnClaim", [this] { OnClaim(); });
  // Only passes the tap on and pays nothing; the multiplied claim is paid through OnClaimBonus.
  view_->claimBonus.button->OnClick("PopUpDailyBonus.OnClaimBonus", [this] {
    if (onButtonClaimBonusClickDelegate) onButtonClaimBonusClickDelegate();
  });
  view_->sheet.paper.close->OnClick("PopUpDailyBonus.OnCloseButtonClicked",
                                    [this] { OnCloseButtonClicked(); });
}

bool PopUpDailyBonus::CanShowDailyBonus() {
  const bool due = BonusStreak::CanClaim(Now());
  // Asking has an effect: when nothing is due, the countdown of the shared instance is set going.
  if (!due) I().canUpdate = true;
  return due;
}

bool PopUpDailyBonus::IsShown() const { return view_->sheet.canvas->IsEnabled(); }

void PopUpDailyBonus::ShowPopUp(bool fastShow) {
  isLeaving_ = false;
  if (onShowPanel) onShowPanel();
  GameEventLog::TrackShowDailyReward();
  InitUIWhenShowPopup();
  fastShow ? view_->sheet.ShowAtOnce() : view_->sheet.SlideIn();
}

void PopUpDailyBonus::InitUIWhenShowPopup() {
  // First, as it may end the streak and so change the day in play.
  const bool due = CanShowDailyBonus();
  canUpdate = !due;
  view_->buttons->SetActive(due);
  view_->panelNextTime->SetActive(!due);
  view_->txtDay->SetText(due ? "Today" : "Tomorrow");
  ShowRemainingTime();

  if (onCheckVideoReward) view_->btnVideo->SetActiveButtonWatchReward(onCheckVideoReward());
  view_->btnVideo->SetUpPolling(true);
  const float width = node().Size().x;
  // The buttons start a full width of the pop-up out, one on either side, and come in toward each
  // other.
  SlideIn(view_->claim, -width, kClaimX);
  SlideIn(view_->claimBonus, width, kClaimBonusX);
  view_->sheet.panelCoin->UpdateText();
  // The index is the number of claims, capped at the last day. After the first claim it is 1,
  // which marks day 2 as tomorrow's.
  Highlight(BonusStreak::DayInPlay());
}

void PopUpDailyBonus::Highlight(int index) {
  // Kept because a recorded claim moves DayInPlay on, while the steps that present the claim still
  // need the day that was paid.
  indexToHighlight_ = index;
  for (const auto& item : view_->items) item->ResetUI();
  view_->Highlight(index);
}

void PopUpDailyBonus::UpdateMe() {
  if (!canUpdate) return;
  timer_ += Constant::FIXED_DELTA_TIME;
  // Limits the work to one refresh for each half second added up from the fixed steps.
  if (timer_ < TIME_INTERVAL) return;
  timer_ = 0;
  if (ShowRemainingTime() > 0) return;
  canUpdate = false;
  // A claim that is being presented must not be swept away by midnight.
  if (IsShown() && !isLeaving_) InitUIWhenShowPopup();
}

// The text drops the fraction but the result keeps it: with 0.4 seconds left it shows "0", and
// UpdateMe goes on waiting.
double PopUpDailyBonus::ShowRemainingTime() {
  const double seconds = BonusStreak::GetRemainingTimeToGetNextDailyBonus(Now());
  view_->txtTimer->SetText(GetTimeFormat(static_cast<int64_t>(seconds)));
  return seconds;
}

// Shows only as many parts as are needed: 59 gives "00:59", 3,725 gives "01:02:05" and 90,061
// gives "01:01:01:01".
std::string PopUpDailyBonus::GetTimeFormat(int64_t seconds) {
  if (seconds <= 0) return "0";
  const TimeSpan time = TimeSpan::FromSeconds(static_cast<double>(seconds));
  std::string text = fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
  // Tests the total, because Hours() is 0 at 88,200 seconds and the hours must still stand between
  // day and minutes: "01:00:30:00".
  if (time.TotalHours() >= 1) text = fmt::format("{:02}:{}", time.Hours(), text);
  return time.Days() > 0 ? fmt::format("{:02}:{}", time.Days(), text) : text;
}

void PopUpDailyBonus::OnClaimBonus() { Claim(data_->bonusFactor); }

void PopUpDailyBonus::Claim(int factor) {
  if (isLeaving_ || !IsShown()) return;
  // The date may have changed either way since the buttons came in.
  if (!CanShowDailyBonus()) return InitUIWhenShowPopup();
  // Read before SetDailyBonusData, which raises the count and with it this index.
  const int index = BonusStreak::DayInPlay();
  // If the streak has ended since the panel came up, the day to be paid is no longer the marked
  // one.
  if (index != indexToHighlight_) Highlight(index);

  isLeaving_ = true;
  TrackClaim(index, factor);
  const DailyItemData& day = data_->dataItems[index];
  // The old balance must be read before the pay is added, as the coin flight is told both.
  const int before = SaveLoadItemData::GetItemQuantity(day.item);
  const int amount = day.quantity * factor;
  SaveLoadItemData::AddItemQuantity(day.item, amount);
  // Pay and claim are both recorded before anything is animated, so neither depends on the show
  // reaching its end.
  BonusStreak::SetDailyBonusData(Now());
  canUpdate = true;

  ShowAsClaimed();
  const auto collect = [=, this](int, bool) { StartRoutine(CollectCoins(before, amount, factor)); };
  RewardAnimation::I().PlayAnimationGetReward({.value = amount,
                                               .isCoins = day.item.itemKey == ItemKey::coin,
                                               .location = "daily_reward",
                                               .middlePoint = view_->middlePoints[index],
                                               .callback = collect},
                                              *view_->items[index], *view_->sheet.rectCenter);
}

void PopUpDailyBonus::ShowAsClaimed() {
  const float width = node().Size().x;
  SlideOut(view_->claim, -width);
  SlideOut(view_->claimBonus, width);
  view_->btnVideo->SetUpPolling(false);
  // Stays on through the coin flight; HidePopUp switches it off as the sheet starts to leave.
  view_->sheet.panelCoin->SetActiveOverrideSorting(true);
  view_->items[indexToHighlight_]->InstantHideImageIcon();
  view_->items[indexToHighlight_]->InstantHideTextReward();
  view_->StopLights();
  view_->checkedDays[indexToHighlight_].PlayAnimation();
}

Routine PopUpDailyBonus::CollectCoins(int before, int amount, int factor) {
  // With a seventh day of 500, a claim of 100 sends 100 * 20 / 1000 + 8 = 10 coins.
  CoinFlight flight = view_->sheet.FlightOf(before, amount, data_->CoinsInFlight(amount));
  flight.randomPosition = indexToHighlight_ != 0;
  co_await ItemEffectManager::I().CDoAnimItem(flight);
  if (InGameNotification::IsPending()) {
    // Set before HidePopUp, whose callbacks read it to decide when the panel is reported closed.
    GameData::Flags().willOpenDailyGoal = true;
    InGameNotification::ShowIfPending();
  }
  // The bonus factor is at least 2, so a smaller one is the plain claim, which leaves after the
  // shorter wait.
  HidePopUp(factor < 2 ? 0.5f : 2.5f);
}

void PopUpDailyBonus::OnCloseButtonClicked() {
  if (isLeaving_) return;
  GameEventLog::TrackXButtonDailyReward();
  HidePopUp(0);
}

void PopUpDailyBonus::HidePopUp(float delay) {
  isLeaving_ = true;
  const auto onStart = [this] {
    // Normally the close is reported as the slide starts. If the daily goals are to open, OnHidden
    // reports it after the slide, just before it asks for their panel.
    if (!GameData::Flags().willOpenDailyGoal && onClosePanel) onClosePanel();
    view_->sheet.panelCoin->SetActiveOverrideSorting(false);
  };
  view_->sheet.SlideOut(delay, onStart, [this] { OnHidden(); });
}

void PopUpDailyBonus::OnHidden() {
  view_->StopLights();
  // A close without a claim leaves the marked day bouncing, so the loop is ended here.
  view_->items[indexToHighlight_]->StopAnimationBounceText();
  view_->btnVideo->SetUpPolling(false);
  if (!GameData::Flags().willOpenDailyGoal) return;
  if (onClosePanel) onClosePanel();
  DailyGoals::ShowPanelIfRequested();
}

void AddPopUpDailyBonus(Node& scene) {
  Node& node = scene.AddChild("PopUpDailyBonus");
  node.Add<PopUpDailyBonus>(DailyBonusData::Load(), BuildDailyBonusView(node));
}

}  // namespace tessory
