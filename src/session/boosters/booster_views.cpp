// The layouts of a booster's button, its overlay, its flight and the new-block panel.

#include "art/ui.h"
#include "engine/kit/kit.h"
#include "engine/ui/layout_row.h"
#include "foundation/ui/custom_base_button.h"
#include "screens/widgets/sunburst.h"
#include "session/boosters/booster_item.h"
#include "session/boosters/booster_look.h"
#include "session/boosters/booster_overlay.h"
#include "session/boosters/booster_screens.h"
#include "session/boosters/demo_blocks.h"
#include "session/boosters/effect_booster_open.h"
#include "session/boosters/panel_new_block_appear.h"
#include "session/boosters/state_tip.h"
#include "session/game_screen/game_view.h"

namespace tessory {
namespace {

constexpr Vec2 kOverlayIconAt{-196, 443.6f};
// Wide enough to hide the top bar behind it.
constexpr Vec2 kOverlayBannerSize{560, 136};
constexpr float kFlyingIconSize = 150;

// Its item declines a tap itself, so the button stays interactable even while it does not work.
class BoosterButton final : public CustomBaseButton {
 public:
  using CustomBaseButton::CustomBaseButton;
  std::string_view TapName() const override {
    return node().Get<BoosterItem>()->AcceptsTap() ? Button::TapName() : std::string_view();
  }
};

void AddEffectBoosterOpen(Node& scene) {
  Node& node = scene.AddChild("EffectBoosterOpen");
  EffectBoosterOpen::View view{.canvas = kit::AddCanvas(node, sorting::kBoosterFlight)};
  view.imgOverlay = kit::AddDim(node, 0);
  view.rtEndPoint = kit::AddBox(node, "EndPoint", {kOverlayIconAt});
  view.rtMain = kit::AddBox(node, "Main");
  view.imgLight = AddSunburst(*view.rtMain, {0, 0}, 400);
  view.imgIcon = kit::AddIcon(*view.rtMain, {}, {0, 0}, kFlyingIconSize);
  node.Add<EffectBoosterOpen>(view);
}

void AddPanelNewBlockAppear(Node& scene) {
  Node& node = scene.AddChild("PanelNewBlockAppear");
  Canvas& canvas = kit::AddCanvas(node, sorting::kBoosterOverlay);
  auto& group = node.Add<CanvasGroup>();
  kit::AddDim(node, 0.8f);

  // Over the lifted blocks, which a tall stack could push into the card.
  Node& card = *kit::AddPanel(node, {"NEW BLOCKS!", false}, {{0, 250}, {470, 290}}).root;
  card.Add<Canvas>(sorting::kTipPointer);
  Image& light = AddSunburst(card, {0, 26}, 210);
  light.SetColor(kit::kGold);
  light.node().SetSiblingIndex(0);
  AddJoinedPair(kit::AddBox(card, "Pair", {{0, 26}}).SetLocalScale(1.25f), Axis::Horizontal);
  kit::AddText(card, "Joined blocks move together", kit::Ink(27), {{0, -72}, {370, 44}});
  node.Add<PanelNewBlockAppear>(canvas, group);
}

}  // namespace

BoosterItem& BuildBoosterItem(Node& place, BoosterType type) {
  Node& node = place.AddChild("BoosterItem").Stretch();
  node.Add<TouchArea>();
  Node& visual = node.AddChild("Visual").Stretch();
  BoosterItem::View view{node.Add<BoosterButton>(visual), node.Add<CanvasGroup>(),
                         node.Add<Canvas>(sorting::kLiftedBoosterButton)};
  view.button->enableSound = false;
  view.group->alpha = 0;
  view.canvas->overrideSorting = false;

  Image& face = kit::AddImage(visual, art::ui::button_wood, {.size = place.Size()});
  face.sliceScale = kHudPerMenuUnit;
  view.imgIcon = kit::AddIcon(visual, IconOf(type), {0, 20}, 130);
  Image& pill = kit::AddImage(visual, art::ui::tag, {{0, -76}, {150, 70}});
  pill.sliceScale = 2.5f;
  view.txtPrice = kit::AddText(pill.node(), "", {.size = 48}, {{0, 2}, {116, 56}});
  view.imgCoin = kit::AddIcon(pill.node(), art::icons::coin, {36, 2}, 50);
  view.imgLock = kit::AddIcon(visual, art::icons::lock, {0, 10}, 110);
  view.imgLock->SetActive(false);
  return node.Add<BoosterItem>(type, view);
}

BoosterOverlay& BuildBoosterOverlay(Node& parent) {
  kit::AddDim(parent, 0.78f);
  Node& space = AddMenuSpace(parent);
  kit::AddImage(space, art::ui::panel_dark, {{0, kOverlayIconAt.y - 4}, kOverlayBannerSize});
  // No wider than the banner is high, so that the turning rays stay on it.
  BoosterOverlay::View view{.imgLight = AddSunburst(space, kOverlayIconAt, kOverlayBannerSize.y)};
  view.imgIcon = kit::AddIcon(space, {}, kOverlayIconAt, kFlyingIconSize * 0.64f);
  view.panelText = kit::AddBox(space, "Texts");
  // The texts' panel is placed by a point to the right of their middle.
  Node& lines = kit::AddBox(*view.panelText, "Lines", {{-40, 0}, {360, 84}});
  lines.Add<LayoutRow>(RowStyle{.axis = Axis::Vertical});
  view.txtTitle = kit::AddText(lines, "", kit::Heading(36), {.size = {300, 44}});
  view.txtDescription = kit::AddText(lines, "", kit::Wrapped(kit::Light(28)), {.size = {320, 70}});
  return parent.Add<BoosterOverlay>(view);
}

void AddBoosterScreens(Node& scene) {
  AddEffectBoosterOpen(scene);
  AddPanelNewBlockAppear(scene);
  AddStateTip(scene);
}

}  // namespace tessory
