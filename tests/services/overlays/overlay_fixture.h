/*
 * Launches the online services in an otherwise empty scene and gives tests short ways to reach
 * what they leave on the machine. A second launch quits the running game first but keeps the
 * machine with its files and settings.
 */
#pragma once

#include "engine/core/per_run.h"
#include "sdk/local/local_analytics.h"
#include "sdk/services.h"
#include "services/online_services.h"
#include "support/game_fixture.h"

namespace tessory {

// The services over an empty scene, played through the driver.
class OverlayTest : public GameTest {
 protected:
  void LaunchServices() {
    if (game.IsRunning()) game.Quit();
    game.Launch({"Services", [](Node& scene) { AddOnlineServices(scene); }});
    game.Wait(0.5);
  }

  void Configure(std::string_view json) { game.machine.settings.Merge(json); }
  static sdk::Services& services() { return PerRun<sdk::Services>(); }
  std::vector<std::string>& links() { return game.machine.system.links; }
  std::string UsageLog() {
    return platform::ReadFile(game.machine.files.DataPath(sdk::kAnalyticsFile)).value_or("");
  }

  // Half a second lets an overlay finish opening or closing before the state is read.
  Observation Settled() {
    game.Wait(0.5);
    return game.State();
  }

  void ScrollToEnd() {
    for (int swipe = 0; swipe < 4; ++swipe) {
      game.Down({270, 700});
      // The finger goes from 700 to 250 in steps of 50, so four swipes drag 1800 in all.
      for (float y = 700; y > 200; y -= 50) game.Move({270, y});
      game.Up();
    }
    game.Wait(2);
  }
};

}  // namespace tessory
