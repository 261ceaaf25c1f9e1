// The three promotion widgets, to try a configuration with.
#include "engine/kit/kit.h"
#include "scenes/developer_scenes.h"
#include "services/online_services.h"
#include "services/promotion/button_more_games.h"
#include "services/promotion/promotion_view.h"
#include "services/promotion/www_gif_image.h"

namespace tessory {

// The online services go in before the three widgets are built. Each widget gets a box of its own
// on the screen.
void BuildPromotionsScene(Node& scene) {
  AddOnlineServices(scene);
  Node& screen = scene.AddChild("Promotions");
  kit::AddCanvas(screen, {});
  kit::AddBackdrop(screen);

  BuildMoreGames(kit::AddBox(screen, "MoreGames", {{0, 200}}));
  BuildPicturePromotion(kit::AddBox(screen, "Picture", {{-140, -140}, {132, 132}}))
      .SetButtonInteractable(true);
  // Must stay a reference: the repeated call below uses it after this function has returned.
  auto& video = BuildVideoPromotion(kit::AddBox(screen, "Video", {{110, -140}}));
  video.SetButtonInteractable(true);
  video.CallEvery(0, 1, [&video] { video.wwwGifImage->Play(); });
}

}  // namespace tessory
