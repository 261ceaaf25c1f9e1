#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "foundation/record/game_data.h"
#include "platform/log.h"

namespace tessory {

// The whole game in the driver, on a fresh data folder. Store preferences before launching.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(const DriverOptions& options = {}) : game(options) { Log::SetEnabled(false); }

  platform::Preferences& prefs() { return game.machine.prefs; }

  // The record of a player who is past the tutorial and both booster tips.
  void SkipTutorials() {
    for (const std::string_view key :
         {std::string_view("finishTutorial"), std::string_view("did_complete_tutorial"),
          GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME,
          GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS}) {
      prefs().SetInt(key, 1);
    }
  }

  // So that nothing covers Home at the launch.
  void ClaimTodaysBonus() {
    for (const char* key : {"first_day_daily_bonus", "last_time_claim_daily_bonus"}) {
      prefs().SetString(key, game.machine.clock.Now().ToStored());
    }
    prefs().SetInt("daily_bonus_count", 1);
  }

  // Until the launch screen has gone.
  void Launch() {
    game.Launch();
    ASSERT_TRUE(game.WaitUntil([] { return Glance().screen != "Launch"; }));
    game.Wait(1.5);
  }

  void Relaunch() {
    game.Quit();
    Launch();
  }

  // Until it is current and takes touches.
  [[nodiscard]] bool WaitForScreen(std::string_view name, double limit = 30) {
    return game.WaitUntil(
        [&] {
          const Observation seen = Glance();
          return seen.screen == name && !seen.shield;
        },
        limit);
  }

  // Until it can be reached and has stopped moving.
  [[nodiscard]] bool WaitForButton(std::string_view name, double limit = 30) {
    std::optional<PixelPoint> last;
    return game.WaitUntil(
        [&] {
          const std::optional<PixelPoint> now = game.FindButton(name);
          const auto before = std::exchange(last, now);
          return now && before && std::hypot(now->x - before->x, now->y - before->y) < 2;
        },
        limit);
  }

  // Waits for the button first. Throws, failing the test, if it never comes.
  void Tap(std::string_view name, size_t n = 0) {
    std::ignore = WaitForButton(name);
    game.Tap(name, n);
  }

  void DoubleTap(std::string_view name) {
    ASSERT_TRUE(WaitForButton(name));
    const PixelPoint at = *game.FindButton(name);
    game.TapAt(at);
    game.TapAt(at);
  }

  Driver game;
};

}  // namespace tessory
