/*
 * Checks and takes the coins for an unlock. The two steps are separate: PayForItem does not look
 * at the balance, so CheckCoins must come first.
 */
#include "cosmetics/packages/payment.h"

#include "cosmetics/packages/packages.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/in_game_notification.h"

namespace tessory {
namespace {

std::optional<GoalType> GoalOf(PageType tab) {
  switch (tab) {
    case PageType::THEMES: return GoalType::UNLOCK_THEME;
    case PageType::BLOCKS: return GoalType::UNLOCK_BLOCK_THEME;
    case PageType::EFFECTS: return GoalType::UNLOCK_EFFECT;
    default: return std::nullopt;
  }
}

}  // namespace

bool CheckCoins(int price) {
  // An exact match is enough: 100 coins cover a price of 100.
  if (GameData::GetCoin() >= price) return true;
  AudioManager::PlayEffect("ui_decline");
  Packages::I().OutOfMoney();
  return false;
}

void PayForItem(PageType tab, int price) {
  // The collection tab has no goal, but its coins are still taken.
  if (const std::optional<GoalType> goal = GoalOf(tab)) {
    DailyGoals::I().AddProgress(*goal, 1);
    InGameNotification::ShowIfPendingAndLeadToGoals();
  }
  GameData::AddCoin(-price);
}

}  // namespace tessory
