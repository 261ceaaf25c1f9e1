/*
 * Builds the reward screen's nodes once and hands back handles to them. The canvas is disabled,
 * the light rays are fully clear and the flying icon has no sprite, so the caller must fill these
 * in for each presentation. The amount is a child of the icon, and AddAmount therefore runs only
 * after the icon has been made.
 */
#include "rewards/presentation/reward_animation_view.h"

#include "art/fx.h"
#include "art/icons.h"
#include "art/ui.h"
#include "engine/kit/sparkles.h"
#include "engine/ui/layout_row.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/button_watch_rewarded_video.h"

namespace tessory {
namespace {

constexpr float kAmountHeight = 46;
constexpr float kAmountCoinSize = 34;
// The plate takes its width from its children, which is why the group and the text are given a
// width of 0.
constexpr RowStyle kAmountRow{.spacing = 4, .padding = 12, .fitToChildren = true};

// On a plate of its own, so that it reads over whatever screen is behind, and with a coin beside it
// when it counts coins.
void AddAmount(RewardAnimationView& view) {
  view.amount = kit::AddGroup(view.imgClonedIcon->node(), "Amount",
                              {.size = {0, kAmountHeight}, .anchor = anchor::kBottom});
  // Keeps the amount from catching touches meant for whatever lies beneath it.
  view.amount->blocksRaycasts = false;
  // The pivot at the plate's top meets the anchor at the icon's bottom, so the plate hangs below
  // the picture instead of straddling its edge.
  Node& plate = view.amount->node().SetPivot(anchor::kTop);
  plate.Add<Image>(art::ui::pill);
  plate.Add<LayoutRow>(kAmountRow);
  view.amountCoin =
      kit::AddImage(plate, art::icons::coin, {.size = {kAmountCoinSize, kAmountCoinSize}}).node();
  view.txtRewardEffect = kit::AddText(plate, "", kit::Heading(36), {.size = {0, kAmountHeight}});
}

}  // namespace

RewardAnimationView BuildRewardAnimationView(Node& node) {
  RewardAnimationView view{.canvas = kit::AddCanvas(node, sorting::kRewardScreen)};
  view.canvas->SetEnabled(false);
  view.imageOverlay = kit::AddDim(node, 0);
  view.shade = kit::AddImage(node, art::fx::shade, {{0, -40}, {760, 1100}});
  view.imgLight = kit::AddIcon(node, art::fx::rays, {0, 0}, 280);
  view.imgLight->SetColor(Color::Hex(0xFFE2A0, 0));
  view.particleTwinkleStart = kit::AddParticles(node, kit::Twinkle(360));

  view.imgClonedIcon = kit::AddIcon(node, {}, {0, 0}, 64);
  AddAmount(view);
  view.rectBonus = kit::AddIcon(node, art::icons::star, {0, 0}, 56).node();
  view.rectBonus->SetActive(false);
  view.particleBonus = kit::AddParticles(node, kit::StarBurst());

  view.canvasGroupButton = kit::AddGroup(node, "Buttons");
  Node& buttons = view.canvasGroupButton->node();
  view.btnVideo = AddButtonWatchRewardedVideo(buttons, "Claim x2", {{0, -236}, {320, 92}});
  view.btnClaim =
      kit::AddButton(buttons, {.text = "Claim", .paint = kit::Paint::Gold}, {{0, -338}, {230, 76}});
  return view;
}

}  // namespace tessory
