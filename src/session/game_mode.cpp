/*
 * Switches the game between its two modes by changing the stored mode, the live rules and the skin
 * together, so that goal, milestones and looks agree.
 */
#include "session/game_mode.h"

#include "cosmetics/looks/skin_manager.h"
#include "foundation/constant.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"
#include "session/game_manager.h"

namespace tessory {

void PrepareMode(Mode mode) {
  Constant::LiveEntries& rules = Constant::Live();
  if (mode == Mode::Classic) {
    GameData::SetToClassic();
    rules.HIGHEST_NUMBER_CAN_REACH = rules.HIGHEST_NUMBER_CAN_REACH_IN_NUMBERS;
    // The list closes with the goal, so the goal has to be assigned first.
    rules.COMPLIMENT_NUMBERS = {10, 15, 20, 24, rules.HIGHEST_NUMBER_CAN_REACH};
  } else {
    GameData::SetToEndless();
    rules.HIGHEST_NUMBER_CAN_REACH = Constant::HIGHEST_NUMBER_CAN_REACH_IN_ENDLESS;
    rules.COMPLIMENT_NUMBERS = {10, 15, 20, 25, 50, 100, rules.HIGHEST_NUMBER_CAN_REACH};
  }
  // Comes after both branches, whose assignments would replace anything written to the milestones
  // earlier.
  CheatManager::ApplyCompliments();
  GameManager::I().currentMode = mode;

  const int skin = mode == Mode::Classic ? SkinManager::kClassicSkin : SkinManager::kEndlessSkin;
  GameData::SetCurrentSkin(skin);
  SkinManager::I().SetSkin(skin);
}

}  // namespace tessory
