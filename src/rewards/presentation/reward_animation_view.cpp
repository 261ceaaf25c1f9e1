#include "rewards/presentation/reward_animation_view.h"

#include "art/fx.h"
#include "art/icons.h"
#include "engine/kit/sparkles.h"
#include "foundation/sorting_layers.h"
#include "screens/widgets/button_watch_rewarded_video.h"

namespace tessory {

RewardAnimationView BuildRewardAnimationView(Node& node) {
  RewardAnimationView view{.canvas = kit::AddCanvas(node, sorting::kRewardScreen)};
  view.canvas->SetEnabled(false);
  view.imageOverlay = kit::AddDim(node, 0);
  view.shade = kit::AddImage(node, art::fx::shade, {{0, -40}, {760, 1100}});
  view.imgLight = kit::AddIcon(node, art::fx::rays, {0, 0}, 280);
  view.imgLight->SetColor(Color::Hex(0xFFE2A0, 0));
  view.particleTwinkleStart = kit::AddParticles(node, kit::Twinkle(360));

  view.imgClonedIcon = kit::AddIcon(node, {}, {0, 0}, 64);
  Node& amount = kit::AddBox(view.imgClonedIcon->node(), "Amount", {.anchor = anchor::kBottom});
  view.txtRewardEffect =
      amount.SetSize({160, 48}).SetPivot(anchor::kTop).Add<Text>("", kit::Heading(36));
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
