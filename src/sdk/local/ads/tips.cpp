/*
 * Holds the tips as data: a title, a text, the starting pieces and the steps that TipPlay acts
 * out. The small functions keep the step lists readable, and TipAt hands out one tip by index.
 */
#include "sdk/local/ads/tip_play.h"

namespace tessory::sdk {
namespace {

using Step = Tip::Step;

Step Drag(int piece, Vec2 to) { return {Step::Drag, piece, to}; }
Step Fall(int piece, Vec2 to) { return {Step::Fall, piece, to}; }
Step Merge(int piece, int other) { return {.kind = Step::Merge, .piece = piece, .other = other}; }
Step Saw(int piece) { return {Step::Saw, piece}; }
Step Cheer(const char* words) { return {.kind = Step::Cheer, .words = words}; }

// Step arguments are indexes into the tip's own pieces, not block values. In the first tip, piece
// 0 is a 3 that is dragged beside piece 1, also a 3, and then merges down the column into 4, 5 and
// 6.
const Tip kTips[] = {
    {"Chain reaction",
     "Stack numbers in order, and one drop merges them all.",
     {{3, {0, 2}},
      {3, {3, 2}},
      {4, {3, 1}},
      {5, {3, 0}},
      {7, {0, 1}},
      {2, {0, 0}},
      {9, {1, 0}},
      {8, {2, 0}}},
     {Drag(0, {2, 2}), Merge(0, 1), Merge(0, 2), Merge(0, 3), Cheer("Combo 3")}},
    {"Dig it out",
     "Move a block aside to reach the one beneath it.",
     {{7, {1, 1}}, {4, {1, 0}}, {4, {3, 0}}, {2, {0, 0}}},
     {Drag(0, {0, 1}), Drag(1, {2, 0}), Merge(1, 2), Cheer("Nice!")}},
    {"Joined blocks",
     "Blocks with a joint are dragged and fall as one.",
     {{6, {0, 1}}, {9, {1, 1}, 0}, {6, {2, 0}}, {2, {0, 0}}, {8, {1, 0}}, {3, {3, 0}}},
     {Drag(0, {2, 1}), Merge(0, 2), Cheer("Clever!")}},
    {"Saw them apart",
     "The saw breaks every joint, and loose blocks fall.",
     {{7, {1, 2}}, {5, {2, 2}, 0}, {5, {2, 0}}, {3, {1, 1}}, {9, {1, 0}}, {4, {0, 0}}, {2, {3, 0}}},
     {Saw(1), Fall(1, {2, 1}), Merge(1, 2), Cheer("Free!")}},
    {"Go for 25",
     "Two 24s make the golden block, and unlock Endless mode.",
     {{24, {0, 1}}, {24, {3, 0}}, {15, {0, 0}}, {20, {1, 0}}, {12, {2, 0}}},
     {Drag(0, {3, 1}), Merge(0, 1), Cheer("Amazing!")}},
};

}  // namespace

// With 5 tips, index 7 gives the third. The table is static, so a TipPlay can keep the reference.
const Tip& TipAt(size_t index) { return kTips[index % std::size(kTips)]; }

}  // namespace tessory::sdk
