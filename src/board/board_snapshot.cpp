/*
 * Turns the board into a saved game and back. Snapshot works on a copy of the layout, puts kept
 * rewards back on blocks and lets the copy fall until it is at rest, so a game saved in mid-turn
 * is stored settled. SnapshotAfterContinue does the same for the board as it will be once a
 * continue has cleared its blocks. Restore empties the board, sets the highest number, creates the
 * blocks and works out the countdown.
 */
#include <algorithm>

#include "board/block.h"
#include "board/board.h"
#include "board/connector_manager.h"
#include "board/rules/gravity.h"
#include "board/rules/restored_countdown.h"
#include "board/turn/milestones.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"
#include "foundation/record/game_progress_snapshot.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

// The countdown starts afresh after a longer break.
constexpr double kLongestBreak = 30;

// Read once the highest number has set the interval of this game.
float CountdownOf(const GameProgressSnapshot& game) {
  // A game without a save time counts as not recent; one saved exactly 30 seconds ago still
  // counts.
  const bool isRecent =
      game.lastTimeSave && Now().Since(*game.lastTimeSave).TotalSeconds() <= kLongestBreak;
  const Constant::LiveEntries& live = Constant::Live();
  const auto& intervals =
      GameData::IsEndless() ? live.TIME_PUSH_ROW_ENDLESS_LIST : live.TIME_PUSH_ROW_LIST;
  return RestoredCountdown(game.timeRemaining, isRecent, live.TIME_PUSH_ROW,
                           std::ranges::max(intervals));
}

int RestoredValue(int saved) {
  const int goal = Constant::Live().HIGHEST_NUMBER_CAN_REACH;
  // With a goal of 12, a saved 12 or 13 comes back as 11 and a saved 10 stays 10.
  return saved >= goal && !CheatManager::Flags().isCheatingStarIsNumber15 ? goal - 1 : saved;
}

}  // namespace

GameProgressSnapshot Board::Snapshot() const { return SnapshotOf(SavedLayout()); }

GameProgressSnapshot Board::SnapshotAfterContinue() const {
  Layout layout = SavedLayout();
  const std::vector<Cell> thrown = CellsClearedByContinue(layout);
  for (Cell cell : thrown) layout.values[cell] = Layout::kEmpty;
  // A link with one end in an emptied cell would name a block that is not saved.
  std::erase_if(layout.links, [&thrown](Link link) {
    return Contains(thrown, link.first) || Contains(thrown, link.second);
  });
  GameProgressSnapshot game = SnapshotOf(std::move(layout));
  game.timeRemaining = Constant::Live().TIME_PUSH_ROW;
  return game;
}

Layout Board::SavedLayout() const {
  Layout layout = CurrentLayout();
  layout.held.clear();
  if (ConnectorManager::I().IsCutPaid()) layout.links.clear();
  return layout;
}

GameProgressSnapshot Board::SnapshotOf(Layout layout) const {
  GameProgressSnapshot game{
      .highestNum = highestNumber_, .startFrom = startFrom_, .timeRemaining = timeCounter};
  // Blocks that the layout has dropped, such as those cleared by a continue, are passed over.
  for (const Block* block : GetListBlocks()) {
    if (layout.HasBlock(block->Position())) {
      game.blocks[block->Position()] = {block->Value(), block->Rewards()};
    }
  }
  // Before the falls, because the holder is looked up by the cell it has on the live board.
  keptKey_.PutOn(*this, layout, game.blocks);
  keptTag_.PutOn(*this, layout, game.blocks);
  game.praiseDue = Milestones::PraiseDue(*this);
  game.praiseAnnouncesEndless = game.praiseDue == Praise::FirstGoalBlock && praiseAnnouncesEndless;
  while (IsNeedToShift(layout)) {
    for (const Fall& fall : RunFallPass(layout)) {
      // Moves the saved blocks in step with the layout. Within a column the lower cell has to come
      // first, or the upper block would overwrite it.
      for (Cell from : fall.cells) game.blocks[from + kDown] = std::exchange(game.blocks[from], {});
    }
  }
  game.connectors = layout.links;
  return game;
}

void Board::KeptReward::KeepOn(Block& block) {
  isKept = true;
  holder = block;
  holderSpawns = block.Spawns();
}

void Board::KeptReward::Spend() {
  if (std::exchange(isKept, false)) GameManager::I().SaveGameAtFrameEnd();
}

// The holder is never taken for a block that the pool has handed out again since.
void Board::KeptReward::PutOn(const Board& board, const Layout& layout,
                              Grid<SavedBlock>& saved) const {
  if (!isKept) return;
  const Block* block = holder.Get();
  const bool isHolderOnBoard = block && block->Spawns() == holderSpawns &&
                               board.BlockAt(block->Position()) == block &&
                               layout.HasBlock(block->Position());
  // A kept reward is not added to a block that has one. It then goes to the first bare block from
  // the top, and if there is none it is left out.
  if (isHolderOnBoard && saved[block->Position()].rewards == BlockRewards{}) {
    saved[block->Position()].rewards.*reward = true;
    return;
  }
  for (Cell cell : kCellsFromTop) {
    if (layout.HasBlock(cell) && saved[cell].rewards == BlockRewards{}) {
      saved[cell].rewards.*reward = true;
      return;
    }
  }
}

void Board::Restore(const GameProgressSnapshot& game) {
  // Has to come first: StopPlay inside it would wipe the praise fields set next.
  DeSpawnBoard();
  praiseDue = game.praiseDue;
  praiseAnnouncesEndless = game.praiseAnnouncesEndless;
  SetValueHighestNumber(game.highestNum);
  PostEvent(EventID::OnStartPointChanged, highestNumber_);

  spinOnBoard = keyOnBoard = false;
  for (Cell cell : kCellsFromTop) {
    const SavedBlock& saved = game.blocks[cell];
    if (saved.num == 0) continue;
    CreateBlock(cell, RestoredValue(saved.num), saved.rewards);
    spinOnBoard |= saved.rewards.spinWheel;
    keyOnBoard |= saved.rewards.key;
  }
  // Before the refill below, as the dealer reads the lowest number.
  UpdateLowestNumber();
  // Saved between the last two blocks leaving as a goal block and the row that this brings.
  if (GetListBlocks().empty()) {
    const RowValues values = NewDealer().GenerateListValue({});
    for (int col = 0; col < kBoardCols; ++col) CreateBlock({kBottomRow, col}, values[col]);
  }
  GameData::Flags().canPlayAnimScale = false;
  isInitialized = true;

  timeCounter = CountdownOf(game);
  PostEvent(EventID::OnProgressbarChanged, timeCounter / Constant::Live().TIME_PUSH_ROW);
  CheckActiveStateButtonPushNewRow();
}

}  // namespace tessory
