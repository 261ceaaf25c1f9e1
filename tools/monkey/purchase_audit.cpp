/*
 * Matches payments with goods by counting. The spending hook queues an amount with its game time,
 * and the check after a frame compares fresh counts with those of the frame before. A count that
 * rose settles the oldest payment, whatever was bought. A fault stays set once found, so later
 * checks return it too.
 */
#include "monkey/purchase_audit.h"

#include <fmt/core.h>

#include "cosmetics/packages/page_view_block_mgr.h"
#include "cosmetics/packages/page_view_collection_mgr.h"
#include "cosmetics/packages/page_view_effects_mgr.h"
#include "cosmetics/packages/page_view_theme_mgr.h"
#include "engine/timing/time.h"
#include "foundation/game_hooks.h"
#include "foundation/record/game_data.h"
#include "foundation/record/save_load_item_data.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

// In game time.
constexpr double kLongestDelivery = 15;

template <class Tab>
int64_t UnlockedIn() {
  // Negated so that an unlock raises the count: 5 left gives -5, and 4 left gives -4.
  const Tab* tab = Tab::Find();
  return tab ? -tab->packagesData.GetRemainingItemToUnlock() : 0;
}

// The order must stay fixed, since Check compares by position. An empty list makes it compare
// nothing on this frame and the next.
std::vector<int64_t> CountGoods() {
  const GameManager* session = GameManager::Find();
  if (!session) return {};
  return {SaveLoadItemData::GetItemQuantity(ItemKey::refill_time),
          SaveLoadItemData::GetItemQuantity(ItemKey::remove_all_connection),
          session->usingBooster != BoosterType::None,
          session->ContinueCount,
          GameData::GetPlayCount(),
          Prefs().GetInt("STOP_NUMBERS_LIFETIME"),
          UnlockedIn<PageViewThemeMgr>() + UnlockedIn<PageViewBlockMgr>() +
              UnlockedIn<PageViewCollectionMgr>() + UnlockedIn<PageViewEffectsMgr>()};
}

}  // namespace

void PurchaseAudit::Attach() {
  Hooks().coinsSpent = [this, report = Hooks().coinsSpent](int amount) {
    if (amount > GameData::GetCoin())
      fault_ = fmt::format("{} coins were spent out of {}", amount, GameData::GetCoin());
    owed_.push_back({amount, Time::Scaled()});
    report(amount);
  };
}

std::string PurchaseAudit::Check() {
  const std::vector<int64_t> before = std::exchange(goods_, CountGoods());
  // Two counts that rise in one frame settle two payments. The test for debts keeps pop_front off
  // an empty queue.
  for (size_t i = 0; i < std::min(before.size(), goods_.size()) && IsAnythingOwed(); ++i) {
    if (goods_[i] > before[i]) owed_.pop_front();
  }
  if (IsAnythingOwed() && Time::Scaled() - owed_.front().time > kLongestDelivery) {
    fault_ = fmt::format("{} coins were spent for nothing", owed_.front().amount);
  }
  return fault_;
}

}  // namespace tessory
