/*
 * Keeps a block's value, cell, badges and looks together over its trips through the object pool.
 * Init readies a block that may have been used before, and OnDisable stops what still runs on it.
 * A new value reaches the screen through UpdateBlock, which draws it from the current skin and the
 * cheat flags. Shapes are looked up in ConnectorManager, and the grid itself belongs to Board.
 */
#include "board/block.h"

#include <algorithm>

#include <fmt/core.h>

#include "art/board.h"
#include "board/board_sorting.h"
#include "board/connector_manager.h"
#include "board/dynamic_grid.h"
#include "board/pieces/block_tag.h"
#include "cosmetics/looks/block_text.h"
#include "cosmetics/looks/skin_manager.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/text/text.h"
#include "foundation/constant.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"

namespace tessory {
namespace {

bool IsStar(int value) {
  const CheatFlags& cheats = CheatManager::Flags();
  return cheats.isCheatingStarIsNumber15 && value >= cheats.starNumber;
}

std::string TextOf(int value) {
  if (GameData::IsEndless()) return BlockText(value);
  if (IsStar(value)) return "<sprite=0>";
  const bool showsPower = CheatManager::Flags().isCheatingPowerOfTwoNumber;
  // Value 11 shows as 2048 in this look. The 64-bit one keeps values from 31 up from overflowing
  // an int.
  return showsPower ? std::to_string(int64_t{1} << value) : BlockText(value);
}

Sprite SpriteOf(int value) {
  const CheatFlags& cheats = CheatManager::Flags();
  if (IsStar(value)) return cheats.spriteBlockStar;
  const bool looksLikeGoal =
      cheats.isCheatingPowerOfTwoNumber && value == CheatManager::kPowerOfTwoGoal;
  // Skin sprites are asked for by value minus one, so the goal of the power-of-two look borrows
  // index 24.
  return SkinManager::I().GetBlockSprite((looksLikeGoal ? Block::kClassicGoal : value) - 1);
}

}  // namespace

void Block::Init(Cell cell, int value, BlockRewards rewards) {
  ++spawns_;
  node().SetAngle(0).SetPosition(DynamicGrid::CellCenter(cell));
  node().SetLocalScale(DynamicGrid::BlockScale());
  view_.body->node().SetLocalScale(1);
  view_.body->alpha = 1;
  view_.sp->SetAlpha(1);
  view_.particle->SetActive(false);
  view_.spHighlighting->SetActive(false);
  isMerging = false;
  SetSortingOrder(sorting::kBlock);
  SetRewards(rewards);
  SetPosition(cell);
  SetValue(value, /*updateUI=*/true);
  ResetColor();
}

void Block::Despawn() { GPoolManager::I().Despawn(&node()); }

void Block::OnDisable() {
  // Init hides the glow but leaves this flag alone. Were it still set, SetHighlighting(true) would
  // return early in the block's next use and show nothing.
  isHighlighting_ = false;
  view_.rigidBody->SetEnabled(false);
  moves_.clear();
  KillAllTweens(node());
  KillAllTweens(view_.body);
  KillTweens(view_.spHighlighting);
}

void Block::SetValue(int value, bool updateUI) {
  value_ = value;
  if (updateUI) UpdateBlock();
}

bool Block::IsGoal() const { return value_ >= Constant::Live().HIGHEST_NUMBER_CAN_REACH; }
// With a limit of 25, a 23 can still be raised to 24, but a 24 can't, as it would become a goal.
bool Block::CanBeRaised() const { return value_ < Constant::Live().HIGHEST_NUMBER_CAN_REACH - 1; }

// Draws `shown` without touching value_, so the face can differ from the value that the rules see.
// The highest endless number shows the infinity image in place of its text.
void Block::UpdateBlock(int shown) {
  SkinManager& skin = SkinManager::I();
  const bool isInfinity = shown == Constant::HIGHEST_NUMBER_CAN_REACH_IN_ENDLESS;
  view_.spInfinity->SetActive(isInfinity);
  view_.textValue->SetActive(!isInfinity);
  view_.textValue->SetText(TextOf(shown));
  view_.spInfinity->SetColor(skin.GetTextColor(shown - 1));
  view_.textValue->SetColor(skin.GetTextColor(shown - 1));
  view_.sp->SetSprite(SpriteOf(shown));
  view_.spHighlighting->SetSprite(skin.IsHintSquare(shown - 1) ? art::board::highlight_square
                                                               : art::board::highlight_rounded);
}

void Block::SetPosition(Cell cell) {
  position_ = cell;
  node().SetName(fmt::format("block_{}_{}", cell.row, cell.col));
}

// The badges are the only record of the rewards: what SetRewards shows is what this reads back.
BlockRewards Block::Rewards() const {
  return {view_.tagCoin->IsShown(), view_.tagSpinWheel->IsShown(), view_.tagKey->IsShown()};
}

void Block::SetRewards(BlockRewards rewards) {
  view_.tagCoin->SetActive(rewards.coin);
  view_.tagSpinWheel->SetActive(rewards.spinWheel);
  view_.tagKey->SetActive(rewards.key);
}

Vec2 Block::GetTagPosition() const { return view_.tagCoin->node().Position(); }

void Block::SetHighlighting(bool on) {
  // Stores the new state and compares the old one, so repeated calls with the same value don't
  // restart the pulse.
  if (std::exchange(isHighlighting_, on) == on) return;
  const Handle<Image> glow = view_.spHighlighting;
  // A fade-out that is still running would otherwise hide the glow when it completes, even if the
  // block has been lit again since.
  KillTweens(glow);
  if (on) {
    glow->SetActive(true);
    glow->SetAlpha(0);
    Fade(glow, 1, 0.5f).Loops(kForever, Loop::Yoyo);
  } else {
    Fade(glow, 0, 0.15f).OnComplete([glow] { glow->SetActive(false); });
  }
}

bool Block::HasConnection() const { return ConnectorManager::I().HasConnector(*this); }
std::vector<Block*> Block::GetListBlocksInShape() { return ConnectorManager::I().ShapeOf(*this); }
void Block::DisconnectWithConnectedBlock() { ConnectorManager::I().RemoveConnector(*this); }

std::vector<Block*> Block::GetListBlocksInBottom() {
  std::vector<Block*> shape = GetListBlocksInShape();
  // Rows are numbered downwards, so descending order puts the lowest first. Blocks of the same row
  // keep their order from the shape.
  std::ranges::stable_sort(shape, std::greater(), [](Block* each) { return each->position_.row; });
  return shape;
}

void Block::DisconnectAllBlocks(bool recursive) {
  if (!recursive) return DisconnectWithConnectedBlock();
  // The list is taken once, before the first cut, so it still names every member while the shape
  // falls apart.
  for (Block* member : GetListBlocksInShape()) member->DisconnectWithConnectedBlock();
}

// The body carries the base order without an offset, so this value can be passed back to
// SetSortingOrder unchanged.
Sorting Block::SortingOrder() const { return *view_.sp->sorting; }

void Block::SetSortingOrder(Sorting sorting) {
  view_.sp->sorting = sorting;
  view_.textValue->sorting = view_.spInfinity->sorting = sorting + 1;
  for (const auto& tag : {view_.tagCoin, view_.tagSpinWheel, view_.tagKey}) {
    tag->SetSortingOrder(sorting);
  }
  view_.spHighlighting->sorting = view_.particle->sorting = sorting + 4;
}

void Block::OnBeginDrag() { SetSortingOrder(sorting::kHeldBlock); }
void Block::OnEndDrag() { SetSortingOrder(sorting::kBlock); }
void Block::OnStartAnimMerge() { SetSortingOrder(sorting::kMergingBlock); }

}  // namespace tessory
