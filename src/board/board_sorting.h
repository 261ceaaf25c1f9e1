#pragma once

#include "foundation/sorting_layers.h"

// Where the board's pictures stand. A block's text and badges take the four orders above its own.
namespace tessory::sorting {

inline constexpr Sorting kBoardFrame{layer::Background, 10};
inline constexpr Sorting kMergingBlock{layer::BlockBehind, 211};
inline constexpr Sorting kConnector{layer::Block, 0};
inline constexpr Sorting kBlock{layer::Block, 1};
inline constexpr Sorting kMergedBlock{layer::Block, 10};
inline constexpr Sorting kHeldBlock{layer::DraggingBlock, 3};
inline constexpr Sorting kMergeEffect{layer::DraggingBlock, 200};
inline constexpr Sorting kComboText{layer::UI, 150};
inline constexpr Sorting kGoalBlock{layer::UI, 224};
inline constexpr Sorting kFlyingReward{layer::UI, 230};

// Above a booster's or a tip's overlay.
inline constexpr Sorting kLiftedConnector{layer::Booster, 1004};
inline constexpr Sorting kLiftedBlock{layer::Booster, 1005};
inline constexpr Sorting kBoostedBlock{layer::Booster, 1006};
inline constexpr Sorting kSawDust{layer::Booster, 9999};
inline constexpr Sorting kSaw{layer::Booster, 10000};
inline constexpr Sorting kBoosterEffect{layer::Booster, 10100};

}  // namespace tessory::sorting
