/*
 * Holds the grid of blocks and passes touches, settling and effects on to three components that
 * Awake adds to the board's own node. The grid and each block's own cell have to agree, so Put
 * writes both, while Take clears only the grid. CurrentLayout turns the live board into plain
 * values, links and held cells.
 */
#include "board/board.h"

#include "board/block.h"
#include "board/connector_manager.h"
#include "board/dynamic_grid.h"
#include "board/effects/board_effects.h"
#include "board/turn/board_drag.h"
#include "board/turn/board_turn.h"
#include "foundation/constant.h"
#include "foundation/core/g_pool_manager.h"
#include "screens/state_manager.h"

namespace tessory {

Board::Board()
    : blockTemplate_("Block", [](Node& block) { block.Add<Block>(BuildBlockView(block)); }),
      timeWaitForHint_(Constant::HINT_TIME) {}

// The accessors and forwarding methods below dereference these handles, so they can be used only
// once the board is awake.
void Board::Awake() {
  transformBlockHolder = node().AddChild("BlockHolder");
  drag_ = node().Add<BoardDrag>(*this);
  turn_ = node().Add<BoardTurn>(*this);
  effects_ = node().Add<BoardEffects>();
}

BoardDrag& Board::drag() const { return *drag_; }
BoardTurn& Board::turn() const { return *turn_; }
BoardEffects& Board::effects() const { return *effects_; }

Block* Board::BlockAt(Cell cell) const {
  return IsValidPosition(cell) ? blocks_[cell].Get() : nullptr;
}

std::vector<Block*> Board::GetListBlocks() const {
  std::vector<Block*> blocks;
  for (Cell cell : kCellsFromBottom) {
    if (Block* block = BlockAt(cell)) blocks.push_back(block);
  }
  return blocks;
}

Layout Board::CurrentLayout() const {
  Layout layout{.links = ConnectorManager::I().Links(), .held = drag_->HeldCells()};
  for (Cell cell : kCellsFromTop) {
    if (const Block* block = BlockAt(cell)) layout.values[cell] = block->Value();
  }
  return layout;
}

void Board::Put(Block& block, Cell cell) {
  blocks_[cell] = block;
  block.SetPosition(cell);
}

void Board::Take(const Block& block) {
  // The cell is cleared only if it still holds this very block; if another has been put there
  // since, the newcomer stays.
  if (BlockAt(block.Position()) == &block) blocks_[block.Position()] = nullptr;
}

// All the blocks leave the grid before any is put back, so a shape may move into its own cells:
// from rows 4 and 5, a row offset of -1 gives 3 and 4 and leaves 5 empty. The second loop relies
// on Take leaving each block's own cell as it was. Put overwrites what it finds, so the targets
// must be free of other blocks.
void Board::Move(const std::vector<Block*>& blocks, Cell offset) {
  for (const Block* block : blocks) Take(*block);
  for (Block* block : blocks) Put(*block, block->Position() + offset);
}

Vec2 Board::GridToPixel(Cell cell) const {
  return IsValidPosition(cell) ? DynamicGrid::CellCenter(cell) : Vec2(0, 0);
}

bool Board::IsStill() const { return !isPlayingAnim && !isPushingRow && !drag_->HasPiece(); }

int Board::CountActiveBlocks() const {
  return static_cast<int>(GPoolManager::I().GetAllActiveBlock(blockTemplate_).size());
}

void Board::UpdateTheme() {
  // Redraws only blocks in the grid; one that has already been taken off keeps its old look.
  for (Block* block : GetListBlocks()) block->UpdateBlock();
}

void Board::OnPointerDown(Vec2 touch) { drag_->OnPointerDown(touch); }
void Board::OnPointerDragging(Vec2 touch) { drag_->OnPointerDragging(touch); }
void Board::OnPointerEndDrag() { drag_->OnPointerEndDrag(); }
void Board::EndDrag() { drag_->EndDrag(); }

void Board::CheckCollapse(float delay) { turn_->CheckCollapse(delay); }
void Board::CheckToPushNewRow() { turn_->CheckToPushNewRow(); }
void Board::ShowRateUs() { StateManager::I().LoadNextState("RateUs"); }

void Board::SpawnEffect(Vec2 position, int value) { effects_->SpawnEffect(position, value); }
void Board::SpawnEffectHolder(Vec2 position) { effects_->SpawnEffectHolder(position); }
void Board::SpawnTextCombo(Vec2 position, int combo, int value, bool playSound) {
  effects_->SpawnTextCombo(position, combo, value, playSound);
}

// The grid and the connector manager are added first, so they are awake before the board that
// calls on them.
void AddBoard(Node& scene) {
  scene.AddChild("Grid").Add<DynamicGrid>();
  scene.AddChild("ConnectorManager").Add<ConnectorManager>();
  scene.AddChild("Board").Add<Board>();
}

}  // namespace tessory
