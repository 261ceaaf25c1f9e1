/*
 * Builds the widgets of the four kinds of cell and returns handles to them, leaving texts and
 * pictures that depend on the item for the cell's component to fill in. Children added later lie
 * over earlier ones, so the order of the calls decides what covers what and which widget gets a
 * tap. Handles that a kind does not set stay empty.
 */
#include "cosmetics/packages/cells/cell_view.h"

#include "art/icons.h"
#include "art/packages.h"
#include "art/ui.h"
#include "engine/kit/kit.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/tap_sounds.h"

namespace tessory {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCardSize{150, 154};
// Rows lie 38 apart from edge to edge, which leaves room for a price that hangs 18 below its card.
constexpr Vec2 kCardPitch{164, 192};
// The picture of a card sits above its lip.
constexpr Vec2 kPictureCenter{0, 2};
constexpr float kPictureSize = 136;
constexpr Vec2 kNoneLabelDrop{0, -42};
constexpr Vec2 kPriceSize{128, 50};
constexpr Color kOwnedColor = Color::Hex(0x4F9A1C);

// Centres the grid on the page, filling it from the top left. With 3 rows, place 0 gives (-1, 1)
// and place 4 gives (0, 0), each times the pitch; with 2 rows the heights are half a pitch above
// and below the middle.
Vec2 GridPlace(int place, int rows, Vec2 pitch) {
  const int row = place / kColumns;
  return Vec2(place % kColumns - 1, (rows - 1) / 2.f - row) * pitch;
}

// The whole card buys the item; the price only says so.
void AddPurchase(CellView& cell, Vec2 priceAt, Vec2 priceSize) {
  const kit::PushButton button =
      kit::AddBareButton(*cell.mRootObj, {.size = cell.mRootObj->Size()});
  Image& face = kit::AddImage(*button.content, art::ui::button_green, {priceAt, priceSize});
  face.sliceScale = 0.65f;
  // On the small cards the price reaches below the card's edge, so it has to catch hits there
  // itself.
  face.raycastTarget = true;
  cell.mButton = button;
  cell.mPrice = kit::AddText(
      face.node(), "", {.size = priceSize.y * 0.5f, .color = kit::LabelColorOf(kit::Paint::Green)},
      {{0, 3}, {priceSize.x - 20, 0}});
}

CellView AddCard(Node& page, int place) {
  const Vec2 at = GridPlace(place, 3, kCardPitch) + Vec2(0, 8);
  return {.mRootObj = kit::AddImage(page, art::ui::card, {at, kCardSize}).node()};
}

// Reached only on a card that is not for sale yet, since the purchase button covers the lock.
void DeclineTaps(Image& lock) {
  lock.raycastTarget = true;
  CustomClick& click = lock.node().Add<CustomClick>();
  click.PointerUp.Connect(click, [&click] { click.PlaySoundDisable(); });
}

// The lock panel has the place and size of the item's picture and so covers it exactly, which
// means the picture must be added before this call. The toggle goes on last, over everything else,
// and is active only for owned items.
void AddLockAndControls(CellView& cell) {
  cell.mPanelLock = kit::AddIcon(*cell.mRootObj, {}, kPictureCenter, kPictureSize);
  cell.mLockIcon = kit::AddIcon(cell.mPanelLock->node(), art::icons::lock, {0, 4}, 52);
  DeclineTaps(*cell.mPanelLock);
  AddPurchase(cell, {0, -70}, kPriceSize);
  cell.mToggle = AddChoiceToggle(*cell.mRootObj);
}

}  // namespace

Toggle& AddChoiceToggle(Node& card) {
  Node& node = kit::AddTouchArea(card).node();
  Node& chosen = kit::AddImage(node, art::packages::chosen).node().Stretch({-7, -7});
  // The tick is a child of the rim, so the one graphic handed to the toggle brings both.
  kit::AddImage(chosen, art::icons::tick, {{-23, -23}, {44, 44}, anchor::kTopRight});
  Toggle& toggle = node.Add<Toggle>();
  toggle.SetGraphics(chosen);
  return toggle;
}

CellView BuildThemeCell(Node& page, int place) {
  CellView cell = AddCard(page, place);
  cell.mIcon = kit::AddIcon(*cell.mRootObj, {}, kPictureCenter, kPictureSize);
  AddLockAndControls(cell);
  return cell;
}

CellView BuildEffectCell(Node& page, int place) {
  CellView cell = AddCard(page, place);
  // The stage goes in first, as the ground behind the smaller picture of the effect.
  kit::AddIcon(*cell.mRootObj, art::packages::stage, kPictureCenter, kPictureSize);
  cell.mIcon = kit::AddIcon(*cell.mRootObj, {}, kPictureCenter, kPictureSize * 0.875f);
  // Under the struck-out sparkle of the first effect.
  cell.mName =
      kit::AddText(*cell.mRootObj, "NONE", kit::Outlined(24), {kPictureCenter + kNoneLabelDrop});
  AddLockAndControls(cell);
  return cell;
}

CellView BuildBlockCell(Node& page, int place) {
  constexpr float kSlot = 128, kBlock = 100;
  const Vec2 at = GridPlace(place, 2, {160, 138});
  Node& slot = kit::AddImage(page, art::ui::inset, {at, Vec2(kSlot)}).node();
  CellView cell{.mRootObj = slot};
  cell.mIcon = kit::AddIcon(slot, {}, {0, 0}, kBlock);
  cell.mName = kit::AddText(slot, "", {.size = 50}, {{0, 4}, {76, 0}});
  cell.mPanelLock = kit::AddImage(slot, art::ui::rounded, {.size = Vec2(kSlot)});
  // BlockItem puts the same alpha back after its unlock animation, so the constant is shared.
  cell.mPanelLock->SetColor(Color::Hex(0x7A4418, kSlotCoverAlpha));
  cell.mLockIcon = kit::AddIcon(cell.mPanelLock->node(), art::packages::lock[0], {0, 0}, 112);
  return cell;
}

CellView BuildCollectionCell(Node& page, int place) {
  constexpr float kTextX = 66;
  // Places 0, 1 and 2 lie at heights 192, 0 and -192.
  const Vec2 at{0, (1 - place) * kCardPitch.y};
  Node& card = kit::AddImage(page, art::ui::card, {at, {472, 172}}).node();
  CellView cell{.mRootObj = card};
  cell.mIcon = kit::AddIcon(card, {}, {-148, 2}, 136);
  cell.mName = kit::AddText(card, "", kit::Ink(34), {{kTextX, 46}, {280, 0}});
  TextStyle soft = kit::Ink(21);
  soft.color = kit::kSoftInk;
  cell.mTxtTip = kit::AddText(card, "", soft, {{kTextX, 10}, {280, 0}});
  soft.size = 26;
  // This text, the price and "UNLOCKED" share one spot on the card; the item's state decides which
  // of them is active.
  cell.mTxtComingSoon = kit::AddText(card, "COMING SOON", soft, {{kTextX, -40}, {280, 0}});

  Image& tag = kit::AddImage(card, art::ui::button_red, {{-196, 70}, {84, 40}});
  tag.sliceScale = 0.5f;
  kit::AddText(tag.node(), "NEW", {.size = 20}, {{0, 3}});
  cell.mTag = tag.node().SetLocalAngle(10);

  AddPurchase(cell, {kTextX, -42}, {170, 58});
  cell.mToggle = AddChoiceToggle(card);
  soft.color = kOwnedColor;
  // As a child of the toggle, this text appears and goes with it, so only owned collections carry
  // it.
  kit::AddText(cell.mToggle->node(), "UNLOCKED", soft, {{kTextX, -40}});
  return cell;
}

}  // namespace tessory
