/*
 * Lights two blocks as a hint after a spell without a restart of the timer. HintUpdate counts down
 * and, once a hint is lit, stays idle until ResetHintTime starts it again.
 */
#include "board/block.h"
#include "board/board.h"
#include "board/rules/hint_helper.h"
#include "engine/timing/time.h"
#include "foundation/constant.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"

namespace tessory {

void Board::ResetHintTime() { timeWaitForHint_ = Constant::HINT_TIME; }

void Board::StopHintTime() {
  timeWaitForHint_ = 0;
  HighLightBlock(-1);
}

void Board::HintUpdate() {
  if (timeWaitForHint_ <= 0 || isPlayingAnim || GameData::Flags().isRunningEffectGameover ||
      CheatManager::Flags().isCheatingMap) {
    return;
  }
  timeWaitForHint_ -= Time::Delta();
  if (timeWaitForHint_ > 0) return;

  HighLightBlock(-1);
  const auto hint = HintHelper::FindHintBlocks(CurrentLayout());
  if (!hint) return ResetHintTime();
  BlockAt(hint->first)->SetHighlighting(true);
  BlockAt(hint->second)->SetHighlighting(true);
}

// Lights the first two matches from the top and darkens blocks of other values; -1 matches no
// block and so clears the board. Returns whether a match was found.
bool Board::HighLightBlock(int value) {
  int lit = 0;
  for (Cell cell : kCellsFromTop) {
    Block* block = BlockAt(cell);
    if (!block) continue;
    const bool matches = block->Value() == value;
    if (!matches || ++lit <= 2) block->SetHighlighting(matches);
  }
  return lit > 0;
}

}  // namespace tessory
