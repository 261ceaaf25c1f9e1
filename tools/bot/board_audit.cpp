/*
 * Compares the live board with the frame before and, once it goes still, with the rules of a
 * settled board. While a game is in play, Check compares the total weight on each call, tests the
 * layout on the first still frame and tests how the blocks are drawn on the twelfth. Whatever
 * fails goes to Report, which keeps the first fault alone. Leaving play clears the weight, the
 * still count and the moved flag, but not the fault.
 */
#include "bot/board_audit.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/block.h"
#include "board/board.h"
#include "board/board_sorting.h"
#include "board/connector_manager.h"
#include "board/dynamic_grid.h"
#include "board/rules/gravity.h"
#include "engine/gfx/canvas.h"
#include "engine/physics/rigid_body.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// The last fall and the last bounce run on for a moment after the turn has ended.
constexpr int kFramesToRest = 12;
constexpr float kTolerance = 0.001f;
// Weights are taken modulo this prime, 2^31 - 1, so that Endless values fit.
constexpr int kWeightBits = 31;
constexpr uint64_t kModulus = (uint64_t{1} << kWeightBits) - 1;

// 2^31 is 1 modulo the prime, so the exponent may wrap at 31: a value of 33 weighs 2^2 = 4. Two
// blocks of value 5 weigh 32 + 32 = 64, the same as the 6 they merge into.
uint64_t WeightOf(int value) { return uint64_t{1} << (value % kWeightBits); }

// Goal blocks are left out of the loop and counted through numBlockMax instead, so a block that
// turns into a goal is not taken for a loss.
uint64_t WeightDownTo(const Board& board, int lastRow) {
  uint64_t weight =
      GameManager::I().numBlockMax * WeightOf(Constant::Live().HIGHEST_NUMBER_CAN_REACH);
  for (const Block* block : board.GetListBlocks()) {
    if (!block->IsGoal() && block->Position().row <= lastRow) weight += WeightOf(block->Value());
  }
  return weight % kModulus;
}

bool IsBeingPlayed() {
  return GameManager::I().state() == State::Playing && !StateGame::I().IsTapToPlayShowing2() &&
         !GameData::Flags().isRunningEffectContinue && GameData::IsFinishTutorial();
}

// The first test that fails names the fault, and an empty string means that none did.
std::string FaultOf(const Block& block, Cell cell) {
  const Node& node = block.node();
  if (block.Position() != cell) return "believes it is elsewhere";
  if (!node.IsActive() || block.view().body->alpha < 1) return "cannot be seen";
  if (Distance(node.Position(), DynamicGrid::CellCenter(cell)) > kTolerance) {
    return "is drawn off its cell";
  }
  if (std::abs(node.LocalScale().x - DynamicGrid::BlockScale()) > kTolerance || node.Angle() != 0) {
    return "is scaled or turned";
  }
  return block.SortingOrder() == sorting::kBlock ? "" : "is on the wrong layer";
}

}  // namespace

void BoardAudit::Check() {
  const Board* board = Board::Find();
  if (!board || !board->isInitialized || !IsBeingPlayed()) {
    // With no earlier weight, the first frame back in play has nothing to be compared with, so a
    // newly dealt board does not count as a change.
    weight_.reset();
    stillFrames_ = 0;
    hasMoved_ = false;
    return;
  }
  CheckNothingLost(*board);
  // Comparing with exactly 1 and exactly 12 below runs each test once per rest, however long the
  // board stays still.
  stillFrames_ = board->IsStill() ? stillFrames_ + 1 : 0;
  hasMoved_ |= stillFrames_ == 0;
  // A board as it is dealt or restored may hold a pair, which the first settle merges.
  if (stillFrames_ == 1 && hasMoved_ && !IsSettled(board->CurrentLayout())) {
    Report(*board, "a block is left floating or unmerged");
  }
  if (stillFrames_ == kFramesToRest) CheckAtRest(*board);
}

void BoardAudit::CheckNothingLost(const Board& board) {
  const uint64_t weight = WeightDownTo(board, kBottomRow);
  // The new weight is stored even when it differs, so the next frame is compared with the latest
  // board.
  const std::optional<uint64_t> before = std::exchange(weight_, weight);
  if (!before || weight == before) return;
  // A row being pushed in already counts in the full weight, so the rows above it alone must still
  // match the old one.
  if (board.isPushingRow && WeightDownTo(board, kBottomRow - 1) == before) return;
  Report(board, "a block was lost or doubled");
}

void BoardAudit::CheckAtRest(const Board& board) {
  for (Cell cell : kCellsFromTop) {
    const Block* block = board.BlockAt(cell);
    const std::string fault = block ? FaultOf(*block, cell) : "";
    if (fault.empty()) continue;
    Report(board, fmt::format("the block at {},{} {}", cell.row, cell.col, fault));
  }
  board.transformBlockHolder->ForEach<Block>([&](const Block& block) {
    // Goal blocks and blocks with an enabled rigid body are let off. Any other block under the
    // holder must be the very one that the grid has at its position, which finds a second block on
    // a taken cell.
    const bool isLeaving = block.IsGoal() || block.view().rigidBody->IsEnabled();
    if (!isLeaving && board.BlockAt(block.Position()) != &block) Report(board, "a stray block");
  });
  const std::vector<Link> links = ConnectorManager::I().Links();
  const auto spansGap = [](Link link) { return !IsNeighbor2(link.first, link.second); };
  if (links.size() != ConnectorManager::I().Connectors().size() ||
      std::ranges::any_of(links, spansGap)) {
    Report(board, "a connector has lost its blocks");
  }
}

void BoardAudit::Report(const Board& board, const std::string& what) {
  if (!fault_.empty()) return;
  fault_ = what;
  const Layout layout = board.CurrentLayout();
  for (Cell cell : kCellsFromTop) {
    fault_ += fmt::format("{}{:3}", cell.col == 0 ? "\n" : "", layout.values[cell]);
  }
}

}  // namespace tessory
