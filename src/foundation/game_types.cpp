/*
 * Turns the mode, state and booster enums into fixed text. The views point at string literals, so
 * they stay valid for the whole run. The mode's text is also part of the rank's preference key in
 * the player's record, so a changed name would leave stored ranks unread.
 */
#include "foundation/game_types.h"

namespace tessory {

std::string_view NameOf(Mode mode) { return mode == Mode::Endless ? "Endless" : "Classic"; }

std::string_view NameOf(State state) {
  switch (state) {
    // None leaves the switch and shares the last return with numbers that have no enumerator, such
    // as 15.
    case State::None: break;
    case State::Playing: return "Playing";
    case State::Continue: return "Continue";
    case State::End: return "End";
    case State::Pause: return "Pause";
    case State::Tutorial: return "Tutorial";
    case State::Compliment: return "Compliment";
    case State::UseBooster: return "UseBooster";
    case State::Shop: return "Shop";
    case State::AdBreak: return "AdBreak";
    case State::RateUs: return "RateUs";
    case State::RequestNoti: return "RequestNoti";
    case State::Home: return "Home";
    case State::StartFrom: return "StartFrom";
    case State::FreeCoin: return "FreeCoin";
    case State::Tip: return "Tip";
    case State::SpinWheel: return "SpinWheel";
    case State::NewBlockAppear: return "NewBlockAppear";
    case State::Packages: return "Packages";
    case State::GetReward: return "GetReward";
  }
  return "None";
}

std::string_view NameOf(BoosterType booster) {
  switch (booster) {
    case BoosterType::None: break;
    case BoosterType::RemoveAllConnector: return "RemoveAllConnector";
    case BoosterType::FreezeTime: return "FreezeTime";
    case BoosterType::IncreaseNumber: return "IncreaseNumber";
  }
  return "None";
}

}  // namespace tessory
