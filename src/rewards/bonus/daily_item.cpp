/*
 * Dresses one day's cell of the daily bonus, and plays the tick that covers it. InitUI takes in
 * the day's data and ends in ResetUI, which restores the places, icon and plain text. The bounce
 * and the gradient then mark the day in play until the next reset.
 */
#include "rewards/bonus/daily_item.h"

#include <fmt/core.h>

#include "engine/kit/kit.h"
#include "engine/tween/tween.h"
#include "foundation/constant.h"
#include "foundation/ui/game_theme.h"

namespace tessory {

DailyItem::DailyItem(Image& icon, Text& reward, Text& day)
    : PrizeFace(icon, reward),
      txtDay_(day),
      iconHome_(icon.node().LocalPosition()),
      textHome_(reward.node().LocalPosition()) {}

void DailyItem::InitUI(const DailyItemData& data, int dayNumber) {
  quantity_ = data.quantity;
  // The last day reads "Day 7+", as it is paid again for each further claim in the streak.
  isLastDay_ = dayNumber == kBonusDays;
  imageIcon_->SetSprite(data.icon);
  txtDay_->SetText(fmt::format("Day {}{}", dayNumber, isLastDay_ ? "+" : ""));
  ResetUI();
}

void DailyItem::ResetUI() {
  // Goes first, so that no tween on the text is left to change it after the reset.
  StopAnimationBounceText();
  ResetPosition();
  ResetImageIcon();
  // Undoes the outline from MakeTextRewardGradient. The last day's text is outlined from the start
  // and keeps its style.
  if (!isLastDay_) txtReward_->SetStyle(kit::Ink(txtReward_->style().size));
  ResetColorTextReward();
  txtReward_->SetText(isLastDay_ ? Constant::ToGradient(RewardText()) : RewardText());
}

void DailyItem::PlayAnimationBounceText() {
  // Begins again from scale 1, so repeated calls neither stack loops nor bounce from a size
  // halfway.
  StopAnimationBounceText();
  Scale(txtReward_, 1.05f, 0.5f).Loops(kForever, Loop::Yoyo);
}

void DailyItem::StopAnimationBounceText() {
  KillTweens(txtReward_->node());
  txtReward_->node().SetLocalScale(1);
}

void DailyItem::MakeTextRewardGradient() {
  txtReward_->SetStyle(kit::Outlined(txtReward_->style().size));
  txtReward_->SetText(Constant::ToGradient(RewardText(), kScoreGradient));
}

void DailyItem::PlayAnimationGetReward(Action callback) {
  constexpr float kSeconds = 0.5f;
  MoveLocal(imageIcon_, {0, 0}, kSeconds);
  // Both moves take the same time, so the end of the text's move serves as the end of both.
  MoveLocal(txtReward_, {0, 0}, kSeconds).OnComplete(std::move(callback));
}

void DailyItem::ResetPosition() {
  imageIcon_->node().SetLocalPosition(iconHome_);
  txtReward_->node().SetLocalPosition(textHome_);
}

std::string DailyItem::RewardText() const { return fmt::format("{} Coins", quantity_); }

void TickSign::PlayAnimation() const {
  constexpr float kSeconds = 0.2f;
  SetActive(true);
  tick->node().SetLocalScale(1.4f);
  tick->SetAlpha(0.5f);
  overlay->SetAlpha(0);
  Fade(tick, 1, kSeconds);
  Scale(tick, 1, kSeconds).Ease(Ease::OutBack);
  // Ends at the alpha that AddTick gives the overlay, so a new tick comes to look like those of
  // earlier days.
  Fade(overlay, 0.8f, kSeconds);
}

}  // namespace tessory
