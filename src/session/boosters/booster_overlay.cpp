/*
 * Dresses the dimmed layer for the two boosters that act on the board, and returns before touching
 * it for any other type. Raising a number needs a tap on a block, so it alone shows the title; the
 * saw shows just its description, with the texts 35.5 units further left.
 */
#include "session/boosters/booster_overlay.h"

#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/constant.h"
#include "screens/widgets/sunburst.h"
#include "session/boosters/booster_look.h"

namespace tessory {
namespace {

constexpr Vec2 panelTextPositionBoosterAdd1{126, 443.6f};
constexpr Vec2 panelTextPositionBoosterAdd2{90.5f, 443.6f};

}  // namespace

void BoosterOverlay::SetUIBooster(BoosterType type) {
  const bool raises = type == BoosterType::IncreaseNumber;
  if (!raises && type != BoosterType::RemoveAllConnector) return;
  view_.txtTitle->SetActive(raises);
  view_.txtTitle->SetText("TAP A BLOCK");
  view_.txtDescription->SetText(raises ? Constant::STR_BOOSTER_INCREASE_VALUE
                                       : Constant::STR_BOOSTER_REMOVE_ALL_CONNECTOR);
  view_.imgIcon->SetSprite(IconOf(type));
  view_.panelText->SetLocalPosition(raises ? panelTextPositionBoosterAdd1
                                           : panelTextPositionBoosterAdd2);
  // The rays keep turning until StopAnimLight kills the tween, so whoever closes the overlay has
  // to call it.
  KeepTurning(view_.imgLight, 360, 5);
}

void BoosterOverlay::StopAnimLight() { KillTweens(view_.imgLight->node()); }

Node& BoosterOverlay::RtIcon() const { return view_.imgIcon->node(); }

}  // namespace tessory
