/*
 * Plays by looking at the screen and sending touches through the driver. ReachBoard repeats
 * TapOnward until the board takes touches; the play methods then read the layout, get a path from
 * the move planner and drag along it. The audit hangs on the driver's afterFrame hook, so it runs
 * in whatever frames these calls cause.
 */
#include "bot/bot.h"

#include <algorithm>

#include "board/board.h"
#include "driver/driver.h"
#include "screens/state_manager.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// The buttons that lead back to the board, the preferred first.
constexpr std::string_view kOnwardButtons[] = {
    "Overlay.Close",
    "StateTip.OnOkClicked",
    "Compliment.OnButtonNextClicked",
    "StateGetReward.OnClaimClicked",
    "RewardAnimation.OnButtonClaimClicked",
    "PopUpDailyBonus.OnClaim",
    "DailyGoals.OnButtonCloseClicked",
    "StateRateUs.OnLaterClicked",
    "PopUpNoti.OnCloseClicked",
    "Packages.OnButtonCloseClicked",
    "PageViewBlockMgr.OnButtonUnlockCliked",
    "StateShop.OnCloseClicked",
    "StateSpinwheel.OnCloseClicked",
    "FreeCoin.OnCloseClicked",
    "StatePause.OnResumeClicked",
    "StateContinue.OnNothanksClicked",
    "StateEnd.OnReplayClicked",
    "StateStartFrom.OnButtonPlayClicked",
    "StateGame.OnTapToPlay",
    "StateGame.OnTapToContinue",
    "StateHome.ChooseModeClassic",
};
// Of a game's first continue.
constexpr int kContinuePrice = 30;
constexpr double kVideoLength = 6;
constexpr int kMostLooks = 240;
// 240 looks at 0.25 seconds apart give up after 60 seconds of waiting, not counting the time that
// taps and videos take.
constexpr double kTimeBetweenLooks = 0.25;

bool IsBoardInReach() {
  const StateManager* screens = StateManager::Find();
  return screens && screens->CurrentStateName() == "Game" && !screens->IsHoldingInput() &&
         !screens->AnyShowingPopup() && GameManager::I().state() == State::Playing &&
         !StateGame::I().IsTapToPlayShowing2() && Glance().overlay.empty();
}

}  // namespace

// The driver has one such hook, so a second bot on the same driver would take the place of the
// first.
Bot::Bot(Driver& driver, uint64_t seed) : driver_(driver), random_(seed) {
  driver_.afterFrame = [this] { audit_.Check(); };
}

// The hook holds a pointer to this bot and must not outlive it. The driver, held by reference, has
// to outlive the bot.
Bot::~Bot() { driver_.afterFrame = nullptr; }

bool Bot::ReachBoard() {
  for (int look = 0; look < kMostLooks; ++look) {
    if (IsBoardInReach()) return true;
    TapOnward();
    driver_.Wait(kTimeBetweenLooks);
  }
  return false;
}

void Bot::TapOnward() {
  // replayFrom counts from 0 and the buttons from 1, so 0 gives the name that ends in Level1.
  const std::string startPoint =
      "StateStartFrom.SelectStartFromLevel" + std::to_string(replayFrom + 1);
  if (Glance().overlay == "rewarded") driver_.Wait(kVideoLength);
  if (Glance().screen == "StartFrom" && Glance().overlay.empty()) {
    // A paid start point is closed while its video loads.
    if (!driver_.FindButton(startPoint)) return;
    driver_.Tap(startPoint);
  }
  // Read afresh here, because the wait and the tap above may have changed the screen.
  const Observation seen = driver_.State();
  // Tells whether the button was there, so any_of below stops at the first one found and a step
  // taps at most one button of the list.
  const auto tap = [&](std::string_view name) {
    if (seen.HasButton(name)) driver_.Tap(name);
    return seen.HasButton(name);
  };
  // A video's buttons come first.
  if (seen.screen == "Continue" && seen.overlay.empty() && GameManager::I().ContinueCount == 0 &&
      seen.coins >= kContinuePrice) {
    // Returns even if this button is not there yet, so a bot that can pay does not fall through to
    // the no-thanks button. With 29 coins, or after one continue, the list decides instead.
    tap("StateContinue.OnContinueByCoinClicked");
    return;
  }
  // The tip points at its booster's button, and waits for the free use.
  if (!std::ranges::any_of(kOnwardButtons, tap) && seen.screen == "Tip") {
    tap("BoosterItem.OnBoosterClicked");
  }
}

void Bot::PlayWell() {
  constexpr std::string_view kPushRow = "StateGame.OnButtonPushNewRowClicked";
  // Frames pass during this wait and the game may end or a popup open, so the reach is tested
  // afterwards.
  driver_.WaitUntil([] { return Board::I().IsStill(); });
  if (!IsBoardInReach()) return;
  const Layout layout = Board::I().CurrentLayout();
  if (const DragPath path = FindMergingMove(layout); !path.empty()) {
    driver_.Drag(path);
  } else if (driver_.FindButton(kPushRow)) {
    driver_.Tap(kPushRow);
  } else {
    DragWildly(RandomMove(layout, random_));
  }
}

void Bot::PlayToWin() {
  driver_.WaitUntil([] { return Board::I().IsStill(); });
  if (!IsBoardInReach()) return;
  const Layout layout = Board::I().CurrentLayout();
  DragPath path = FindMergingMove(layout);
  if (path.empty()) path = FindDiggingMove(layout);
  path.empty() ? DragWildly(RandomMove(layout, random_)) : driver_.Drag(path);
}

// About half the calls look for a merge; the others, and those that find none, drag to random
// cells. The layout is read without waiting, so it may be out of date before the drag ends.
void Bot::PlayWildly() {
  const Layout layout = Board::I().CurrentLayout();
  DragPath path = random_.Value() < 0.5f ? FindMergingMove(layout) : DragPath();
  if (path.empty()) path = RandomMove(layout, random_);
  DragWildly(path);
  // Mostly too soon for the blocks to have settled.
  driver_.Wait(random_.Value() < 0.2f ? 0.8 : random_.Range(0.f, 0.3f));
}

void Bot::DragWildly(const DragPath& path) {
  // Even with nothing to drag a frame passes, so a caller that loops still moves the game on.
  if (path.empty()) return driver_.Frame();
  const float cellWidth = PixelOf({0, 1}).x - PixelOf({0, 0}).x;
  // With cells 100 pixels wide, the point lies up to 49 pixels from the centre on either axis.
  const auto somewhereIn = [&](Cell cell) {
    const PixelPoint center = PixelOf(cell);
    return PixelPoint{center.x + cellWidth * random_.Range(-0.49f, 0.49f),
                      center.y + cellWidth * random_.Range(-0.49f, 0.49f)};
  };
  driver_.Down(somewhereIn(path.front()));
  for (Cell cell : std::span(path).subspan(1)) {
    // Each move takes a frame, so the random count sets how long the finger lingers at a cell.
    for (int frames = random_.Range(1, 9); frames > 0; --frames) driver_.Move(somewhereIn(cell));
  }
  driver_.Up();
}

}  // namespace tessory
