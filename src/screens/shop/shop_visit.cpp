/*
 * Sends the player to the shop and pays the coins of a watched video; the payment is recorded at
 * once and the flying coins only show it.
 */
#include "screens/shop/shop_visit.h"

#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/effects/item_effect_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/in_game_notification.h"
#include "screens/shop/state_shop.h"
#include "screens/state_manager.h"
#include "screens/widgets/panel_coin.h"
#include "session/game_manager.h"

namespace tessory {

void OpenShop(std::string location) {
  PostEvent(EventID::OnStateChanged, State::Shop);
  // Set before the switch, because StateShop::OnEnter reads it.
  StateShop::I().location = std::move(location);
  StateManager::I().LoadNextState("Shop");
}

// The counter is used again when the coins land, so it must outlive their flight.
void PayVideoCoins(Vec2 from, PanelCoin& counter) {
  // Read before the credit, since the counter runs from here to the new sum: 120 coins and a
  // reward of 30 count from 120 to 150.
  const int before = GameData::GetCoin();
  GameData::AddCoin(Constant::Live().REWARD_COIN);
  GameManager::I().UpdateCoinValue(GameData::GetCoin(), true);
  ItemEffectManager::I().DoAnimItem({.transformTarget = counter.RtCoin(),
                                     .startPosition = from,
                                     .numCoin = 7,
                                     .textToIncrease = counter.TxtCoin(),
                                     .start = before,
                                     .target = GameData::GetCoin(),
                                     .coinScale = 1.1f,
                                     .callback = [&counter] {
                                       // Coins may have been spent while these flew.
                                       counter.UpdateText();
                                       InGameNotification::ShowIfPendingAndLeadToGoals();
                                     }});
}

}  // namespace tessory
