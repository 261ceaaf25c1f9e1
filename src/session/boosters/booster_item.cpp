/*
 * Turns a booster's stock, lock and price into a button's look, and a tap into events. The stock
 * is read afresh from the item record each time, so the label has to be refreshed after a change,
 * as SubtractCoin does. OnBoosterClicked takes no payment: it posts the booster's type and the new
 * state, and SubtractCoin is a separate call that pays for the use.
 */
#include "session/boosters/booster_item.h"

#include <algorithm>

#include "board/connector_manager.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "foundation/ui/custom_base_button.h"
#include "services/analytics/game_event_log.h"
#include "session/boosters/state_tip.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// Makes room for the coin mark.
constexpr float kLabelShift = -26.27f;

}  // namespace

ItemPrefsEntry StockOf(BoosterType type) {
  switch (type) {
    case BoosterType::FreezeTime: return ItemKey::refill_time;
    case BoosterType::RemoveAllConnector: return ItemKey::remove_all_connection;
    default: return ItemKey::increase_value;
  }
}

void BoosterItem::Awake() {
  view_.button->OnClick("BoosterItem.OnBoosterClicked", [this] { OnBoosterClicked(); });
  RefreshUseCount();
}

int BoosterItem::Stock() const { return SaveLoadItemData::GetItemQuantity(StockOf(boosterType_)); }

// A saw without stock stays enabled, as the way to the shop.
bool BoosterItem::HasNothingToCut() const {
  return boosterType_ == BoosterType::RemoveAllConnector && Stock() > 0 &&
         !ConnectorManager::I().AnyConnector();
}

void BoosterItem::SetIsUnlocked(bool unlocked) {
  view_.imgLock->SetActive(!unlocked);
  // Set before SetActiveState, which reads it to choose the alpha and to decide whether to write a
  // label.
  isUnlocked = unlocked;
  SetActiveState(unlocked);
}

void BoosterItem::SetActiveState(bool isActive) {
  interactable = isActive;
  view_.imgIcon->grey = view_.imgCoin->grey = isActive ? 0 : 1;
  view_.imgIcon->SetColor(Constant::WHITE_COLOR);
  view_.group->alpha = isUnlocked ? 1 : 0;
  if (!isUnlocked) return;
  // A free booster keeps its free label here; RefreshUseCount called on its own would replace it
  // with the count.
  GameData::Flags().useFreeBooster == boosterType_ ? SetUIFreeBooster() : RefreshUseCount();
}

void BoosterItem::UpdateActiveState() { SetActiveState(!HasNothingToCut()); }

// This button is the only way out of its tip, so there it always answers.
bool BoosterItem::AcceptsTap() const {
  return isUnlocked && (interactable || GameManager::I().state() == State::Tip);
}

void BoosterItem::RefreshUseCount() {
  const int stock = std::max(0, Stock());
  ShowLabel(std::to_string(stock), stock == 0);
}

void BoosterItem::SetUIFreeBooster() { ShowLabel("Free", false); }

void BoosterItem::ShowLabel(std::string_view text, bool withCoin) {
  view_.txtPrice->SetText(text);
  view_.txtPrice->node().SetAnchoredX(withCoin ? kLabelShift : 0);
  view_.imgCoin->SetActive(withCoin);
}

int BoosterItem::GetCurrentPrice() const {
  const auto index = static_cast<size_t>(boosterType_);
  // The limit caps the price: a price of 120 with a limit of 100 would give 100. The type serves
  // as the index, so both tables must follow the enum's order.
  return std::min(Constant::BOOSTER_PRICES[index], Constant::BOOSTER_UPPER_LIMITS[index]);
}

bool BoosterItem::SubtractCoin() {
  GameManager& session = GameManager::I();
  GameEventLog::TrackUseBooster(boosterType_, session.currentMode);
  // Decided before anything is paid, since taking the last item brings the stock to 0, which would
  // then read as a payment in coins.
  const bool paysCoins = Stock() <= 0;
  if (paysCoins) {
    GameData::AddCoin(-GetCurrentPrice());
    session.UpdateCoinValue(GameData::GetCoin(), true);
  } else {
    SaveLoadItemData::AddItemQuantity(StockOf(boosterType_), -1);
  }
  RefreshUseCount();
  return paysCoins;
}

void BoosterItem::OnBoosterClicked() {
  if (!AcceptsTap()) return AudioManager::PlayEffect("ui_decline");
  const State state = GameManager::I().state();
  if (state != State::Playing && state != State::Tip) return;
  // The tip closes even when a check below ends the tap. `state` keeps its value from before, so
  // the later checks still know that the tap came from the tip.
  if (state == State::Tip) StateTip::I().CloseSoon();
  if (StateGame::IsBoardOccupied() || StateGame::IsBlockInHand() || HasNothingToCut()) return;

  // From the tip an empty stock still goes on to the use; in play it leads to the shop.
  if (state != State::Tip && Stock() <= 0) {
    AudioManager::PlayEffect("button");
    return PostEvent(EventID::OnShowShop);
  }
  PostEvent(EventID::OnBoosterClicked, boosterType_);
  PostEvent(EventID::OnStateChanged, State::UseBooster);
}

void BoosterItem::SetInitScale(float scale) { view_.button->initScaleSize = scale; }

void BoosterItem::SetEnableOverrideSorting(bool isLifted) {
  view_.canvas->overrideSorting = isLifted;
}

}  // namespace tessory
