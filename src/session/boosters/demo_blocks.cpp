/*
 * Draws a connector with a numbered block at each end, 3 and 7 in a row or 9 and 4 in a column.
 */
#include "session/boosters/demo_blocks.h"

#include "art/board.h"
#include "engine/kit/kit.h"

namespace tessory {
namespace {

constexpr float kBlockSize = 70;
// Half the distance between the centres: they lie 84 apart, which leaves a gap of 14 between
// blocks of 70.
constexpr float kHalfPitch = 42;

void AddBlock(Node& parent, int value, Vec2 at) {
  Node& tile = kit::AddIcon(parent, art::board::classic[value - 1], at, kBlockSize).node();
  kit::AddText(tile, std::to_string(value), {.size = 38, .shadow = 0.05f}, {{0, 3}});
}

}  // namespace

Image& AddJoinedPair(Node& parent, Axis axis) {
  const bool isRow = axis == Axis::Horizontal;
  Image& connector = kit::AddImage(parent, art::board::connector);
  connector.node().SetLocalAngle(isRow ? 0 : 90);
  const Vec2 offset = isRow ? Vec2(kHalfPitch, 0) : Vec2(0, -kHalfPitch);
  AddBlock(parent, isRow ? 3 : 9, -offset);
  AddBlock(parent, isRow ? 7 : 4, offset);
  return connector;
}

}  // namespace tessory
