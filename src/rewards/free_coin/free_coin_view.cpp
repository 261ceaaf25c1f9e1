/*
 * Builds the free-coin popup in its closed state: canvas off, dimming clear, panel at kHiddenY and
 * light inactive. FreeCoin then switches these on, moves them and puts them back through the
 * returned handles.
 */
#include "rewards/free_coin/free_coin_view.h"

#include "art/icons.h"
#include "art/ui.h"
#include "engine/kit/sparkles.h"
#include "foundation/sorting_layers.h"
#include "rewards/presentation/panel_lights.h"
#include "screens/widgets/button_watch_rewarded_video.h"
#include "screens/widgets/panel_coin.h"

namespace tessory {
namespace {

constexpr Vec2 kTreasureAt{0, 30};

void AddShowcase(Node& panel, FreeCoinView& view) {
  Node& well = kit::AddImage(panel, art::ui::pill, {{0, 76}, {380, 330}}).node();
  // Clips the rays and the glow, which are larger than this window, to its edges.
  view.light = kit::AddBox(well, "Light", {.size = {368, 318}}).SetClipsChildren(true);
  kit::AddRays(*view.light, kTreasureAt, 440, 0.7f);
  // The breathing tween goes by the name kLight, under which FreeCoin plays and pauses it.
  AddBreathing(kit::AddGlow(*view.light, kTreasureAt, 300, 0.8f), FreeCoinView::kLight);
  ParticleSettings glitter = kit::Twinkle(280);
  // Flat enough that no sparkle is cut by the window's top.
  glitter.shapeSize.y = 200;
  kit::AddBox(*view.light, "Glitter", {kTreasureAt}).Add<ParticleSystem>(std::move(glitter));
  view.light->SetActive(false);
  // Stands in the well and not under the light, so the pile stays when the light is turned off.
  // The flying coins start from here.
  view.startPoint = kit::AddIcon(well, art::icons::coins_pile, kTreasureAt, 190).node();
  view.txtCoinWillGet = kit::AddText(well, "", kit::Heading(54), {{0, -112}, {330, 70}});
}

}  // namespace

FreeCoinView BuildFreeCoinView(Node& node) {
  // The shop may still be sliding out under it.
  FreeCoinView view{.canvas = kit::AddCanvas(node, sorting::kShop + 50)};
  // FreeCoin::IsShowing reads this flag, so the popup must begin disabled.
  view.canvas->SetEnabled(false);
  view.imgOverlay = kit::AddDim(node, 0);
  const kit::Panel panel =
      kit::AddPanel(node, {.title = "FREE COINS"}, {{0, FreeCoinView::kHiddenY}, {468, 610}});
  view.rectMainPanel = panel.root;
  view.btnClose = panel.close;
  AddShowcase(*panel.root, view);
  kit::AddText(*panel.root, "Watch a short video to collect", kit::Ink(24), {{0, -124}, {390, 36}});
  view.btnVideo = AddButtonWatchRewardedVideo(*panel.root, "WATCH", {{0, -206}, {290, 92}});
  // Hangs on the popup's node and not on the panel, so the counter fades in place while the panel
  // slides.
  view.panelCoin = AddPanelCoin(node);
  return view;
}

}  // namespace tessory
