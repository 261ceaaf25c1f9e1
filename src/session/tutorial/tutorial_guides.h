#pragma once

#include "engine/core/per_run.h"
#include "engine/core/template.h"

namespace tessory {

// The templates of the pointers that the tutorial puts on the board.
struct TutorialGuides {
  static const TutorialGuides& I() { return PerRun<TutorialGuides>(); }
  TutorialGuides();

  // Each carries an AnimatedCurveLine.
  Template curveLine;
  Template curveLineBig;
  // An AnimatedSquare.
  Template square;
  // A PerfectArcMove.
  Template hand;
};

// Fades away whichever of them are on the board.
void HideTutorialGuides();

}  // namespace tessory
