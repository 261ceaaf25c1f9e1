/*
 * Holds the fixed numbers, tables and texts of the game as compile-time constants, and declares
 * the shapes and texts that constant.cpp defines. Values that may change are in LiveEntries and
 * are reached through Live(); some start out equal to a constant here, but changing one does not
 * change the other. Several arrays are read by position, so their order matters as much as their
 * values.
 */
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "foundation/cell.h"
#include "foundation/game_types.h"

// The game's rules and tuning. Durations are in seconds. What changes during a run is in Live().
namespace tessory::Constant {

// ---- Goals.

inline constexpr int HIGHEST_NUMBER_CAN_REACH_IN_LETTERS = 26;
inline constexpr int HIGHEST_NUMBER_CAN_REACH_IN_ENDLESS = 1'000'000;
inline constexpr int COMPLIMENT_PER_X_NUMBER = 5;

// ---- The board. A shape is the offsets of its other blocks from its first.

using Offsets = std::initializer_list<Cell>;
using Shapes = std::initializer_list<Offsets>;

// Up, down, left and right. A sum can fall off the board, as {0, 0} plus {-1, 0} gives row -1, and
// Grid does not check its index, so test the cell with IsValidPosition first.
inline constexpr std::array<Cell, 4> NEIGHBORS_OFFSET{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
// Both sides and the three cells above; nothing from the row below.
inline constexpr std::array<Cell, 5> NEIGHBORS_OFFSET_2{
    {{-1, 0}, {-1, -1}, {0, -1}, {0, 1}, {-1, 1}}};
// Both sides and the three cells below.
inline constexpr std::array<Cell, 5> NEIGHBORS_OFFSET_3{{{0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
// All eight cells around; the first four keep the order of NEIGHBORS_OFFSET.
inline constexpr std::array<Cell, 8> NEIGHBORS_OFFSET_4{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// Each is an initializer_list, which only refers to its elements, so copying one does not copy the
// shapes.
extern const Shapes BLOCK2, BLOCK3, BLOCK3_2, BLOCK4, BLOCK_EXCEPTION, BLOCK_EXCEPTION_2;

inline constexpr float COIN_SPAWN_RATIO = 0.05f;
// Weights of a new row holding 3, 4 or 5 different values.
inline constexpr std::array DIFFERENT_VALUE_RATIO{10, 45, 45};
// Equal to the defaults of BLOCK_RANDOM_RATIO_PRE_5Z, but a change there leaves this as it is.
inline constexpr std::array BLOCK_RANDOM_RATIO{40, 40, 20};
// Weights of the BLOCK2 shapes before the fifth goal block, and from it on.
inline constexpr std::array BLOCK2_RANDOM_DIRECTION_RATIO1{30, 50, 30};
// Weights count against their sum, which need not be 100: here each direction gets 50 of 150, a
// third, while in the line above "up" gets 50 of 110, about 45%.
inline constexpr std::array BLOCK2_RANDOM_DIRECTION_RATIO2{50, 50, 50};
inline constexpr int NUMBER_TO_START_DYNAMIC_RANDOM = 35;
inline constexpr float NUM_BLOCK_MAX_BEGIN_HARD = 5;
inline constexpr float MIN_TIME_PUSH_ROW = 8;
inline constexpr float HINT_TIME = 4;

// ---- Animation.

inline constexpr float BLOCK_SPEED_MAX = 3;
inline constexpr float BLOCK_SPEED_MIDDLE = 0.8f;
inline constexpr float BLOCK_SPEED_MIN = 0.5f;
inline constexpr float LIMIT_DISTANCE = 0.135f;
inline constexpr float ONE_ROW_MOVE_TIME = 0.08f;
inline constexpr float TIME = 0.1f;
inline constexpr float MERGE_TIME = 0.2f;
inline constexpr float TIME_PUSH_ROW_DURATION = 0.2f;
inline constexpr float SCALE_TO_DESTROY_DURATION = 0.2f;
inline constexpr float GRAYSCALE_DURATION = 0.3f;
inline constexpr float MAX_TIME_GAMEOVER_EFFECT_DURATION = 1.5f;
inline constexpr float DELAY_TIME_HIDE_TEXT_COMBBO = 0.8f;
inline constexpr float ANIM_SHOW_COMBO_DURATION = 0.125f;
inline constexpr float INCREASE_SCORE_DURATION = 0.15f;
inline constexpr float FIXED_DELTA_TIME = 0.01684575f;
// The music fades last this long too, so it also sets how soon a fade-out pauses the music.
inline constexpr float ANIMATION_DURATION = 0.4f;
inline constexpr float HAND_SAW_SPEED = 0.7f;
inline constexpr float COIN_EFFECT_SCALE = 1.25f;
inline constexpr float HAND_SCALE = 0.35f;
inline constexpr float FONT_SIZE_SCALE = 0.9f;
inline constexpr float BACKGROUND_ALPHA = 0.875f;
inline constexpr float HIDE_YPOSITION = 1000;
inline constexpr float HIDE_YPOSITION2 = 1516;
inline constexpr float HIDE_YPOSITION3 = 1200;

// ---- Session, screens and the economy.

inline constexpr std::array STATE_CAN_GO_HOME{State::Playing, State::End, State::Pause, State::Shop,
                                              State::UseBooster};
// The size is written out because string_view is not deduced from plain literals. Change it with
// the list: too small does not compile, and too large adds an empty name at the end.
inline constexpr std::array<std::string_view, 6> SCREENS_CAN_SAVE_GAME{
    "Game", "Compliment", "AdBreak", "RateUs", "Pause", "Tip"};
inline constexpr std::array<std::string_view, 2> SCREENS_NOT_SHOW_LOADING{"AdBreak", "Compliment"};

inline constexpr int START_FROM_LEVEL1 = 5;
inline constexpr int START_FROM_LEVEL2 = 10;
inline constexpr int START_FROM_LEVEL3 = 18;
inline constexpr int START_FROM_LEVEL4 = 20;
inline constexpr std::array START_FROM_INDEX{START_FROM_LEVEL1, START_FROM_LEVEL2,
                                             START_FROM_LEVEL3};
inline constexpr std::array START_FROM_ARR = START_FROM_INDEX;
inline constexpr int START_FROM_LEVEL2_COIN_PRICE = 30;
inline constexpr int START_FROM_LEVEL3_COIN_PRICE = 50;
inline constexpr int START_FROM_LEVEL2_COIN_PRICE_ENDLESS = 30;
inline constexpr int START_FROM_LEVEL3_COIN_PRICE_ENDLESS = 100;

inline constexpr bool OPEN_BOOSTERS_TUTORIAL = true;
// By BoosterType.
inline constexpr std::array BOOSTER_PRICES{50, 30, 30};
inline constexpr std::array BOOSTER_UPPER_LIMITS{250, 200, 300};
inline constexpr int VALUE_UP = 10;
inline constexpr float FREEZE_TIME = 10;

inline constexpr int BONUS_COIN_MULTIPLE_X7 = 7;
inline constexpr int BONUS_COIN_MULTIPLE_X9 = 9;
inline constexpr int BONUS_COIN_MULTIPLE_X15 = 15;
inline constexpr int BASE_COIN_TO_GET_NORMAL = 10;
inline constexpr int BASE_COIN_TO_GET_ENDLESS = 10;
inline constexpr std::array COIN_COMPLIMENT_CLASSIC{10, 20, 70, 180};
inline constexpr std::array COIN_COMPLIMENT_ENDLESS{10, 40, 70, 360};
inline constexpr int NUM_VIDEO_TO_WATCH = 2;

// The classic_time keys end in the numbers of START_FROM_INDEX, 5, 10 and 18, but as plain text,
// so changing a level does not rename its key.
inline constexpr std::array<std::string_view, 7> KEYS_LEADERBOARD{
    "classic_score",   "classic_goal_blocks", "classic_time_5",        "classic_time_10",
    "classic_time_18", "endless_score",       "endless_highest_number"};

// ---- Texts.

inline constexpr std::string_view kTitleGradient = "tmp_font_score_gradient_atlas_title";
// The default gradient is a compile-time constant, so it is ready when texts are built at startup.
std::string ToGradient(std::string_view text, std::string_view gradient = kTitleGradient);

inline constexpr std::string_view STRING_PLAY = "PLAY";
inline constexpr std::string_view STRING_WATCH = "WATCH";
inline constexpr std::string_view HASHTAG = "#tessory";
inline constexpr std::array<std::string_view, 5> PRAISE_TEXTS{"Amazing!", "Awesome!", "Beautiful!",
                                                              "Perfect!", "Great!"};
// The goal block is drawn where the tab stands.
inline constexpr std::string_view STR_GET_25_TO_UNLOCK =
    "Reach \tto unlock <color=#C11200>Endless Mode</color>";
inline constexpr std::string_view STR_ENDLESS_UNLOCKED =
    "<color=#C11200>Endless Mode</color> is unlocked!";
inline constexpr std::string_view STR_ENDLESS_FIRST_TIME_OPEN =
    "Create the maximum number possible!";
inline constexpr std::string_view STR_BOOSTER_REMOVE_ALL_CONNECTOR =
    "Break the joints between blocks";
inline constexpr std::string_view STR_BOOSTER_INCREASE_VALUE = "to increase block value";
inline constexpr std::array<std::string_view, 5> VOWELS{"A", "E", "O", "I", "U"};
extern const std::string MSG_FIRST_TIME_ENDLESS;
// By tutorial step.
extern const std::array<std::string, 10> TUTORIAL_STRINGS;

// ---- Sounds and colours.

extern const std::array<std::string_view, 63> SOUNDS;
// Without ".mp3", because AudioManager stores names that way; with it the lookup would fail and
// nothing would play.
inline constexpr std::array<std::string_view, 3> RANDOM_SOUND_MERGE{"Merge_Sound1", "Merge_Sound2",
                                                                    "Merge_Sound3"};

// Channels run from 0 to 1; this is 86, 61 and 43 out of 255.
inline constexpr Color NORMAL_COLOR{0.3372549f, 0.2392157f, 0.1686275f, 1};
// White, so that a blend to WHITE_COLOR changes only the alpha.
inline constexpr Color TRANSPARENT_COLOR{1, 1, 1, 0};
inline constexpr Color WHITE_COLOR{1, 1, 1, 1};
inline constexpr Color WHITE_WITH_TRANSPARENT_COLOR{1, 1, 1, 0.75f};
inline constexpr Color WHITE_WITH_TRANSPARENT_COLOR2{1, 1, 1, 0.85f};

// The entries that the mode, the tutorial, remote configuration or a developer switch may change.
struct LiveEntries {
  // Starts equal to the last of COMPLIMENT_NUMBERS. Code that moves the goal has to change both,
  // or that list no longer ends in it.
  int HIGHEST_NUMBER_CAN_REACH = 26;
  int HIGHEST_NUMBER_CAN_REACH_IN_NUMBERS = 25;
  // The last is always the goal.
  std::vector<int> COMPLIMENT_NUMBERS{10, 15, 20, 24, 26};

  // Weights of 2-, 3- and 4-block shapes before the fifth goal block, and from it on.
  std::vector<int> BLOCK_RANDOM_RATIO_PRE_5Z{40, 40, 20};
  // Out of 100, two-block shapes drop from 40 to 10, while three-block ones rise from 40 to 50 and
  // four-block ones from 20 to 40.
  std::vector<int> BLOCK_RANDOM_RATIO_AFTER_5Z{10, 50, 40};
  float TIME_PUSH_ROW = 10.5f;
  std::array<float, 4> TIME_PUSH_ROW_LIST{15, 14, 14, 13};
  std::array<float, 4> TIME_PUSH_ROW_ENDLESS_LIST{15, 15, 20, 24};

  float CIRCLE_MOTION_SPEED = 20;
  float CIRCLE_ROTATE_SPEED = 5;

  // Two hours.
  float TIME_AUTO_GO_HOME = 7200;
  int DEFAULT_START_FROM = 0;
  int REWARD_TO_REVIVE = 3;
  int REWARD_COIN = 10;
  float RATING_SHOW_RATE = 0.25f;
  float ASK_NOTI_SHOW_RATE = 0.25f;
  // For each continue already used: whether a video may pay, and the coin price.
  std::string CONTINUE_CONFIGS = "1|30,1|60,1|90,0|300";
};

// Hold the result by reference to change an entry; writing to a copy leaves the run's values as
// they were.
LiveEntries& Live();

}  // namespace tessory::Constant
