/*
 * Derives a game's settings from the highest number reached, and decides which numbers and goal
 * blocks are praised. The settings come from one table of stages, which StageIndex looks up for
 * the functions below. Nothing is stored, so equal arguments give equal answers.
 */
#include "board/rules/difficulty.h"

#include <algorithm>

#include "foundation/constant.h"

namespace tessory {
namespace {

struct Stage {
  int startFrom;
  int startingRows;
  int maxConnection;
};

// The rows must stay in rising order of startFrom, since StageIndex counts how many starts have
// been reached.
constexpr Stage kStages[] = {{Constant::START_FROM_LEVEL1, 2, 0},
                             {Constant::START_FROM_LEVEL2, 3, 1},
                             {Constant::START_FROM_LEVEL3, 4, 3}};
constexpr int kLastCountdownStage = 3;
constexpr int kLastEndlessStageFrom = Constant::NUMBER_TO_START_DYNAMIC_RANDOM;
constexpr int kComplimentEvery = Constant::COMPLIMENT_PER_X_NUMBER;
// From here on Endless also praises the numbers that end in 3 and 8.
constexpr int kFrequentComplimentsFrom = 28;

int StageIndex(int highest) {
  // With starts at 10 and 18, a highest number of 12 has reached one of them and gives index 1.
  // Anything below 10 gives 0.
  return (highest >= kStages[1].startFrom) + (highest >= kStages[2].startFrom);
}

}  // namespace

int GetNearestStartFrom(int highest) { return kStages[StageIndex(highest)].startFrom; }
int GetInitRowCount(int highest) { return kStages[StageIndex(highest)].startingRows; }
int MaxConnection(int highest) { return kStages[StageIndex(highest)].maxConnection; }

int CountdownStage(int highest, int goal, bool endless) {
  // With a goal of 25, a highest number of 20 gives stage 2 and 25 gives 3. With a goal of 15 the
  // last stage still waits for 18, and stage 2 is passed over.
  const int lastStageFrom = endless ? kLastEndlessStageFrom : std::max(goal, kStages[2].startFrom);
  return highest >= lastStageFrom ? kLastCountdownStage : StageIndex(highest);
}

bool IsComplimentDueInClassic(int highest, int goal, int goalBlocks,
                              std::span<const int> complimentNumbers) {
  if (std::ranges::count(complimentNumbers, highest) == 0) return false;
  return highest < goal || IsGoalBlockPraised(goalBlocks, /*endless=*/false);
}

bool IsComplimentDueInEndless(int highest, int goalBlocks) {
  if (highest % kComplimentEvery == 0) return goalBlocks <= 1;
  // 33 - 28 = 5 is a multiple, so 33 is due, whatever the number of goal blocks.
  return highest >= kFrequentComplimentsFrom &&
         (highest - kFrequentComplimentsFrom) % kComplimentEvery == 0;
}

bool IsGoalBlockPraised(int goalBlocks, bool endless) {
  // Zero is a multiple of everything, so the test for more than 1 keeps a game without goal blocks
  // out.
  return goalBlocks == 1 || (!endless && goalBlocks > 1 && goalBlocks % kComplimentEvery == 0);
}

}  // namespace tessory
