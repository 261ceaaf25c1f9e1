/*
 * Adds one node to the scene for each of the three managers of looks; the background's node is
 * also the canvas that holds its picture.
 */
#include "cosmetics/looks/looks.h"

#include "cosmetics/looks/background_manager.h"
#include "cosmetics/looks/effect_manager.h"
#include "cosmetics/looks/skin_manager.h"
#include "engine/kit/kit.h"
#include "foundation/sorting_layers.h"

namespace tessory {

void AddLooks(Node& scene) {
  Node& background = scene.AddChild("BackgroundManager");
  kit::AddCanvas(background, sorting::kBackground);
  Image& picture = kit::AddBackdrop(background);
  // The backdrop is only looked at and must not catch pointer hits.
  picture.raycastTarget = false;
  background.Add<BackgroundManager>(picture);

  scene.AddChild("SkinManager").Add<SkinManager>();
  scene.AddChild("EffectManager").Add<EffectManager>();
}

}  // namespace tessory
