// The bottom bar's places, its coming and going, and the push-row button.
#include "board/board.h"
#include "cosmetics/packages/button_package.h"
#include "foundation/effects/shiny_effect_loop.h"
#include "foundation/record/game_data.h"
#include "session/boosters/booster_item.h"
#include "session/game_manager.h"
#include "session/game_screen/bar_motion.h"
#include "session/game_screen/bottom_bar_layout.h"
#include "session/game_screen/countdown_buttons.h"
#include "session/game_screen/game_view.h"
#include "session/game_screen/state_game.h"

namespace tessory {

void StateGame::UpdateUIButtonBottom() {
  const bool hasPackageButton = GameData::DidShowButtonPackage();
  if (hasPackageButton) ButtonPackage::I().SetXAnchoredPosition(BottomBarLayout::kSecondPlaceX);
  // The countdown buttons close the gap: they stand in the third place beside the package button,
  // and in the second when there is none.
  CountdownButtons::SetXAnchoredPosition(hasPackageButton ? BottomBarLayout::kThirdPlaceX
                                                          : BottomBarLayout::kSecondPlaceX);
}

void StateGame::AnimBoostersIn(float delay) {
  const BottomBarView& view = view_->bottom;
  const BottomBarLayout layout(MainCamera().ScreenPixels());
  for (size_t slot = 0; slot < boosters.size(); ++slot) {
    const Tween entry =
        bar::PopIn(*view.rectBoosters[slot], delay + slot * bar::kStagger, layout.BoosterScale());
    // One refresh covers both booster buttons, so it hangs on the first entry alone. The second
    // starts kStagger later.
    if (slot > 0) continue;
    entry.OnComplete(
        [this] { SetActiveBoosterItems(GameManager::I().usingBooster == BoosterType::None); });
  }
  bar::PopIn(*view.rectButtonPushNewRow, delay, layout.PushRowScale()).OnComplete([&view] {
    view.pushRowGroup->interactable = true;
  });

  if (GameData::DidShowButtonPackage()) ButtonPackage::I().Show();
  CountdownButtons::PlayAnimationShow();
  ShinyEffectLoop::I().PlayLoopAnimation();
}

void StateGame::AnimBoostersOut(float delay) {
  const BottomBarView& view = view_->bottom;
  for (size_t slot = 0; slot < boosters.size(); ++slot) {
    // Input stops at once, even when the bar leaves only after a delay, so a late tap can't start
    // a booster on its way out.
    boosters[slot]->interactable = false;
    bar::PopOut(*view.rectBoosters[slot], delay + slot * bar::kStagger);
  }
  view.pushRowGroup->interactable = false;
  bar::PopOut(*view.rectButtonPushNewRow, delay);

  ButtonPackage::I().Hide();
  CountdownButtons::PlayAnimationHide();
  ShinyEffectLoop::I().StopLoopAnimation();
}

void StateGame::SetActiveButtonPushNewRow(bool isActive) {
  // Switches the button itself. pushRowGroup is a separate switch that belongs to the bar's coming
  // and going, so neither undoes the other.
  view_->bottom.btnPushNewRow->SetInteractable(isActive);
}

void StateGame::OnButtonPushNewRowClicked() {
  if (IsKeyOnItsWay() || Board::I().IsReachTop() || !CanUseBottomBar()) return;
  // Set only once the press is accepted; a refused tap leaves the flag as it was.
  GameData::Flags().pressedButtonPushRow = true;
  Board::I().PushNewRow(true);
}

}  // namespace tessory
