#pragma once

#include "engine/core/template.h"

namespace tessory {

class ParticleSystem;

// The looks of the board's effects. Sizes are in cells. In a merge burst, a layer that is neither
// additive nor has a palette takes the block's colour.
Template MergeBurstTemplate();
Template GoalBurstTemplate();
// Of the goal block in the developers' star look.
Template StarBurstTemplate();
Template RaiseBurstTemplate();
// Where a goal block, a coin, and a tag or key arrive. These hold up a row push.
Template HolderBurstTemplate();
Template CoinBurstTemplate();
Template FlareTemplate();
// Both spray along their x axis, the line of the cut.
Template SawDustTemplate();
Template CutBurstTemplate();

// Starts inactive.
ParticleSystem& AddStarTrail(Node& block);

}  // namespace tessory
