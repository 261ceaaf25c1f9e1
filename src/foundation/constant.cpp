/*
 * Defines the block shapes, the texts that are built at startup, the list of sound files, and the
 * access to the values that change during a run. The strings are initialized from top to bottom,
 * so the shared phrases must stand above TUTORIAL_STRINGS. A global in another file must not read
 * them during its own initialization, because the order between files is not fixed.
 */
#include "foundation/constant.h"

#include "engine/core/per_run.h"
#include "foundation/util/utilities.h"

namespace tessory::Constant {

// Offsets are row, then column, from the first block: with that block at row 4, column 2, the
// partner is at {4, 1}, {3, 2} or {4, 3}. The order is left, up, right, and the BLOCK2 direction
// weights follow it. No shape in these lists reaches below its first block.
const Shapes BLOCK2{{{0, -1}}, {{-1, 0}}, {{0, 1}}};
// A row of three, then the two corners with a block above.
const Shapes BLOCK3{{{0, -1}, {0, 1}}, {{-1, 0}, {0, -1}}, {{-1, 0}, {0, 1}}};
// Only the corners of BLOCK3, without the flat row.
const Shapes BLOCK3_2{{{-1, 0}, {0, -1}}, {{-1, 0}, {0, 1}}};
// A row of three with a fourth block above its left or right end, then rows of four that run on to
// the right or left.
const Shapes BLOCK4{{{0, -1}, {0, 1}, {-1, -1}},
                    {{0, -1}, {0, 1}, {-1, 1}},
                    {{0, -1}, {0, 1}, {0, 2}},
                    {{0, -1}, {0, 1}, {0, -2}}};
// Only flat shapes, of two or four blocks; the row of three is left out.
const Shapes BLOCK_EXCEPTION{
    {{0, -1}}, {{0, 1}}, {{0, -1}, {0, 1}, {0, 2}}, {{0, -1}, {0, 1}, {0, -2}}};
// The shapes of BLOCK3 and BLOCK4 together, so none has just two blocks. They are written out
// again, so a change to either list does not reach this one.
const Shapes BLOCK_EXCEPTION_2{{{-1, 0}, {0, -1}},         {{-1, 0}, {0, 1}},
                               {{0, -1}, {0, 1}},          {{0, -1}, {0, 1}, {0, 2}},
                               {{0, -1}, {0, 1}, {0, -2}}, {{0, -1}, {0, 1}, {-1, -1}},
                               {{0, -1}, {0, 1}, {-1, 1}}};

// Runs during startup for the texts below, so ConvertToGradient can't rely on a global of another
// file that needs code to initialize it.
std::string ToGradient(std::string_view text, std::string_view gradient) {
  return Utilities::ConvertToGradient(text, gradient);
}

const std::string MSG_FIRST_TIME_ENDLESS = ToGradient("Create the maximum number possible.");

namespace {

const std::string kDragAndDrop = ToGradient("Drag") + " and " + ToGradient("drop") +
                                 " tiles with the " + ToGradient("same value.");
const std::string kKeepGoing = "Great! " + ToGradient("Keep going...");

}  // namespace

// The position is the step, so steps 0, 1 and 3 each keep an entry though they share one text.
const std::array<std::string, 10> TUTORIAL_STRINGS{
    kDragAndDrop,
    kDragAndDrop,
    ToGradient("Move tile") + " out of the way to make a match.",
    kDragAndDrop,
    kKeepGoing,
    kKeepGoing,
    "",
    "You get " + ToGradient("a new row") + " when\nyou run " + ToGradient("out of moves."),
    "...or when " + ToGradient("the timer runs out!"),
    ToGradient("GOAL"),
};

// AudioManager knows a sound by its name here without ".mp3", in the same upper and lower case.
// The count is also part of the header's declaration: one name more does not compile until both
// are raised, and one fewer leaves an empty view at the end.
const std::array<std::string_view, 63> SOUNDS{"Achievement2.mp3",
                                              "ButtonClick.mp3",
                                              "PickCoin3.mp3",
                                              "VatPham2.mp3",
                                              "lose_orchestral.mp3",
                                              "cartoon_fail.mp3",
                                              "goal_completed.mp3",
                                              "Matching5.mp3",
                                              "_match_1.mp3",
                                              "_match_2.mp3",
                                              "_match_3.mp3",
                                              "spin.mp3",
                                              "win2.mp3",
                                              "collect_coin.mp3",
                                              "use_booster.mp3",
                                              "handsawing.mp3",
                                              "slice_vip.mp3",
                                              "heart_broken.mp3",
                                              "MakeZ.mp3",
                                              "ZMoveToHolder.mp3",
                                              "YouWin.mp3",
                                              "combo.mp3",
                                              "popup_slide.mp3",
                                              "ad_break.mp3",
                                              "Short_Whoosh_12.mp3",
                                              "Ding4.mp3",
                                              "WoodDrop1.mp3",
                                              "areablaster.mp3",
                                              "BigBonus.mp3",
                                              "button.mp3",
                                              "ButtonGameOver.mp3",
                                              "Clock.mp3",
                                              "clock_ticking.mp3",
                                              "ClockEnd.mp3",
                                              "compliment.mp3",
                                              "ConfettiCannons.mp3",
                                              "continue.mp3",
                                              "Decide.mp3",
                                              "ding.mp3",
                                              "Disappear.mp3",
                                              "DisappearINF.mp3",
                                              "Mystery.mp3",
                                              "Pop.mp3",
                                              "positive.mp3",
                                              "Put.mp3",
                                              "Score.mp3",
                                              "Select.mp3",
                                              "Shoot.mp3",
                                              "Short_Whoosh_1.mp3",
                                              "Short_Whoosh_7.mp3",
                                              "sound_appear_2.mp3",
                                              "Successful.mp3",
                                              "TapToPlay.mp3",
                                              "Ticking.mp3",
                                              "time_up.mp3",
                                              "ui_decline.mp3",
                                              "warning2.mp3",
                                              "OutOfLine.mp3",
                                              "win.mp3",
                                              "Merge_Sound3.mp3",
                                              "Merge_Sound1.mp3",
                                              "Merge_Sound2.mp3",
                                              "Merge_Sound3.mp3"};

// Returns a reference to the run's own entries, so what one caller writes the next one reads.
LiveEntries& Live() { return PerRun<LiveEntries>(); }

}  // namespace tessory::Constant
