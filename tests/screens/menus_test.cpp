/*
 * Covers the pause menu, the settings and the policy page by tapping through the real screens. The
 * pause tests start from a saved game, leave the pause in different ways, and compare the board,
 * the score or the preferences afterwards. The settings tests work from Home and also look at the
 * clipboard and the event log. Both suite names stand for the same fixture, so a change to it
 * reaches both.
 */
#include "menus_fixture.h"
#include "screens/menus/policy_controller.h"
#include "screens/menus/state_pause.h"
#include "screens/panel_background_state.h"

namespace tessory {
namespace {

using PauseTest = MenusTest;
using SettingsTest = MenusTest;

TEST_F(PauseTest, ResumesTheSameGameAfterItsInterstitial) {
  Play();
  Pause();
  game.Wait(35);
  // Taken before the ad, so the final comparison shows that the board came through it unchanged.
  const Observation paused = Glance();
  Tap("StatePause.OnResumeClicked");
  game.Back();  // Too late to go Home.
  ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay == "interstitial"; }));
  ExpectRunningGame();
  EXPECT_EQ(Glance().board, paused.board);
}

TEST_F(PauseTest, TheBackKeyGoesHome) {
  Play();
  Pause();
  ASSERT_TRUE(WaitForScreen("Pause"));
  game.Back();
  EXPECT_TRUE(WaitForScreen("Home"));
  // The press was used up by the pause menu and did not leave the app.
  EXPECT_EQ(game.machine.system.timesSentToBackground, 0);
}

TEST_F(PauseTest, ALongAbsenceLeavesNothingOfItOverHome) {
  Play();
  StatePause::I().background()->SetUIByAnimationType(AnimationType::FADE);
  Pause();
  ASSERT_TRUE(WaitForScreen("Pause"));
  // An ad on the return could cover Home and hide what is being checked.
  game.SetAds(AdsMode::None);
  // Long enough that the game comes back at Home and not in the pause menu, whose fading
  // background must be gone as well.
  game.Background(8000);
  game.Wait(1);
  EXPECT_TRUE(Observe().HasButton("StateHome.ChooseModeClassic"));
}

TEST_F(PauseTest, ReplayStartsAfreshBelowTenAndOffersTheStartPointsFromTen) {
  Play();
  Pause();
  Tap("StatePause.OnReplayClicked");
  TapToPlay();
  ExpectRunningGame();
  // The saved game had 100 points, so 0 shows that a new one began.
  EXPECT_EQ(Glance().score, 0);

  // The saved game's best number was 9, so the first replay went straight in. Raising the record
  // to 10 makes the same button lead to the choice.
  prefs().SetInt("highestnumber_1", 10);
  Pause();
  Tap("StatePause.OnReplayClicked");
  EXPECT_TRUE(WaitForScreen("StartFrom"));
}

TEST_F(PauseTest, TheModeChoiceSwitchesToEndlessBeforeItIsWonAndRestoresTheOtherGame) {
  GameProgressSnapshot endless = OneMoveFrom(30);
  // Differs from the 100 of the Classic game, so the score tells which of the two was restored.
  endless.score = 4242;
  prefs().SetString("gameprogress_0", endless.ToJson());
  Play();
  // Makes sure that Endless is still locked on Home, since the pause menu has to let the player in
  // regardless.
  ASSERT_LT(prefs().GetInt("highestnumber_1", 0), 25);
  Pause();
  Tap("StatePause.OnChooseModeClicked");
  Tap("StateChooseMode.ChooseModeClassic");  // Already ticked: nothing happens.
  Tap("StateChooseMode.OnCloseClicked");
  Tap("StatePause.OnChooseModeClicked");
  Tap("StateChooseMode.ChooseModeEndless");
  TapToPlay();
  ExpectRunningGame();
  EXPECT_EQ(Glance().score, 4242);
  EXPECT_EQ(prefs().GetInt("mode", -1), 0);
  // The Classic game stays saved while the other one is played.
  EXPECT_NE(prefs().GetString("gameprogress_1"), "");
}

TEST_F(SettingsTest, TheSwitchesSurviveARelaunch) {
  const auto flipAll = [this] {
    Tap("StateHome.OnSettingClicked");
    for (const char* name :
         {"SoundButton.OnClick", "MusicButton.OnClick", "VibrateButton.OnClick"}) {
      Tap(name);
    }
    return std::array{prefs().GetInt("mute", -1), prefs().GetInt("background_music", -1),
                      prefs().GetInt("vibrate", -1)};
  };
  LaunchToHome();
  // Switching off sets both mute keys to 1 but vibration to 0. After the relaunch the same taps
  // give 0, 0, 1; had the values been lost, they would give 1, 1, 0 again.
  EXPECT_EQ(flipAll(), (std::array{1, 1, 0}));
  const int muted = CountEvents("MUTED_MUSIC");
  EXPECT_GT(muted, 0);
  Relaunch();
  EXPECT_EQ(flipAll(), (std::array{0, 0, 1}));
  // The second round turned the music on, and only turning it off is logged.
  EXPECT_EQ(CountEvents("MUTED_MUSIC"), muted);
}

TEST_F(SettingsTest, CopiesTheUserId) {
  LaunchToHome();
  Tap("StateHome.OnSettingClicked");
  Tap("StateSetting.OnCopyClicked");
  EXPECT_TRUE(game.machine.system.clipboard.starts_with("User ID: "));
  // The label changes back by itself: it still says COPIED! after 1.3 seconds and no longer after
  // 1.6.
  game.Wait(1.3);
  EXPECT_TRUE(Observe().Shows("COPIED!"));
  game.Wait(0.3);
  EXPECT_TRUE(Observe().Shows("TAP TO COPY"));
}

TEST_F(SettingsTest, ThePrivacyPageClosesAgainEvenWhenItIsMissing) {
  LaunchToHome();
  Tap("StateHome.OnSettingClicked");
  for (const std::string page : {"privacy.html", "lost.html"}) {
    PolicyController::I().Url = page;
    Tap("PolicyController.ShowPolicy");
    game.Wait(0.5);
    // Checks the premise: the first page exists in the data folder and the second does not.
    EXPECT_EQ(platform::FileExists(game.machine.files.DataPath(page)), page == "privacy.html");
    // Back closes the page that exists, the page's own button the missing one. Neither may send
    // the app to the background.
    page == "privacy.html" ? game.Back() : Tap("PolicyController.HidePolicy");
  }
  EXPECT_EQ(game.machine.system.timesSentToBackground, 0);
  Tap("StateSetting.OnCloseClicked");
  EXPECT_TRUE(WaitForButton("StateHome.ChooseModeClassic"));
}

}  // namespace
}  // namespace tessory
