// The milestone chests of the goals panel, and their payout.
#include "foundation/effects/item_effect_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/daily_goal_prefs_manager.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/widgets/daily_goals_view.h"
#include "rewards/presentation/reward_animation.h"
#include "screens/state_manager.h"
#include "services/analytics/game_event_log.h"

namespace tessory {
namespace {

namespace record = DailyGoalPrefsManager;
using DailyGoalsConstant::CHEST_REWARDS;

int CoinsInFlight(int amount) { return amount * 20 / CHEST_REWARDS.back() + 3; }

void PayChest(int amount) { SaveLoadItemData::AddItemQuantity(ItemKey::coin, amount); }

}  // namespace

void DailyGoals::HighlightChest(int index) {
  for (int i : DailyGoalsConstant::GOALSINDEX) {
    Chest& chest = *view_->chests[i];
    const bool earned = i <= index;
    const bool taken = earned && record::IsChestCollected(i);
    chest.SetChestOpen(taken);
    earned && !taken ? chest.ShowLight() : chest.HideLight();
  }
}

void DailyGoals::OnChestClicked(int index) {
  Chest& chest = *view_->chests[index];
  if (record::IsChestCollected(index) || !chest.IsHighlighting()) return;
  GameEventLog::TrackOpenChestDailyGoal();
  StateManager::I().EnableShield();
  // Taken and paid in one step, so that quitting while the lid rattles loses nothing.
  const int before = GameData::GetCoin();
  record::SetChestCollected(index, true);
  PayChest(CHEST_REWARDS[index]);
  chest.HideLight();
  chest.PlayAnimationOpenChest([this, index, before] { PresentReward(index, before); });
}

void DailyGoals::PresentReward(int index, int coinsBefore) {
  const int amount = CHEST_REWARDS[index];
  const auto onClaimed = [this, coinsBefore](int total, bool doubled) {
    const bool videoGoalDone =
        doubled && record::WillPlayAnimationCompletedDailyGoal(kVideoGoalSlot);
    // The video counted even if it did not complete its goal.
    if (doubled && !videoGoalDone) updateUI = true;
    StartRoutine(PlayEffectGetCoin(coinsBefore, total, videoGoalDone));
  };
  RewardAnimation::I().PlayAnimationGetReward({.value = amount,
                                               .willShowClaim = true,
                                               .isCoins = true,
                                               .location = "daily_goal",
                                               .middlePoint = view_->middlePoints[index],
                                               .callback = onClaimed,
                                               .payDouble = [amount] { PayChest(amount); }},
                                              *view_->chests[index], *view_->sheet.rectCenter);
}

Routine DailyGoals::PlayEffectGetCoin(int start, int valueToAdd, bool playAnimationCompletedGoal) {
  StateManager::I().EnableShield();
  const CoinFlight flight = view_->sheet.FlightOf(start, valueToAdd, CoinsInFlight(valueToAdd));
  view_->sheet.panelCoin->SetActiveOverrideSorting(true);
  co_await ItemEffectManager::I().CDoAnimItem(flight);
  view_->sheet.panelCoin->SetActiveOverrideSorting(false);
  StateManager::I().DisableShield();
  if (!playAnimationCompletedGoal) co_return;
  updateUI = true;
  timer_ = kTickSeconds;
}

}  // namespace tessory
