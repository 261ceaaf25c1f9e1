// The layout of the bar under the board.
#include "art/icons.h"
#include "cosmetics/packages/button_package.h"
#include "foundation/effects/shiny_effect_loop.h"
#include "foundation/game_types.h"
#include "foundation/ui/custom_base_button.h"
#include "session/boosters/booster_item.h"
#include "session/game_screen/bottom_bar_layout.h"
#include "session/game_screen/game_view.h"

namespace tessory {
namespace {

// Halfway between the board's frame and the banner, whose gap grows with a tall screen's spare
// height faster than the board moves down.
constexpr float kLineY = -758;
constexpr float kLinePerSpare = 0.51f;
// A booster button before the bar scales it.
constexpr Vec2 kBoosterSize{186, 192};

// Each place has a height of its own; a rail shifts it onto the bar's line.
Node& AddPlace(Node& bar, std::string name, Vec2 position) {
  Node& rail = kit::AddBox(bar, "Rail", {{0, -position.y}});
  return kit::AddBox(rail, std::move(name), {position}).SetLocalScale(0);
}

}  // namespace

BottomBarView BuildBottomBar(Node& panel) {
  const BottomBarLayout layout(MainCamera().ScreenPixels());
  const Vec2 shownSize = kBoosterSize * layout.BoosterScale();
  Node& bar = kit::AddBox(panel, "BottomBar", {{0, kLineY - SpareHeight(panel) * kLinePerSpare}});
  auto& shine = bar.Add<ShinyEffectLoop>();
  BottomBarView view;

  view.rectButtonPushNewRow = AddPlace(bar, "PushNewRow", layout.PushRowPosition());
  view.pushRowGroup = view.rectButtonPushNewRow->Add<CanvasGroup>();
  view.btnPushNewRow =
      kit::AddIconButton(AddMenuSpace(*view.rectButtonPushNewRow), art::icons::push_row,
                         {.size = shownSize / layout.PushRowScale() / kHudPerMenuUnit});

  Node& packages = AddPlace(bar, "PackageButton", layout.PackagePosition()).SetSize(shownSize);
  view.btnPackage = BuildButtonPackage(packages).GetButton();
  view.anchorFreeCoinButton = kit::AddBox(bar, "FreeCoinButton", {.size = shownSize});
  view.anchorSpinButton = kit::AddBox(bar, "SpinButton", {.size = shownSize});

  constexpr std::array kTypes{BoosterType::FreezeTime, BoosterType::RemoveAllConnector};
  for (size_t slot = 0; slot < kTypes.size(); ++slot) {
    Node& place = AddPlace(bar, "Booster", layout.BoosterPosition(slot)).SetSize(kBoosterSize);
    view.rectBoosters[slot] = place;
    view.boosters[slot] = BuildBoosterItem(place, kTypes[slot]);
    shine.Add(view.boosters[slot]->ImgIcon(), place);
  }
  return view;
}

}  // namespace tessory
