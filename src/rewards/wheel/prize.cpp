/*
 * Chooses the picture, size and text for a wheel segment from its data. Init stores the data and
 * draws it either at once or during a bounce, and UpdatePrize can redraw the face from what is
 * stored.
 */
#include "rewards/wheel/prize.h"

#include "art/icons.h"
#include "art/wheel.h"
#include "engine/tween/tween.h"

namespace tessory {
namespace {

struct Look {
  Sprite sprite;
  float size;
};

// The picture depends on the exact amount. A quantity without a case of its own, such as 30, gets
// the single coin at size 68.
Look LookOfCoins(int quantity) {
  switch (quantity) {
    case 5:
    case 10: return {art::icons::coin, 58};
    case 25: return {art::icons::coins_small, 72};
    case 50: return {art::icons::coins_pile, 70};
    case 75: return {art::icons::coins_bag, 72};
    case 100: return {art::wheel::coins_pot, 74};
    default: return {art::icons::coin, 68};
  }
}

Look LookOf(const SpinwheelData& data) {
  switch (data.type) {
    case PrizeType::Currency: return LookOfCoins(data.quantity);
    case PrizeType::Item1: return {art::icons::clock, 68};
    case PrizeType::Item2: return {art::icons::raise, 68};
    case PrizeType::Item3: return {art::icons::saw, 70};
    default: return {art::wheel::empty_bag, 60};
  }
}

}  // namespace

void Prize::Init(const SpinwheelData& data, bool isAnim, float delay) {
  // Changed at once even when animated, so until the swing GetQuantity is already ahead of the
  // amount on show.
  data_ = data;
  ResetImageIcon();
  txtReward_->SetColor(data.textColor);
  if (!isAnim) return UpdatePrize();

  // Two legs of 0.15 s, out and back, in time with the text below. The text's step callback swaps
  // the face at the far end of the swing, when the amount is mirrored, and sets the same face
  // again at the end.
  Scale(imageIcon_, 1.3f, 0.15f).Delay(delay).Loops(2, Loop::Yoyo);
  // The amount flips over, which on a flat screen is a swing of its width.
  Scale(txtReward_, Vec2{-1.35f, 1.35f}, 0.15f)
      .Delay(delay)
      .Loops(2, Loop::Yoyo)
      .OnStepComplete([this] { UpdatePrize(); });
}

void Prize::UpdatePrize() {
  const Look look = LookOf(data_);
  imageIcon_->SetSprite(look.sprite);
  imageIcon_->node().SetSize({look.size, look.size});

  const bool isEmpty = data_.type == PrizeType::Empty;
  txtReward_->SetText(isEmpty ? "EMPTY" : std::to_string(data_.quantity));
  txtReward_->SetFontSize(isEmpty ? 24.5f : 34);
}

int Prize::GetItemType() const {
  if (data_.type == PrizeType::Currency) return 0;
  return data_.type == PrizeType::Empty ? 2 : 1;
}

}  // namespace tessory
