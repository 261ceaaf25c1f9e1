/*
 * Lays out the countdown button in its place in the bottom bar: a gold button with the icon and,
 * at its bottom edge, a pill for the time. It starts at scale zero, as the countdown starts in its
 * hidden period.
 */
#include "art/ui.h"
#include "rewards/countdown/countdown_button.h"
#include "session/game_screen/bottom_bar_layout.h"
#include "session/game_screen/game_view.h"

namespace tessory {

CountdownButtonView BuildCountdownButtonView(Node& place, Sprite icon) {
  const bool isWide = BottomBarLayout(MainCamera().ScreenPixels()).isWide;
  CountdownButtonView view{.place = place, .shownScale = isWide ? 0.8f : 1};
  view.group = kit::AddGroup(place, "Countdown", {.size = place.Size()});
  view.rectMain = view.group->node().SetLocalScale(0);

  // Dividing by the scale makes up for the later shrinking: at 0.8 the button is laid out 1.25
  // times as large, and so fills its place once shown.
  const Vec2 size = place.Size() / view.shownScale / kHudPerMenuUnit;
  const kit::PushButton button =
      kit::AddButton(AddMenuSpace(*view.rectMain), {.paint = kit::Paint::Gold}, {.size = size});
  view.button = button;
  view.rectIcon = kit::AddIcon(*button.content, icon, {0, 5}, size.y * 0.66f).node();
  Node& pill =
      kit::AddImage(*button.content, art::ui::tag, {{0, 4}, {size.x + 4, 26}, anchor::kBottom})
          .node();
  view.txtTime = kit::AddText(pill, "", {.size = 18}, {{0, 1}, {size.x - 12, 24}});
  return view;
}

}  // namespace tessory
