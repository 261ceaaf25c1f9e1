/*
 * Builds the node tree of the booster tip and returns handles to the parts that StateTip animates.
 * The card holds the text, picture, demos and button, while whatever must outlast the card's slide
 * sits in a separate front layer.
 */
#include "session/boosters/tip_view.h"

#include "art/ui.h"
#include "engine/kit/sparkles.h"
#include "foundation/constant.h"
#include "screens/widgets/sunburst.h"
#include "session/boosters/booster_look.h"
#include "session/boosters/panel_booster_refill_time.h"
#include "session/boosters/panel_booster_saw.h"
#include "session/tutorial/hand_tutorial.h"

namespace tessory {

TipView BuildTipView(Node& screen) {
  // Shared by the sunburst and the picture, so the light stays centred behind the icon.
  constexpr Vec2 kPictureAt{0, 188};
  constexpr float kPictureSize = 168;
  // Low and tall enough to hide the board's bottom row, which sits lower on a tall screen.
  constexpr kit::Box kCardBox{{0, 10}, {490, 730}};

  TipView view{.frame = BuildScreenFrame(screen, sorting::kTip)};
  view.imgOverlay = kit::AddDim(screen, 0);
  view.imgOverlay->node().SetSiblingIndex(0);
  // Starts at the height to which StateTip slides the card out.
  view.frame.panel->SetAnchoredY(Constant::HIDE_YPOSITION3);

  const kit::Panel sheet = kit::AddPanel(*view.frame.panel, {"TIP", false}, kCardBox);
  Node& card = *sheet.root;
  view.card = card.Add<CanvasGroup>();
  view.txtBoosterName = sheet.title;
  Image& light = AddSunburst(card, kPictureAt, 300);
  light.SetColor(kit::kGold);
  view.rtLight = light.node();
  view.rtLight->SetSiblingIndex(0);
  view.picture = kit::AddIcon(card, {}, kPictureAt, kPictureSize);
  view.txtBoosterDesc = kit::AddText(card, "", kit::Ink(30), {{0, 52}, {396, 50}});

  // Both demos share this well; StateTip plays just the one for the current booster.
  Node& well = kit::AddImage(card, art::ui::inset, {{0, -90}, {410, 200}}).node();
  view.clockDemo = AddPanelBoosterRefillTime(well);
  view.sawDemo = AddPanelBoosterSaw(well);
  view.ok = kit::AddButton(card, {"OK"}, {{0, -260}, {250, 92}});

  // A child of the screen, not of the card, so the flying clone, the hand and the landing burst
  // stay put when the card slides away.
  Node& front = kit::AddBox(screen, "Front");
  front.Add<Canvas>(sorting::kTipPointer);
  view.rtMiddlePoint = kit::AddBox(front, "MiddlePoint", {{170, 110}});
  // Built at the picture's size, so copying its scale is enough to match it.
  view.clone = kit::AddIcon(front, {}, {0, 0}, kPictureSize);
  view.clone->SetActive(false);
  view.landing = kit::AddParticles(front, kit::StarBurst());
  // Upside down, since the bar is too near the bottom for a hand to fit below it.
  view.handTutorial = AddHandTutorial(front.AddChild("Flipped").SetLocalAngle(180), 120);
  return view;
}

}  // namespace tessory
