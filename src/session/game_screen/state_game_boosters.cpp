// The booster buttons' states, and the start of a booster: payment, flight and hand-over.
#include "art/icons.h"
#include "board/board.h"
#include "board/board_sorting.h"
#include "board/connector_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "foundation/record/game_progress_snapshot.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/presentation/effect_use_coin.h"
#include "session/boosters/booster_item.h"
#include "session/boosters/booster_overlay.h"
#include "session/boosters/effect_booster_open.h"
#include "session/game_manager.h"
#include "session/game_screen/game_view.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr float kSawDelay = 0.5f;

ScreenPoint OnScreen(NodeRef node) { return MainCamera().ToScreen(node->Position()); }

}  // namespace

// Returns null when no button has this type, as for BoosterType::None, so callers test the result
// before using it.
BoosterItem* StateGame::FindBooster(BoosterType type) const {
  for (const Handle<BoosterItem>& booster : boosters) {
    if (booster->Type() == type) return booster.Get();
  }
  return nullptr;
}

// Settles the payment first, then marks the booster as in use, then sends its icon flying. The
// effect itself starts in StartBoosterEffect when the icon arrives.
void StateGame::OnBoosterClicked(BoosterType type) {
  AudioManager::PlayEffect("use_booster");
  BoosterItem* booster = FindBooster(type);
  if (!booster) return;

  const bool isPaid = GameData::Flags().useFreeBooster != type;
  if (isPaid && type == BoosterType::RemoveAllConnector) KeepPaidCut();
  // A free use stops at isPaid, so SubtractCoin isn't called and nothing is taken. The result
  // decides only whether a coin flies before the icon does.
  const bool paidWithCoins = isPaid && booster->SubtractCoin();
  const bool isClock = type == BoosterType::FreezeTime;
  // Has to be set before the flight starts, since StartBoosterEffect compares it with its own type
  // on arrival and does nothing if they differ.
  GameManager::I().usingBooster = type;
  if (isClock) PrepareRefill();
  DailyGoals::I().AddProgress(GoalType::USE_BOOSTER, 1);

  // The clock flies to the dial it refills, the other booster to the icon on its overlay.
  const ScreenPoint target = isClock ? OnScreen(view_->dial.imageClock)
                                     : OnScreen(view_->boosterOverlay.overlay->RtIcon());
  const Action arrived = [this, type] { StartBoosterEffect(type); };
  if (paidWithCoins) return PlayAnimationUseCoin(*booster, target, arrived);
  EffectBoosterOpen::I().PlayAnimation(type, target, arrived);
}

// Written before the stock or the coins are taken, so that no quit or kill brings back both.
void StateGame::KeepPaidCut() {
  ConnectorManager::I().PayForCut();
  PostEvent(EventID::OnSaveGame);
}

void StateGame::PlayAnimationUseCoin(BoosterItem& booster, ScreenPoint target, Action callback) {
  // Two flights in a row: the coin goes from the counter to the mark on the button, and its
  // arrival launches the booster's icon. The type is copied, so the launch doesn't depend on the
  // reference to the button.
  const auto launch = [type = booster.Type(), target, callback = std::move(callback)] {
    EffectBoosterOpen::I().PlayAnimation(type, target, callback);
  };
  Node& mark = booster.ImgCoin().node();
  EffectUseCoin::I().PlayAnimationUseCoin(transformCoin->Position(), mark.Position(), mark, launch);
}

// Runs at the click, before the icon flies, so the countdown can't run out during the flight. The
// glow is made ready full but transparent, and FinishRefill fades it in later. isUsingBooster
// stays false until then.
void StateGame::PrepareRefill() {
  Board::I().PauseProgressbar();
  Board::I().SetTimeBoosterFreeze();
  Image& glow = *view_->dial.imgFreezedProgressbar;
  glow.SetActive(true);
  glow.fillAmount = 1;
  glow.SetColor(Constant::TRANSPARENT_COLOR);
  GameManager::I().isUsingBooster = false;
  // Paid for: the game saved now comes back with a full countdown, as the refill gives, however
  // the app ends before the refill does.
  PostEvent(EventID::OnSaveGame);
}

void StateGame::StartBoosterEffect(BoosterType type) {
  // The game was left while the icon flew.
  if (GameManager::I().usingBooster != type) return;
  if (type == BoosterType::FreezeTime) return PlayAnimationGlowingProgressbar();

  const bool isSaw = type == BoosterType::RemoveAllConnector;
  // The saw cuts the connectors by itself, so the overlay doesn't let taps through to the blocks.
  // For another booster it does, once it has faded in.
  SetActiveBoosterOverlay(true, !isSaw);
  view_->boosterOverlay.overlay->SetUIBooster(type);
  if (isSaw) {
    ConnectorManager::I().ClearAllConnectors(kSawDelay);
    Board::I().SetAllBlockLayerForBigBlock(sorting::kLiftedBlock, false);
  } else {
    Board::I().SetAllBlockLayer(sorting::kLiftedBlock, false);
  }
  ConnectorManager::I().SetSortingOrder(sorting::kLiftedConnector, false);
  GameManager::I().isUsingBooster = true;
}

void StateGame::SetActiveBoosterOverlay(bool isActive, bool interactWithBlock) {
  const BoosterOverlayView& view = view_->boosterOverlay;
  // A fade-out still running would otherwise reach its end during the new fade-in and disable the
  // canvas that was just enabled.
  KillTweens(view.group);
  if (isActive) {
    view.canvas->SetEnabled(true);
    // The trigger is set only when the fade is complete, so for the first 0.3 seconds this call
    // doesn't yet open the blocks to taps.
    Fade(view.group, 1, 0.3f).OnComplete([&view, interactWithBlock] {
      view.eventTrigger->SetEnabled(interactWithBlock);
    });
    return;
  }
  // Taps are cut off at once, while the canvas stays enabled for the 0.2 seconds of the fade so
  // that the overlay can be seen leaving.
  view.eventTrigger->SetEnabled(false);
  Fade(view.group, 0, 0.2f).OnComplete([&view] {
    view.overlay->StopAnimLight();
    view.canvas->SetEnabled(false);
  });
}

Routine StateGame::FlyClockToDial() {
  const Vec2 from = view_->bottom.rectBoosters[kSawSlot]->Position();
  const Vec2 to = view_->dial.imageClock->node().Position();
  Image& clock = kit::AddIcon(panel(), art::icons::clock, {0, 0}, 160);
  clock.node().SetPosition(from);
  Scale(clock, 0.81f, 0.7f);
  // The middle point keeps the x of the start and lies halfway up, which bends the path. From (2,
  // -8) to (0, 6) it is (2, -1). The icon shrinks over the same 0.7 seconds.
  const Tween flight = MovePath(clock, {{from.x, (from.y + to.y) / 2}, to}, 0.7f);
  co_await flight;
  co_await Fade(clock, 0, 0.2f);
  clock.node().Destroy();
  // Joins the same glow and refill that a clicked clock ends in, but without payment and without
  // setting usingBooster.
  PlayAnimationGlowingProgressbar();
}

bool StateGame::IsUnlockedInRecord(BoosterType type) {
  // Each type but FreezeTime is looked up under the saw's key, None included, so pass the type of
  // a real button.
  return GameData::IsUnlockedBooster(type == BoosterType::FreezeTime
                                         ? GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME
                                         : GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS);
}

void StateGame::UnlockBooster(BoosterType type) {
  if (BoosterItem* booster = FindBooster(type)) booster->SetIsUnlocked(true);
}

void StateGame::UpdateUnlockStateBoosters() {
  // Unlike UnlockBooster, this follows the record both ways and can lock a button again.
  for (const auto& booster : boosters) booster->isUnlocked = IsUnlockedInRecord(booster->Type());
}

void StateGame::UpdateActiveStateBoosterItems() {
  for (const auto& booster : boosters) booster->UpdateActiveState();
}

void StateGame::SetActiveBoosterItems(bool isActive) {
  // True doesn't force the buttons on; each works out its own state. Only false is applied to both
  // alike.
  if (isActive) return UpdateActiveStateBoosterItems();
  for (const auto& booster : boosters) booster->SetActiveState(false);
}

void StateGame::SetActiveBoosterRemoveAllConnectors() {
  if (!GameManager::I().isUsingBooster) boosters[kSawSlot]->UpdateActiveState();
}

void StateGame::StopAnimBoosterFreezeTime() {
  // With None here, an icon still in flight has no effect when it lands, because
  // StartBoosterEffect finds a different type.
  GameManager::I().usingBooster = BoosterType::None;
  GameManager::I().isUsingBooster = false;
  UpdateActiveStateBoosterItems();
}

void StateGame::EndFreeUse(BoosterType type) {
  // A reference, so the assignment below changes the stored flag. It is cleared before the button
  // refreshes its count, and a free use of another booster is left alone.
  BoosterType& freeBooster = GameData::Flags().useFreeBooster;
  if (freeBooster != type) return;
  freeBooster = BoosterType::None;
  if (BoosterItem* booster = FindBooster(type)) booster->RefreshUseCount();
}

void StateGame::InitUIBoosters() {
  for (const auto& booster : boosters) booster->SetUseCount(0);
}

void StateGame::ResetBoosterUseCount() {
  for (const auto& booster : boosters) booster->ResetUseCount();
}

void StateGame::UpdateBoosterUI() {
  for (const auto& booster : boosters) booster->SetUseCount(booster->UseCount());
}

void StateGame::UpdateUseCount(const GameProgressSnapshot& game) {
  const std::vector<SavedBoosterUse>& saved = game.boosterUseCount;
  // Older versions had three boosters, in another order.
  if (saved.size() == 3) {
    // The first entry is the saw's and the second the clock's; the third is ignored. Saved counts
    // of 2, 1 and 4 give the saw 2 and the clock 1.
    boosters[kSawSlot]->SetUseCount(saved[0].useCount);
    boosters[kClockSlot]->SetUseCount(saved[1].useCount);
  }
  if (saved.size() != boosters.size()) return;
  for (const SavedBoosterUse& use : saved) {
    for (const auto& booster : boosters) {
      // Matched by name, so the order in the save doesn't matter. A button whose name isn't found
      // keeps its count.
      if (NameOf(booster->Type()) == use.boosterType) booster->SetUseCount(use.useCount);
    }
  }
}

}  // namespace tessory
