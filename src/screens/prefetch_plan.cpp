#include "screens/prefetch_plan.h"

#include "art/goals.h"
#include "cosmetics/packages/chosen_theme.h"
#include "engine/gfx/page_prefetch.h"
#include "foundation/util/utilities.h"
#include "screens/game_state.h"
#include "screens/state_manager.h"

namespace tessory {
namespace {

// The board stays drawn under every screen, and home is the one that a launch opens over it.
constexpr std::array<std::string_view, 2> kFirstScreens{"Game", StateManager::defaultStateName};
// The wheel's stand shows as its slide begins. The others come in during their slides.
constexpr std::array<std::string_view, 1> kScreensFromHome{"SpinWheel"};

}  // namespace

void PrefetchFirstScreens(const Node& scene) {
  // The board takes its theme as it wakes, in the very frame that first draws it.
  for (const Sprite sprite : ChosenThemeSprites()) PrefetchPageOf(sprite);
  PrefetchPagesUnder(scene, [](const Node& node) {
    const GameState* screen = node.Get<GameState>();
    return screen && !Contains(kFirstScreens, screen->Name());
  });
}

void PrefetchScreensFromHome() {
  // The goals panel also opens of itself, as a price meets a goal, and it pops up at once.
  PrefetchPageOf(art::goals::card_lit);
  for (const std::string_view name : kScreensFromHome) {
    if (const GameState* screen = StateManager::I().FindStateByName(name)) {
      PrefetchPagesUnder(screen->node());
    }
  }
}

}  // namespace tessory
