/*
 * Animates coin amounts: a spent amount that drops, fades and returns its node to the pool, and a
 * gained amount that is shown, raised by a bonus and hidden again through its group's alpha.
 */
#include "rewards/presentation/coin_labels.h"

#include <fmt/core.h>

#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/ui/screen_scale.h"

namespace tessory {

void AnimationTextUseCoin::Play(int value, float fontSize, Vec2 position, float delay, float drop) {
  Text& text = *node().Get<Text>();
  text.SetText(fmt::format("-{}", value));
  text.SetFontSize(fontSize);
  // With a delay the text stays unseen until the move starts, which is when OnStart shows it.
  text.SetAlpha(delay > 0 ? 0 : 1);
  node().SetPosition(position);
  // Ends at delay + 0.6 s, together with the move that despawns the node.
  Fade(text, 0, 0.2f).Delay(delay + 0.4f);
  MoveLocalY(*this, -drop * ScreenScale::RatioScale(), 0.6f)
      .Relative()
      .Delay(delay)
      .OnStart([&text] { text.SetAlpha(1); })
      .OnComplete([this] { GPoolManager::I().Despawn(&node()); });
}

void GroupCoin::SetValue(int value) {
  value_ = value;
  view_.txtCoin->SetText(fmt::format("+{}", value));
}

// Fades only: a node that InstantHide switched off has to be made active again first.
void GroupCoin::PlayAnimShow(float delay) { Fade(view_.group, 1, 0.3f).Delay(delay); }

void GroupCoin::PlayAnimHide(float delay) {
  Fade(view_.group, 0, 0.2f).Delay(delay).OnComplete([this] { InstantHide(); });
}

void GroupCoin::InstantHide() {
  view_.group->alpha = 0;
  HideBonus();
  SetActive(false);
}

void GroupCoin::PlayAnimShowBonus(int value, float delay) {
  view_.imgCoinBonus->SetActive(true);
  view_.group->alpha = 1;
  // The old number stays until the bonus coin is fully visible.
  Fade(view_.imgCoinBonus, 1, 0.1f).Delay(delay).OnComplete([this, value] { SetValue(value); });
  Scale(*this, 1.1f, 0.15f).Loops(2, Loop::Yoyo).Delay(delay);
}

void GroupCoin::HideBonus() {
  view_.imgCoinBonus->SetAlpha(0);
  view_.imgCoinBonus->SetActive(false);
}

}  // namespace tessory
