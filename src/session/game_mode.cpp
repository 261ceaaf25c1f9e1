#include "session/game_mode.h"

#ifdef HAS_LOOKS
#include "cosmetics/looks/skin_manager.h"
#endif
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

constexpr int kClassicSkin = 1;
constexpr int kEndlessSkin = 2;

}  // namespace

void PrepareMode(Mode mode) {
  Constant::LiveEntries& rules = Constant::Live();
  if (mode == Mode::Classic) {
    GameData::SetToClassic();
    rules.HIGHEST_NUMBER_CAN_REACH = rules.HIGHEST_NUMBER_CAN_REACH_IN_NUMBERS;
    rules.COMPLIMENT_NUMBERS = {10, 15, 20, 24, rules.HIGHEST_NUMBER_CAN_REACH};
  } else {
    GameData::SetToEndless();
    rules.HIGHEST_NUMBER_CAN_REACH = Constant::HIGHEST_NUMBER_CAN_REACH_IN_ENDLESS;
    rules.COMPLIMENT_NUMBERS = {10, 15, 20, 25, 50, 100, rules.HIGHEST_NUMBER_CAN_REACH};
  }
  GameManager::I().currentMode = mode;

  const int skin = mode == Mode::Classic ? kClassicSkin : kEndlessSkin;
  GameData::SetCurrentSkin(skin);
#ifdef HAS_LOOKS
  SkinManager::I().SetSkin(skin);
#endif
}

}  // namespace tessory
