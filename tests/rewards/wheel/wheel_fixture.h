#pragma once

#include "services/remote/firebase_remote_config_mgr.h"
#include "support/game_fixture.h"

namespace tessory {

// A player past the tutorials, who has had today's bonus.
class OffersTest : public GameTest {
 protected:
  OffersTest() {
    SkipTutorials();
    for (const char* key : {"first_day_daily_bonus", "last_time_claim_daily_bonus"}) {
      prefs().SetString(key, game.machine.clock.Now().ToStored());
    }
  }

  void LaunchToHome() {
    Launch();
    ASSERT_TRUE(WaitForButton("StateHome.OnButtonSpinWheelClicked"));
  }

  static RemoteValues& Tuning() { return FirebaseRemoteConfigMgr::Values(); }
  static int Coins() { return GameData::GetCoin(); }

  // Taps on the spot where the button was, as fast as a finger can.
  void Hammer(std::string_view name, size_t n = 0) {
    ASSERT_TRUE(WaitForButton(name)) << name;
    const PixelPoint at = *game.FindButton(name, n);
    for (int i = 0; i < 8; ++i) game.TapAt(at);
  }

  void WatchVideo(std::string_view button, double seconds = 6) {
    Tap(button);
    ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay == "rewarded"; }));
    game.Wait(seconds);
    Tap("Overlay.Close");
    ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay.empty(); }));
    game.Wait(0.5);
  }
};

}  // namespace tessory
