#pragma once

#include <vector>

#include "board/pieces/block_view.h"
#include "engine/core/node.h"
#include "engine/gfx/sorting.h"
#include "engine/tween/tween.h"
#include "foundation/cell.h"

namespace tessory {

// One numbered piece. The board takes it from the object pool, and it goes back there when it has
// merged away, reached the goal-block holder or been thrown off the screen.
class Block final : public Component {
 public:
  // With the number skins.
  static constexpr int kClassicGoal = 25;

  explicit Block(const BlockView& view) : view_(view) {}

  void Init(Cell cell, int value, BlockRewards rewards = {});
  void Despawn();
  // How often the pool has handed it out, which Init counts. A reference kept past the block's
  // return to the pool tells by it whether the block is still the one it was taken for.
  int Spawns() const { return spawns_; }
  void OnDisable() override;

  int Value() const { return value_; }
  void SetValue(int value, bool updateUI);
  void AddValue(bool updateUI) { SetValue(value_ + 1, updateUI); }
  bool IsGoal() const;
  // The raise-value booster stops one short of the goal.
  bool CanBeRaised() const;
  // Draws the value in the current skin.
  void UpdateBlock() { UpdateBlock(value_); }
  void UpdateBlock(int shown);
  Cell Position() const { return position_; }
  void SetPosition(Cell cell);
  const BlockView& view() const { return view_; }

  // ---- Badges.

  BlockRewards Rewards() const;
  void SetRewards(BlockRewards rewards);
  // Where a reward's flight starts.
  Vec2 GetTagPosition() const;
  bool IsHighlighting() const { return isHighlighting_; }
  void SetHighlighting(bool on);

  // ---- Shape. Its connectors make it one; see ConnectorManager.

  bool HasConnection() const;
  // This block, then the others of its shape.
  std::vector<Block*> GetListBlocksInShape();
  // The same, the lowest first.
  std::vector<Block*> GetListBlocksInBottom();
  // Blocks that are left without a connector come loose as well.
  void DisconnectWithConnectedBlock();
  // If recursive, every block of the shape comes loose.
  void DisconnectAllBlocks(bool recursive);

  // ---- Drawing order.

  Sorting SortingOrder() const;
  void SetSortingOrder(Sorting sorting);
  void OnBeginDrag();
  void OnEndDrag();
  void OnStartAnimMerge();

  // ---- Animations (pieces/block_animations.cpp).

  Tween MoveTo(Cell cell, float seconds);
  // Sideways to its cell's column, then down to its cell.
  Tween SlideAndDrop(float slideTime, float dropTime);
  // Ends every movement where it is.
  void StopMoving();
  void DoAnimMerge();
  // The larger, slower bounce of the raise-value booster.
  void DoAnimMerge2();
  // Squashes for a moment, as it hits the ground.
  void DoAnimLand();
  void DoAnimRemoveConnector(float delay);
  void SetBlockTransparent();
  void DoAnimShowBlock(float delay);
  void DoAnimHideBlock(float delay);
  void DoAnimGameover(float delay);
  // Undoes the grey of a game over at once.
  void ResetColor();
  void DoAnimMoveToHolder(Vec2 target, float delay, Action callback = {});
  // It waits there until the compliment screen sends it on to the holder.
  void DoAnimMoveToCompliment(Vec2 target, float delay);
  // Shakes for a second, after which the continue effect throws it.
  Tween Shake();
  // Throws the block off the screen.
  void EnablePhysics();

  // On its way into the block below: it has its new value but cannot be merged with yet.
  bool isMerging = false;
  // For a goal block: which of the game's it is, from 1.
  int goalNumber = 0;

 private:
  Tween Bounce(float peak);
  Tween FadeTo(float alpha, float delay);
  Routine FlyToHolder(Vec2 target, float delay, Action callback);
  Routine FallOffScreen();

  BlockView view_;
  int value_ = 0;
  int spawns_ = 0;
  Cell position_;
  bool isHighlighting_ = false;
  std::vector<Tween> moves_;
};

}  // namespace tessory
