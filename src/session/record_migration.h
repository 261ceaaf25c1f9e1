#pragma once

namespace tessory {

// Run at every launch: brings a record of an older version into the present form, and works out
// the goal and the booster tips that are due.
void PreProcessOldData();

}  // namespace tessory
