/*
 * Reads the developer switches from the settings into one CheatFlags for the run, then applies
 * some of them by overwriting the live constants. Code elsewhere asks Flags(), while ApplyGoal and
 * ApplyCompliments must be called at the right moment to have an effect.
 */
#include "foundation/dev/cheat_manager.h"

#include "art/board.h"
#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "foundation/constant.h"
#include "platform/storage/settings.h"

namespace tessory {
namespace {

constexpr float kFastTimers = 100;
constexpr int kStarGoal = 12;

}  // namespace

CheatFlags::CheatFlags() : spriteBlockStar(art::board::star_block) {
  const platform::Settings& settings = Device().settings;
  const auto isOn = [&](const std::string& name) { return settings.GetBool("developer." + name); };
  isEnabled = isOn("enabled");
  // Without the main switch the rest keep their defaults, whatever the settings hold.
  if (!isEnabled) return;

  isCheatingMap = isOn("isCheatingMap");
  isCheatingSaveGame = isOn("isCheatingSaveGame");
  isCheatingScreenColor = isOn("isCheatingScreenColor");
  isCheatingCompliment = isOn("isCheatingCompliment");
  isCheatingStarIsNumber15 = isOn("isCheatingStarIsNumber15");
  isCheatingPowerOfTwoNumber = isOn("isCheatingPowerOfTwoNumber");
  if (isOn("isCheatingFastShowInterstitial")) timeFactor = kFastTimers;
  if (isOn("isCheatingRate")) timeCheatRating = kFastTimers;
  TIME_PUSH_ROW = settings.GetFloat("developer.timePushRow", TIME_PUSH_ROW);
  // Text that does not parse as a colour leaves the default in place.
  cheatColor = Color::Parse(settings.GetString("developer.cheatColor")).value_or(cheatColor);
  saveGameData = settings.GetString("developer.strSaveGame");
}

const CheatFlags& CheatManager::Flags() { return PerRun<CheatFlags>(); }

void CheatManager::ApplyGoal() {
  int& goal = Constant::Live().HIGHEST_NUMBER_CAN_REACH_IN_NUMBERS;
  if (Flags().isCheatingPowerOfTwoNumber) goal = kPowerOfTwoGoal;
  // Tested last, so with both switches on the goal is 12, not 11. With neither, it stays as it
  // was.
  if (Flags().isCheatingStarIsNumber15) goal = kStarGoal;
}

void CheatManager::ApplyCompliments() {
  if (!Flags().isCheatingCompliment) return;
  Constant::Live().COMPLIMENT_NUMBERS = {6, 7, 8, Constant::Live().HIGHEST_NUMBER_CAN_REACH};
}

}  // namespace tessory
