/*
 * Runs one row of the goals panel: text, progress bar, GO button, tick and reward. UpdateData
 * draws the row from its goal and the stored counter, and can be called at any time. For a goal
 * that has just been completed, SetUpUIBeforeAnimationCompleted shows the state one step earlier,
 * and PlayAnimationCompletedGoal then fills the bar and starts Complete, which sends the coin to
 * its target. SetUpUICompleted shows the finished state at once.
 */
#include "rewards/goals/widgets/goal_item.h"

#include <fmt/core.h>

#include "art/goals.h"
#include "art/icons.h"
#include "art/ui.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/sorting_layers.h"
#include "rewards/goals/daily_goal_prefs_manager.h"

namespace tessory {
namespace {

using DailyGoalPrefsManager::GetGoalProgress;

// Texts refer to these by position, so the order matters: <sprite=2> is the blue coin.
constexpr std::array kInlineIcons{art::icons::saw, art::icons::clock, art::goals::blue_coin,
                                  art::icons::push_row};
constexpr float kTickGrowth = 0.2f;
constexpr int kPathSamples = 20;

}  // namespace

void GoalItem::Awake() {
  view_.button->OnClick("GoalItem.OnButtonClicked", [this] {
    // Before Init there is no goal, and a press does nothing.
    if (goal_ && onPressed) onPressed(goal_->goalType);
  });
}

void GoalItem::Init(const Goal& goal) {
  goal_ = goal;
  UpdateData(false, 0);
}

void GoalItem::UpdateData(bool anim, float delay) {
  if (!goal_) return;
  // The row may be refreshed in the middle of Complete, which would otherwise go on changing the
  // coin and the button.
  StopAllRoutines();
  KillTweens(view_.buttonGroup);
  KillTweens(view_.rectBlueCoin);
  view_.rectBlueCoin->SetActive(false);

  const bool completed = goal_->IsCompleted();
  view_.txtGoal->SetText(goal_->ShownDescription());
  ShowRewardAsPaid(false);
  view_.button->SetActive(!completed);
  // Complete fades the group to 0, so a reused row needs it restored for its button to be visible.
  view_.buttonGroup->alpha = 1;
  view_.buttonGroup->interactable = !completed;
  // When animated, the tick starts at scale 0 and grows below. ShowTick ends running tick tweens,
  // so it has to come before the new one.
  ShowTick(completed, completed && !anim ? 1 : 0);
  if (completed && anim) Scale(view_.tickSign, 1, kTickGrowth).Delay(delay);

  const int progress = GetGoalProgress(goal_->prefsKey);
  view_.goalProgressbar->Label().SetText(goal_->ProgressText(progress));
  view_.goalProgressbar->SetProgressbar(goal_->ProgressFraction(progress), anim, delay);
}

void GoalItem::SetUpUIBeforeAnimationCompleted() {
  view_.button->SetActive(true);
  ShowTick(false, 0);
  // A completed goal is shown one step short, so that the last step can be animated: 5 of 5
  // appears as 4/5 with the bar at 0.8. The goal must be set by now, as there is no check here.
  const int progress = GetGoalProgress(goal_->prefsKey) - (goal_->IsCompleted() ? 1 : 0);
  view_.goalProgressbar->SetProgressbar(static_cast<float>(progress) / goal_->requiredData);
  view_.goalProgressbar->Label().SetText(fmt::format("{}/{}", progress, goal_->requiredData));
}

void GoalItem::SetUpUICompleted() {
  view_.button->SetActive(false);
  ShowTick(true, 1);
  view_.rectBlueCoin->SetActive(false);
  ShowRewardAsPaid(true);
}

void GoalItem::PlayAnimationCompletedGoal(Vec2 target, Action callback) {
  // Blocks presses while the bar is still filling, before Complete fades the button out.
  view_.buttonGroup->interactable = false;
  view_.goalProgressbar->SetProgressbarWithCallback(
      1, true, 0.3f, 0.1f,
      [this, target, callback = std::move(callback)] { StartRoutine(Complete(target, callback)); });
}

// The parameters are passed by value because the coroutine keeps them in its own frame, while the
// lambda that started it may be gone by the time the coin lands.
Routine GoalItem::Complete(Vec2 target, Action callback) {
  Text& txtProgress = view_.goalProgressbar->Label();
  // Uses the required amount and not the stored counter, so the label always ends on the full
  // count.
  txtProgress.SetText(goal_->ProgressText(goal_->requiredData));
  ShowRewardAsPaid(true);
  ShowTick(true, 0);
  Fade(view_.buttonGroup, 0, 0.1f);
  AudioManager::PlayEffect("goal_completed");
  Scale(view_.tickSign, 1, kTickGrowth);

  // An earlier flight leaves the coin enlarged and at its target, so position and scale are reset
  // before it is shown.
  Node& coin = view_.rectBlueCoin->SetLocalPosition(view_.blueCoinStartPoint).SetLocalScale(1);
  coin.SetActive(true);
  Scale(coin, 1.26f, 1).Ease(Ease::InOutQuad);
  // The coin passes the progress label on its way to the target.
  const Tween flight = MovePath(coin, {txtProgress.node().Position(), target}, 0.6f, kPathSamples);
  co_await flight.Ease(Ease::InOutQuad).Delay(0.2f);

  AudioManager::PlayEffect("ZMoveToHolder");
  // Runs only once the coin has landed, while it is still visible.
  callback();
  coin.SetActive(false);
}

// Ends a growth in progress first, which would otherwise overwrite the scale set here.
void GoalItem::ShowTick(bool shown, float scale) {
  KillTweens(view_.tickSign);
  view_.tickSign->SetLocalScale(scale).SetActive(shown);
}

void GoalItem::ShowRewardAsPaid(bool paid) {
  view_.txtTitle->SetText(paid ? "Completed" : "Reward:");
  view_.txtTitle->SetColor(paid ? Color::Hex(0x4E9A1C) : kit::kSoftInk);
  view_.txtGoalReward->SetActive(!paid);
}

TextStyle GoalTextStyle(float size) {
  TextStyle style = kit::Ink(size, TextAlign::Left);
  style.sprites = kInlineIcons;
  return style;
}

GoalItem& AddGoalItem(Node& parent, Vec2 at) {
  constexpr Vec2 kEnd{160, -15};
  constexpr float kRewardLine = -39;
  Node& card = kit::AddImage(parent, art::ui::card, {at, {452, 134}}).node();
  GoalItem::View view;
  view.txtGoal = kit::AddText(card, "", GoalTextStyle(24), {{0, 38}, {410, 40}});
  view.goalProgressbar = AddGoalProgressbar(card, {{-56, -3}, {302, 30}});
  view.txtTitle = kit::AddText(card, "", GoalTextStyle(18), {{-135, kRewardLine}, {140, 28}});
  // The reward text is built once, from the first point value, and reads "<sprite=2> 10" on every
  // row.
  const std::string reward = fmt::format("<sprite=2> {}", DailyGoalsConstant::POINT_VALUES[0]);
  view.txtGoalReward =
      kit::AddText(card, reward, GoalTextStyle(19), {{-81, kRewardLine}, {80, 28}});
  view.button = kit::AddButton(card, {.text = "GO", .paint = kit::Paint::Blue}, {kEnd, {98, 64}});
  view.buttonGroup = view.button->node().Add<CanvasGroup>();
  // The tick takes the button's place, so a settled row shows one or the other.
  view.tickSign = kit::AddIcon(card, art::icons::tick, kEnd + Vec2(0, 2), 64).node();
  view.blueCoinStartPoint = {-110, kRewardLine};
  Image& coin = kit::AddIcon(card, art::goals::blue_coin, view.blueCoinStartPoint, 42);
  // It flies over the other rows.
  coin.sorting = Sorting{sorting::kPanel.layer, sorting::kPanel.order + 1};
  coin.SetActive(false);
  view.rectBlueCoin = coin.node();
  return card.Add<GoalItem>(view);
}

}  // namespace tessory
