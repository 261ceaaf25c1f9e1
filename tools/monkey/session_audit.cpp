#include "monkey/session_audit.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "board/board.h"
#include "foundation/record/game_data.h"
#include "rewards/free_coin/free_coin.h"
#include "screens/state_manager.h"
#include "sdk/local/overlay/overlay.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// In frames.
constexpr int kLongestRestAtZero = 4 * 60;

// The session states that may go with each screen while nothing moves.
struct ScreenStates {
  std::string_view screen;
  std::vector<State> states;
};
const ScreenStates kScreenStates[] = {
    {"Home", {State::None, State::Home}},
    // A key flies to the packages button, and its screen follows once the game is free.
    {"Game", {State::Playing, State::Tutorial, State::UseBooster, State::Packages}},
    {"FreeCoin", {State::FreeCoin, State::Home, State::Shop}},
    {"Pause", {State::Pause}},
    {"ChooseMode", {State::Pause}},
    {"Shop", {State::Shop}},
    {"Compliment", {State::Compliment}},
    {"GetReward", {State::Compliment, State::GetReward}},
    {"RateUs", {State::GetReward}},
    {"AdBreak", {State::AdBreak}},
    {"Continue", {State::Continue}},
    {"End", {State::End}},
    {"StartFrom", {State::StartFrom}},
    {"Package", {State::Packages}},
    {"SpinWheel", {State::SpinWheel}},
    {"Tip", {State::Tip, State::UseBooster}},
};

bool IsIdle(const StateManager& screens) { return !screens.IsBusy() && !screens.IsHoldingInput(); }

bool IsGameScreenClear(const StateManager& screens) {
  return screens.IsGameFree() && IsIdle(screens) && !screens.AnyShowingPopup() &&
         !FreeCoin::I().IsShowing() && sdk::Overlay::TopName().empty() &&
         !StateGame::I().IsTapToPlayShowing2() && !StateGame::I().isShowingTapToContinue;
}

// The dial may stop at 0 for a held block, the tap panels, a booster, the game over and the
// tutorial, and only for them.
bool IsFreeGame(const StateManager& screens) {
  const GameManager& session = GameManager::I();
  return IsGameScreenClear(screens) && session.state() == State::Playing &&
         session.usingBooster == BoosterType::None && GameData::IsFinishTutorial() &&
         Board::I().IsStill();
}

}  // namespace

std::string SessionAudit::Check() {
  const StateManager* screens = StateManager::Find();
  if (!screens || !screens->IsActiveAndEnabled() || !GameManager::Find() || !Board::Find() ||
      !StateGame::Find() || !FreeCoin::Find()) {
    restingFrames_ = 0;
    return "";
  }
  if (std::string fault = CheckStateFitsScreen(); !fault.empty()) return fault;
  return CheckTheDialRuns();
}

std::string SessionAudit::CheckStateFitsScreen() const {
  const StateManager& screens = StateManager::I();
  if (!IsIdle(screens)) return "";
  // The free-coin popup sets a state of its own.
  const std::string_view screen =
      FreeCoin::I().IsShowing() ? "FreeCoin" : screens.CurrentStateName();
  const State state = GameManager::I().state();
  const auto fits = [&](const ScreenStates& pair) {
    return pair.screen == screen && std::ranges::count(pair.states, state) > 0;
  };
  if (std::ranges::any_of(kScreenStates, fits)) return "";
  return fmt::format("the session is {} on {}", NameOf(state), screen);
}

std::string SessionAudit::CheckTheDialRuns() {
  const bool rests = IsFreeGame(StateManager::I()) && Board::I().timeCounter <= 0;
  restingFrames_ = rests ? restingFrames_ + 1 : 0;
  if (restingFrames_ <= kLongestRestAtZero) return "";
  return "the dial rests at 0 on a free game with nothing held";
}

}  // namespace tessory
