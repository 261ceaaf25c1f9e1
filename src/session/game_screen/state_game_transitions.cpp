// How the bars and the dial make way for other screens, and come back.
#include "services/ads/ads_manager.h"
#include "services/promotion/button_more_games.h"
#include "services/promotion/www_gif_image.h"
#include "session/game_screen/bar_motion.h"
#include "session/game_screen/game_view.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// When the pause button's turn comes.
constexpr float kPauseDelay = int{TopBarView::kPause} * bar::kStagger;
// Without the plus beside it, the coin text moves over by this much.
constexpr float kCoinTextShift = (29.57f + 0.8f) / kHudPerMenuUnit;
constexpr float kPromotionTime = 0.2f;

}  // namespace

void StateGame::AnimIn(float delay) {
  AnimTopBarIn(delay);
  AnimProgressbarIn(delay);
  AnimBoostersIn(delay);
}

void StateGame::AnimOut(float delay) {
  AnimTopBarOut(delay);
  AnimPlayControlsOut(delay);
}

// Unlike AnimOut, this leaves the pause button and the coins in place: the button closes the shop
// and the coins stay in view.
void StateGame::AnimShopIn(float delay) {
  AnimTopBarOutForShop(delay);
  AnimPlayControlsOut(delay);
}

void StateGame::AnimShopOut(float delay) {
  AnimTopBarInForShop(delay);
  AnimProgressbarIn(delay);
  AnimBoostersIn(delay);
}

void StateGame::AnimHomeToStartFrom(float delay) {
  AnimTopBarOut2(delay);
  AnimPlayControlsOut(delay);
}

void StateGame::AnimGameOverToStartFrom(float delay) {
  AnimTopBarOut3(delay);
  AnimPlayControlsOut(delay);
}

void StateGame::AnimPlayControlsOut(float delay) {
  AnimProgressbarOut(delay);
  AnimBoostersOut(delay);
}

void StateGame::AnimTopBarIn(float delay) {
  // The button can be pressed at once, before the pieces have finished popping in.
  view_->top.pauseGroup->interactable = true;
  for (size_t i = 0; i < TopBarView::kCount; ++i) {
    // The pieces follow one another: the records start at the given delay, the score one stagger
    // later, the pause button after two and the coins after three.
    bar::PopIn(*view_->top.rects[i], delay + i * bar::kStagger);
  }
}

// The count takes pieces from the front of rects. With kPause it shrinks the records and the score
// and leaves the pause button and coins; with kCount the whole bar goes. This depends on the order
// in which BuildTopBar fills the array.
void StateGame::ShrinkTopBar(size_t count, float delay) {
  for (size_t i = 0; i < count; ++i) bar::PopOut(*view_->top.rects[i], delay + i * bar::kStagger);
}

void StateGame::AnimTopBarOut(float delay) {
  view_->top.pauseGroup->interactable = false;
  ShrinkTopBar(TopBarView::kCount, delay);
}

void StateGame::AnimTopBarOutForShop(float delay) {
  const TopBarView& top = view_->top;
  // The button is locked until the coin text has moved over, then freed to close the shop.
  top.pauseGroup->interactable = false;
  ShrinkTopBar(TopBarView::kPause, delay);
  bar::PopOut(top.coins.plus->node(), delay + kPauseDelay);
  // The target is worked out from the stored resting place and not from the current position, so
  // repeated visits to the shop do not make the text drift.
  MoveLocalX(txtCoin, top.coinTextX + kCoinTextShift, bar::kSeconds)
      .Delay(delay + kPauseDelay)
      .Ease(Ease::InBack)
      .OnComplete([&top] { top.pauseGroup->interactable = true; });
}

// Undoes AnimTopBarOutForShop: the plus returns and the coin text goes back to coinTextX at the
// pause button's turn.
void StateGame::AnimTopBarInForShop(float delay) {
  AnimTopBarIn(delay);
  bar::PopIn(view_->top.coins.plus->node(), delay + kPauseDelay);
  MoveLocalX(txtCoin, view_->top.coinTextX, bar::kSeconds)
      .Delay(delay + kPauseDelay)
      .Ease(Ease::OutBack);
}

// The start-from screen is closed by the pause button, and paid from the coin counter.
void StateGame::AnimTopBarOut2(float delay) {
  ShrinkTopBar(TopBarView::kPause, delay);
  for (const auto rect : {TopBarView::kPause, TopBarView::kCoins}) {
    // A pop that is still running would go on changing the scale after it is set to 1.
    KillTweens(view_->top.rects[rect]);
    view_->top.rects[rect]->SetLocalScale(1);
  }
  view_->top.pauseGroup->interactable = true;
  UpdateUIButtonPause(true);
}

// After a lost game the pause button and the coins pop in together. AnimTopBarOut2 instead sets
// them to full size at once.
void StateGame::AnimTopBarOut3(float delay) {
  ShrinkTopBar(TopBarView::kPause, delay);
  for (const auto rect : {TopBarView::kPause, TopBarView::kCoins}) {
    bar::PopIn(*view_->top.rects[rect], delay + kPauseDelay);
  }
  view_->top.pauseGroup->interactable = true;
  // The cross fits what the button now does: with the start-from screen up, OnButtonPauseClicked
  // goes to LeaveOtherScreen.
  UpdateUIButtonPause(true);
}

void StateGame::SetActivePromo(bool isActive) {
  // Returning here also leaves the banner alone, so closing a promotion that may not be shown does
  // not bring the banner up.
  if (!ButtonMoreGames::Flags().canShowGifPromo) return;
  CanvasGroup& promotion = *view_->canvasGroupNewGameGif;
  ButtonShowNewGameGif& button = *view_->btnNewGameGif;
  // Clicks are switched at once, ahead of the 0.2 second scaling, so a shrinking promotion no
  // longer takes them.
  promotion.blocksRaycasts = isActive;
  button.SetButtonInteractable(isActive);
  if (isActive) {
    button.wwwGifImage->Play();
    // Starting from 0 lets the promotion grow from nothing whatever scale it was left at.
    Scale(promotion.node().SetLocalScale(0), 1, kPromotionTime).Ease(Ease::OutBack);
    AdsManager::I().HideBanner();
  } else {
    AdsManager::I().ShowBanner();
    button.wwwGifImage->Stop();
    Scale(promotion, 0, kPromotionTime).Ease(Ease::InBack);
  }
}

}  // namespace tessory
