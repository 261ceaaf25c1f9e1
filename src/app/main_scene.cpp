/*
 * Assembles the main scene from a list of builder functions, each of which takes the scene's node.
 * Objects wake in the order they are added, so the list decides what a part can find as it wakes:
 * only what stands above it. The looks therefore come before the board, the game before the
 * screens and rewards, and the state manager at the very end. The launch scene hands the resulting
 * template to its loader.
 */
#include "app/cheat_panel.h"
#include "app/scenes.h"
#include "board/board.h"
#include "cosmetics/looks/looks.h"
#include "cosmetics/packages/packages.h"
#include "cosmetics/statistics/statistics.h"
#include "foundation/audio/background_music_manager.h"
#include "foundation/effects/item_effect_manager.h"
#include "foundation/ui/screen_scale.h"
#include "rewards/bonus/pop_up_daily_bonus.h"
#include "rewards/free_coin/button_countdown.h"
#include "rewards/free_coin/free_coin.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/presentation/effect_use_coin.h"
#include "rewards/presentation/reward_animation.h"
#include "rewards/wheel/button_count_down_spin_wheel.h"
#include "rewards/wheel/state_spinwheel.h"
#include "screens/canvas_fake_background.h"
#include "screens/compliment/compliment.h"
#include "screens/home/state_home.h"
#include "screens/menus/state_pause.h"
#include "screens/panel_loading.h"
#include "screens/shop/state_shop.h"
#include "screens/state_manager.h"
#include "services/ads/banner_calculator.h"
#include "session/boosters/booster_screens.h"
#include "session/game_manager.h"
#include "session/game_over/game_over_screens.h"

namespace tessory {
namespace {

void AddScreenScale(Node& scene) { scene.AddChild("ScreenScale").Add<ScreenScale>(); }
void AddMusic(Node& scene) { scene.AddChild("Music").Add<BackgroundMusicManager>(); }

}  // namespace

// A part a frame behind the launch screen, in this order.
Template MainScene() {
  // The builders are named here, not called, so making the template adds no objects yet. A new
  // part belongs below whatever it looks up while waking, and above AddStateManager, or the first
  // screen could open before that part exists.
  return {"Main",
          {
              AddScreenScale,
              AddMusic,

              // The looks, which everything below reads as it wakes.
              AddLooks,

              // The game.
              AddBoard,
              AddSession,
              AddBoosterScreens,
              AddGameOverScreens,

              // The screens around it.
              AddCanvasFakeBackground,
              AddPanelLoading,
              AddHome,
              AddMenus,
              AddComplimentRoad,
              AddPackages,
              AddShop,
              AddStatistics,

              // Rewards and daily systems.
              AddItemEffectManager,
              AddEffectUseCoin,
              AddRewardAnimation,
              AddDailyGoals,
              AddInGameNotification,
              AddPopUpDailyBonus,
              AddSpinWheel,
              AddButtonCountDownSpinWheel,
              AddFreeCoin,
              AddButtonCountdown,

              AddBannerCalculator,
              AddCheatPanel,

              // Last: it opens the first screen.
              AddStateManager,
          }};
}

}  // namespace tessory
