/*
 * Builds the shop's screen from the offers in ShopData and returns handles to what moves or
 * changes later. BuildShopView makes a dim layer, a panel with its own canvas, and a scroll list
 * with the video tile above two booster groups. AddGroup turns one booster's rows into tiles and
 * collects the buttons that PanelBuyBooster wires up in its Awake. The gold tiles add their lights
 * to the view on the way.
 */
#include "screens/shop/shop_view.h"

#include "art/shop.h"
#include "art/ui.h"
#include "engine/ui/scroll_view.h"
#include "foundation/constant.h"
#include "screens/shop/panel_buy_booster.h"
#include "screens/widgets/button_watch_rewarded_video.h"
#include "screens/widgets/panel_coin.h"
#include "screens/widgets/sunburst.h"
#include "session/boosters/booster_look.h"

namespace tessory {
namespace {

constexpr Vec2 kListSize{504, 716};
constexpr Vec2 kTileSize{120, 200};
// Four tiles of 120 on this pitch span 492, the width of the video tile, within a list of 504.
constexpr float kTilePitch = 124;
constexpr kit::Box kTileButton{{0, -60}, {108, 58}};
constexpr Vec2 kGoodsAt{0, 46};
constexpr float kFirstGroupY = -164;
// The second group stands at -448 and its tiles end at -692, inside the list's 716.
constexpr float kGroupPitch = 284;

Node& AddLight(Node& parent, Vec2 at, float diameter) {
  Image& light = AddSunburst(parent, at, diameter);
  light.SetColor(kit::kGold);
  return light.node();
}

// One, a pair, or a crateful.
void AddGoods(Node& tile, Sprite icon, int quantity) {
  constexpr int kCrateFrom = 5;
  Node& goods = kit::AddBox(tile, "Goods", {kGoodsAt});
  // Above one, two tilted icons go in first and a larger one lies over them. From five on, that
  // one rises by 14 and the crate goes in last, in front.
  if (quantity > 1) {
    kit::AddIcon(goods, icon, {-22, 6}, 56).node().SetLocalAngle(16);
    kit::AddIcon(goods, icon, {22, 6}, 56).node().SetLocalAngle(-16);
  }
  kit::AddIcon(goods, icon, {0, quantity >= kCrateFrom ? 14 : 0}, quantity > 1 ? 66 : 76);
  if (quantity >= kCrateFrom) kit::AddImage(goods, art::shop::crate, {{0, -16}});
  kit::AddText(tile, "x" + std::to_string(quantity), kit::Ink(28), {{0, -12}, {100, 36}});
}

PanelBuyBooster::Group AddGroup(Node& parent, size_t index, const ShopData& data, ShopView& view) {
  PanelBuyBooster::Group group{ShopData::kGroups[index], data.shopBoosterItems[index]};
  const bool isClock = group.type == BoosterType::FreezeTime;
  const Sprite icon = IconOf(group.type);
  Node& root = kit::AddBox(parent, "Group",
                           {.at = {0, kFirstGroupY - kGroupPitch * index}, .anchor = anchor::kTop});
  kit::AddText(root, isClock ? "CLOCK" : "SAW", kit::Ink(30, TextAlign::Left),
               {{-70, 6}, {340, 36}});
  kit::AddText(root, isClock ? "Fill-up the timer" : "Break the joints between blocks",
               kit::Ink(19, TextAlign::Left), {{-70, -23}, {340, 26}})
      .SetColor(kit::kSoftInk);
  group.txtStock = kit::AddCounter(root, icon, {{186, -6}, {112, 42}}).text;

  for (size_t row = 0; row < group.items.size(); ++row) {
    // This is row 2, the last one sold for coins.
    const bool isBestValue = row + 1 == ShopData::kCoinRows;
    Node& tile = kit::AddImage(root, isBestValue ? art::ui::card_gold : art::ui::card,
                               {{kTilePitch * (row - 1.5f), -144}, kTileSize})
                     .node();
    // Added before the goods, so that it shines behind them.
    if (isBestValue) view.lights.emplace_back(AddLight(tile, kGoodsAt, 116));
    AddGoods(tile, icon, group.items[row].boosterQuantity);
    // coinRows has only three places, so the video's row must not reach the code below.
    if (row == ShopData::kCoinRows) {
      group.videoRow = AddButtonWatchRewardedVideo(tile, "", kTileButton);
      continue;
    }
    group.coinRows[row] = kit::AddButton(
        tile, {std::to_string(group.items[row].boosterPrice), art::icons::coin, kit::Paint::Blue},
        kTileButton);
  }
  return group;
}

void AddVideoTile(Node& list, ShopView& view) {
  Node& tile = kit::AddImage(list, art::ui::card_gold, {{0, -66}, {492, 120}, anchor::kTop}).node();
  constexpr Vec2 kCoinsAt{-178, 2};
  view.lights.emplace_back(AddLight(tile, kCoinsAt, 124));
  view.videoTile = {
      .textCoinQuantity = kit::AddText(tile, "", kit::Ink(32), {{-34, 2}, {170, 48}}),
      .rectTransformCoin = kit::AddIcon(tile, art::icons::coins_pile, kCoinsAt, 92).node(),
      .btnWatchReward = AddButtonWatchRewardedVideo(tile, "FREE", {{146, 0}, {170, 74}})};
}

}  // namespace

// Zero or less leaves the text as it is.
void ShopPack::SetData(int coins) const {
  if (coins > 0) textCoinQuantity->SetText(std::to_string(coins) + " Coins");
}

ShopView BuildShopView(Node& screen, const ShopData& data) {
  ShopView view{.frame = BuildScreenFrame(screen, sorting::kShop)};
  view.imgOverlay = kit::AddDim(screen, 0);
  view.imgOverlay->node().SetSiblingIndex(0);
  // The panel starts at the height on which StateShop's closing slide ends.
  Node& panel = view.frame.panel->SetAnchoredY(Constant::HIDE_YPOSITION3);
  view.canvasPanel = panel.Add<Canvas>(sorting::kShop);

  const kit::Panel sheet = kit::AddPanel(panel, {"SHOP"}, {{0, -22}, {556, 836}});
  view.close = sheet.close;
  kit::AddImage(*sheet.root, art::shop::awning, {{0, -42}, {572, 100}, anchor::kTop})
      .node()
      .SetSiblingIndex(0);
  view.scrollRect = kit::AddBox(*sheet.root, "List", {{0, -32}, kListSize}).Add<ScrollView>();
  view.scrollRect->SetContentLength(kListSize.y);
  Node& list = view.scrollRect->Content();
  AddVideoTile(list, view);

  Node& boosters = list.AddChild("Boosters").Stretch();
  // A braced list is evaluated from left to right, so the groups' nodes and lights are made in the
  // order of kGroups.
  view.boosters = boosters.Add<PanelBuyBooster>(
      std::vector{AddGroup(boosters, 0, data, view), AddGroup(boosters, 1, data, view)});
  // The counter hangs from the screen, not the panel, so it does not slide along and is faded on
  // its own.
  view.counter = AddPanelCoin(screen);
  return view;
}

}  // namespace tessory
