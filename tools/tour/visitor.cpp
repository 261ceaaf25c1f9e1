/*
 * Drives the game as a player would, through steps that return the visitor so that they can be
 * chained. The constructor and the With methods write prefs and files that the game reads once
 * launched, so they come before Launch, Home, Open or Play. Tap builds on Until, which polls Sees
 * while the game runs on. The functions at the end make the saved games that routes start from.
 */
#include "tour/visitor.h"

#include <fmt/core.h>

#include "foundation/record/game_data.h"
#include "services/ads/ads_manager.h"

namespace tessory {
namespace {

constexpr double kTimeBetweenLooks = 0.1;
// With 0.1 seconds between looks, this allows about 40 seconds of game time before giving up.
constexpr int kMostLooks = 400;
// A button that has just come into reach may still be sliding in.
constexpr double kTimeBeforeTap = 0.6;

}  // namespace

// Stores the state of a player who has finished the tutorials, unlocked both boosters and claimed
// today's bonus. A route can override any of it by storing the same key again before the launch.
Visitor::Visitor(Driver& driver) : driver(driver) {
  With("finishTutorial", 1).With("did_complete_tutorial", 1).With("rate", 1);
  With(GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME, 1).With("refill_time", 2);
  With(GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS, 1).With("remove_all_connection", 1);
  With("coin", 240).With("bestscore_1", 12840).With("did_show_package", 1);
  const std::string now = driver.machine.clock.Now().ToStored();
  With("first_day_daily_bonus", now).With("last_time_claim_daily_bonus", now);
  With("daily_bonus_count", 1);
  // No interstitial comes between.
  WithRemote(R"({"AdBreakCooldownTime": 9999, "InterCooldownTime": 9999})");
}

Visitor& Visitor::With(std::string_view key, int value) {
  driver.machine.prefs.SetInt(key, value);
  return *this;
}

Visitor& Visitor::With(std::string_view key, std::string_view text) {
  driver.machine.prefs.SetString(key, text);
  return *this;
}

// Writes the text as the complete config file and merges nothing, so a later call must name every
// setting it needs, including the cooldowns set by the constructor.
Visitor& Visitor::WithRemote(std::string_view json) {
  const auto written =
      platform::WriteFile(driver.machine.files.DataPath("remote_config.json"), json);
  if (!written) throw DriverError(written.error);
  return *this;
}

Visitor& Visitor::WithEndless() {
  return With("highestnumber_1", 25).With("unlockedEndlessMode", 1).With("firstTimePlayEndless", 1);
}

Visitor& Visitor::Launch() {
  driver.Launch();
  return *this;
}

Visitor& Visitor::Home() { return Launch().Until("StateHome.ChooseModeClassic").Wait(); }

Visitor& Visitor::Open(const GameProgressSnapshot& saved, Mode mode) {
  const bool classic = mode == Mode::Classic;
  // The save must be in place before Home launches the game. Its key ends in the number of the
  // mode.
  With(fmt::format("gameprogress_{}", static_cast<int>(mode)), saved.ToJson()).Home();
  Tap(classic ? "StateHome.ChooseModeClassic" : "StateHome.ChooseModeEndless");
  return Until("StateGame.OnTapToPlay").Wait();
}

Visitor& Visitor::Play(const GameProgressSnapshot& saved, Mode mode) {
  return Open(saved, mode).Tap("StateGame.OnTapToPlay").Wait(1);
}

// Waits for the button itself, so callers need no Until before it. Where several buttons share a
// handler, n picks one, counting from 0.
Visitor& Visitor::Tap(std::string_view button, size_t n) {
  Until(button).Wait(kTimeBeforeTap).driver.Tap(button, n);
  return *this;
}

// Unlike Tap, this does not wait for anything first, so the board has to be ready.
Visitor& Visitor::Drag(const std::vector<Cell>& cells) {
  driver.Drag(cells);
  return *this;
}

Visitor& Visitor::Until(std::string_view landmark) {
  // Looks before waiting, so a landmark already in view costs no time.
  for (int look = 0; !Sees(landmark); ++look) {
    if (look == kMostLooks)
      throw DriverError(fmt::format("{} never came; stuck on {}", landmark, Glance().screen));
    Wait(kTimeBetweenLooks);
  }
  return *this;
}

Visitor& Visitor::UntilAdsLoad() {
  if (!driver.WaitUntil([] { return AdsManager::I().IsInterstitialAvailabie(); }))
    throw DriverError("no ad was loaded");
  return *this;
}

Visitor& Visitor::Wait(double seconds) {
  driver.Wait(seconds);
  return *this;
}

// Matches any of five things in a single observation. A short landmark such as Game can therefore
// be met by a state, a screen or a text alike.
bool Visitor::Sees(std::string_view landmark) const {
  const Observation seen = driver.State();
  return seen.screen == landmark || seen.session == landmark || seen.overlay == landmark ||
         seen.HasButton(landmark) || seen.Shows(landmark);
}

// Zeros are empty cells and stay empty when the rest is raised. The two 14s in row 5 have a gap
// between them, which leaves the way free for the drag from (5,0) to (5,2).
GameProgressSnapshot LivelyGame(int raisedBy) {
  constexpr int kRows[][kBoardCols] = {
      {0, 0, 0, 0, 0, 0},    {0, 0, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},    {0, 0, 0, 0, 0, 15},  {14, 0, 14, 0, 2, 9},
      {11, 6, 4, 16, 7, 13}, {5, 1, 10, 8, 12, 3}, {3, 7, 2, 9, 4, 6}};
  GameProgressSnapshot game{
      .score = 4315, .highestNum = 16 + raisedBy, .startFrom = 5, .gameDuration = 754};
  for (const Cell cell : kCellsFromTop) {
    if (const int value = kRows[cell.row][cell.col]) game.blocks[cell].num = value + raisedBy;
  }
  game.connectors = {{{7, 0}, {7, 1}}, {{8, 1}, {8, 2}}, {{7, 4}, {8, 4}}};
  game.blocks[{6, 5}].rewards.coin = true;
  game.blocks[{7, 2}].rewards.key = true;
  game.blocks[{8, 3}].rewards.spinWheel = true;
  return game;
}

GameProgressSnapshot GameOneMoveFrom(int value, int goalBlocks) {
  GameProgressSnapshot game{.score = 2150,
                            .numBlock20 = goalBlocks,
                            .highestNum = goalBlocks > 0 ? value : value - 1,
                            .startFrom = 5,
                            .gameDuration = 754};
  // The second pair keeps a new row from coming.
  const std::array bottom{value - 1, value - 1, 5, 3, 4, 5};
  for (int col = 0; col < kBoardCols; ++col) game.blocks[{kBottomRow, col}].num = bottom[col];
  return game;
}

GameProgressSnapshot LostGame(int continuesUsed) {
  GameProgressSnapshot game{.score = 4315, .highestNum = 18, .startFrom = 5, .gameDuration = 754};
  // Fills the board with numbers from 8 to 18 and no equal neighbours: a step right changes the
  // remainder by 3 and a step down by 2, modulo 11. Cell (0,0) gets 18 and (8,5) gets 18 - 31 % 11
  // = 9.
  for (const Cell cell : kCellsFromTop)
    game.blocks[cell].num = 18 - (cell.row * 2 + cell.col * 3) % 11;
  game.ContinueCount = continuesUsed;
  return game;
}

}  // namespace tessory
