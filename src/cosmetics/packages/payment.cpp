#include "cosmetics/packages/payment.h"

#include "cosmetics/packages/packages.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/game_data.h"

namespace tessory {

bool CheckCoins(int price) {
  if (GameData::GetCoin() >= price) return true;
  AudioManager::PlayEffect("ui_decline");
  Packages::I().OutOfMoney();
  return false;
}

void PayForItem(PageType, int price) {
  AnnounceCompletedGoal();
  GameData::AddCoin(-price);
}

void AnnounceCompletedGoal() {}

}  // namespace tessory
