#include "session/boosters/panel_new_block_appear.h"

#include "board/board.h"
#include "board/board_sorting.h"
#include "board/connector_manager.h"
#include "engine/gfx/canvas.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/event_dispatcher.h"
#include "screens/state_manager.h"
#include "session/boosters/state_tip.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void LiftJoinedBlocks() {
  Board::I().SetAllBlockLayerForBigBlock(sorting::kLiftedBlock, false);
  ConnectorManager::I().SetSortingOrder(sorting::kLiftedConnector, true);
}

void LowerAllBlocks() {
  Board::I().SetAllBlockLayer(sorting::kBlock, true);
  ConnectorManager::I().SetSortingOrder(sorting::kConnector, true);
}

PanelNewBlockAppear::PanelNewBlockAppear(Canvas& canvas, CanvasGroup& group)
    : canvas_(canvas), group_(group) {}

void PanelNewBlockAppear::Awake() {
  canvas_->SetEnabled(false);
  group_->alpha = 0;
}

void PanelNewBlockAppear::ShowPanel() {
  // Saved as it opens, since its shield stays up until the saw's tip that follows has come in and
  // refuses any later save; written at the frame's end, once the push has filled the dial.
  GameManager::I().SaveGameAsScreenOpens();
  AudioManager::PlayEffect("Decide");
  PostEvent(EventID::OnStateChanged, State::NewBlockAppear);
  group_->alpha = 0;
  canvas_->SetEnabled(true);
  Fade(group_, 1, kFadeSeconds).Delay(0.2f).OnStart(LiftJoinedBlocks);
  HidePanel(CLOSE_AFTER);
}

bool PanelNewBlockAppear::IsShowing() const { return canvas_->IsEnabled(); }

void PanelNewBlockAppear::HidePanel(float delay) {
  StateManager::I().EnableShield();
  Fade(group_, 0, kFadeSeconds).Delay(delay).OnComplete([this] {
    LowerAllBlocks();
    canvas_->SetEnabled(false);
    StartRoutine(OpenSawTip());
  });
}

Routine PanelNewBlockAppear::OpenSawTip() {
  co_await Seconds(0.3f);
  // The new row's merges may have opened a compliment meanwhile, which the tip must not cut into.
  StateManager& screens = StateManager::I();
  co_await Until([&] {
    return screens.CurrentStateName() == "Game" && !screens.IsBusy() &&
           !StateGame::IsPlayHeldBack();
  });
  PostEvent(EventID::OnStateChanged, State::Playing);
  StateTip::I().boosterType = BoosterType::RemoveAllConnector;
  screens.LoadNextState("Tip");
}

}  // namespace tessory
