/*
 * Fills the per-run ButtonMaker and TextTheme, which makes it a step for start-up, before buttons
 * are made through them.
 */
#include "foundation/ui/game_theme.h"

#include "art/icons.h"
#include "engine/core/per_run.h"
#include "engine/kit/kit.h"
#include "engine/text/text_theme.h"
#include "foundation/constant.h"
#include "foundation/ui/custom_base_button.h"

namespace tessory {

void InstallGameTheme() {
  PerRun<kit::ButtonMaker>().make = [](Node& node, Node& visual) -> Button& {
    // The kit sees a plain Button, while presses reach CustomBaseButton's overrides.
    return node.Add<CustomBaseButton>(visual);
  };

  TextTheme& text = PerRun<TextTheme>();
  text.gradients.emplace(Constant::kTitleGradient, kit::kGoldGradient);
  text.gradients.emplace(kScoreGradient, TextGradient{kWhite, Color::Hex(0xFFD53E)});
  // The prices in texts use any of 1 to 3 for their coin.
  text.sprites = {art::icons::star, art::icons::coin, art::icons::coin, art::icons::coin};
  text.namedSprites.emplace("coin_get_reward", art::icons::coin);
}

}  // namespace tessory
