#pragma once

#include "engine/gfx/sorting.h"

namespace tessory {

// From back to front. Board sprites and canvases sort together.
namespace layer {
enum : int { Background, BlockBehind, Block, DraggingBlock, UI, Booster, Top };
}

// Where each canvas stands, from back to front.
namespace sorting {

inline constexpr Sorting kBackground{layer::Background, 0};
inline constexpr Sorting kGameScreen{layer::UI, 100};
// Just under the goal block, which flies at order 224.
inline constexpr Sorting kCompliment{layer::UI, 220};
inline constexpr Sorting kHome{layer::UI, 300};
// Pause, continue, game over, start-from and the other screens that slide in.
inline constexpr Sorting kScreen{layer::UI, 400};
inline constexpr Sorting kFakeBackground{layer::UI, 500};
// What opens over Home or the game on that backdrop: goals, bonus, wheel, packages, statistics.
inline constexpr Sorting kPanel{layer::UI, 600};
inline constexpr Sorting kShop{layer::UI, 700};
inline constexpr Sorting kFirstPopup{layer::UI, 1000};

// Under the connectors and blocks that are lifted to orders 1004 to 1006.
inline constexpr Sorting kBoosterOverlay{layer::Booster, 1000};

inline constexpr Sorting kRewardScreen{layer::Top, 100};
inline constexpr Sorting kRaisedCoinPanel{layer::Top, 200};
inline constexpr Sorting kCoinFlight{layer::Top, 300};
inline constexpr Sorting kGoalBanner{layer::Top, 400};
inline constexpr Sorting kBannerFrame{layer::Top, 500};
inline constexpr Sorting kLoading{layer::Top, 600};
inline constexpr Sorting kShield{layer::Top, 700};
inline constexpr Sorting kBusyOverlay{layer::Top, 800};
inline constexpr Sorting kLaunchScreen{layer::Top, 900};

}  // namespace sorting
}  // namespace tessory
