/*
 * Builds the widgets by adding components to nodes and joining them through references: the
 * download component gets the image it will fill, and the button component gets the download. The
 * single picture and the buttons of the panel share AddPictureButton. The panel's container is
 * given a callback that makes one button at a time, told its index and the count.
 */
#include "services/promotion/promotion_view.h"

#include "art/ui.h"
#include "engine/kit/kit.h"
#include "foundation/ui/tap_sounds.h"
#include "services/promotion/button_more_games.h"
#include "services/promotion/more_games_container.h"
#include "services/promotion/www_gif_image.h"
#include "services/promotion/www_image.h"

namespace tessory {
namespace {

template <class PictureButton>
PictureButton& AddPictureButton(Node& node) {
  // The image comes first because WWWImage takes it in its constructor and sets its alpha to 0
  // there.
  Image& image = node.Add<Image>();
  image.preserveAspect = true;
  image.raycastTarget = true;
  node.Add<ButtonTapSound>();
  return node.Add<PictureButton>(node.Add<Button>(), &node.Add<WWWImage>(image));
}

}  // namespace

ButtonShowNewGameGif& BuildVideoPromotion(Node& panel) {
  constexpr Vec2 kSize{200, 132};
  panel.SetSize(kSize);
  const kit::PushButton button = kit::AddBareButton(panel, {.size = kSize});
  Node& card = *button.content;
  kit::AddImage(card, art::ui::card_gold, {.size = kSize});
  Image& screen = kit::AddImage(card, {}, {{0, 14}, {172, 78}});
  screen.cover = true;
  Text& name = kit::AddText(card, "", kit::Ink(19), {{0, -41}, {168, 26}});
  return panel.Add<ButtonShowNewGameGif>(*button, panel.Add<WWWGifImage>(screen), name);
}

ButtonShowNewGame& BuildPicturePromotion(Node& node) {
  return AddPictureButton<ButtonShowNewGame>(node);
}

MoreGamesContainer& BuildMoreGames(Node& panel) {
  constexpr float kRowWidth = 440;
  constexpr float kWidestCell = 110;
  constexpr float kGap = 14;
  const Handle<Node> sheet =
      kit::AddPanel(panel, {.title = "MORE GAMES", .closable = false}, {.size = {510, 310}}).root;

  // The container keeps this callback after the function has returned, so the sheet's handle and
  // the sizes are captured by value.
  auto& container = panel.Add<MoreGamesContainer>([=](size_t index, size_t count) -> auto& {
    // Up to four buttons get cells of 110; five share the row at 88 each.
    const float cell = std::min(kWidestCell, kRowWidth / count);
    // Centres the row: with four cells of 110 the first lies at 110 * (0 - 1.5) = -165 and the
    // last at 165, each box 96 wide.
    const kit::Box box{{cell * (index - (count - 1) / 2.f), 34}, Vec2(cell - kGap)};
    kit::AddImage(*sheet, art::ui::inset, box);
    return AddPictureButton<ButtonMoreGames>(kit::AddBox(*sheet, "Game", box));
  });
  kit::AddButton(*sheet, {.text = "SEE ALL"}, {{0, -76}, {220, 68}})
      ->OnClick("MoreGamesContainer.ButtonShowDeleloperPage",
                [&container] { container.ButtonShowDeleloperPage(); });
  return container;
}

}  // namespace tessory
