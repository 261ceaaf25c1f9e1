/*
 * Sells boosters for coins and gives them for videos, keeping the rows in step with the player's
 * coins and stock. A tap wired in Awake changes the saved counts first; the stock text and the
 * greyed rows follow when the coin animation calls back, while a video's stock text follows at
 * once. StateShop calls SetActive on entering and again after its closing slide.
 */
#include "screens/shop/panel_buy_booster.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/presentation/effect_use_coin.h"
#include "screens/shop/state_shop.h"
#include "screens/widgets/button_watch_rewarded_video.h"
#include "session/boosters/booster_item.h"
#include "session/game_manager.h"

namespace tessory {

void PanelBuyBooster::Awake() {
  // The handlers keep references into groups_, which stay good because the vector is const and
  // never reallocates.
  for (const Group& group : groups_) {
    for (size_t row = 0; row < group.coinRows.size(); ++row) {
      group.coinRows[row]->OnClick("PanelBuyBooster.OnBuyBooster",
                                   [this, &group, row] { OnBuyBooster(group, row); });
    }
    group.videoRow->button()->OnClick("PanelBuyBooster.OnButtonWatchVideoClicked",
                                      [&group] { OnButtonWatchVideoClicked(group); });
  }
}

void PanelBuyBooster::SetActive(bool isActive) {
  node().SetActive(isActive);
  UpdateButtonBuyStatus();
  for (const Group& group : groups_) {
    UpdateBoosterQuantity(group);
    group.videoRow->SetUpPolling(isActive);
  }
}

void PanelBuyBooster::UpdateBoosterQuantity(const Group& group) {
  group.txtStock->SetNumber(SaveLoadItemData::GetItemQuantity(StockOf(group.type)));
}

void PanelBuyBooster::UpdateButtonBuyStatus() {
  const int coins = GameData::GetCoin();
  for (const Group& group : groups_) {
    for (size_t row = 0; row < group.coinRows.size(); ++row) {
      group.coinRows[row]->SetInteractable(coins >= group.items[row].boosterPrice);
    }
  }
}

// With 150 coins and a price of 100, a quick second tap finds 50 and is declined, though its row
// still looks enabled.
void PanelBuyBooster::OnBuyBooster(const Group& group, size_t row) {
  const ShopBoosterItem& item = group.items[row];
  // The rows are only greyed once the last purchase's coins have landed.
  if (GameData::GetCoin() < item.boosterPrice) return AudioManager::PlayEffect("ui_decline");

  StateShop& shop = StateShop::I();
  shop.didBuySomthing = true;
  // Coins and stock are settled before the animation starts, so its callback only has to redraw.
  GameData::AddCoin(-item.boosterPrice);
  SaveLoadItemData::AddItemQuantity(StockOf(group.type), item.boosterQuantity);
  shop.TxtCoin().SetNumber(GameData::GetCoin());
  GameManager::I().UpdateCoinValue(GameData::GetCoin(), true);

  Node& coin = group.coinRows[row].icon->node();
  EffectUseCoin::I().PlayAnimationUseCoin(shop.RectCoin().Position(), coin.Position(), coin,
                                          [this, &group] {
                                            UpdateBoosterQuantity(group);
                                            UpdateButtonBuyStatus();
                                          });
}

// The last item is the video's row. Its price is not looked at, and its boosters are added only
// when the video calls back.
void PanelBuyBooster::OnButtonWatchVideoClicked(const Group& group) {
  StateShop::I().WatchVideo(group.type == BoosterType::FreezeTime ? "_bt" : "_bs", [&group] {
    SaveLoadItemData::AddItemQuantity(StockOf(group.type), group.items.back().boosterQuantity);
    UpdateBoosterQuantity(group);
    InGameNotification::ShowIfPendingAndLeadToGoals();
  });
}

}  // namespace tessory
