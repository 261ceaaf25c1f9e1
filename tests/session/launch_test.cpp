/*
 * Checks how long the launch screen stays and which system versions allow the tracking question.
 */
#include "engine/gfx/canvas.h"
#include "platform/storage/files.h"
#include "session/load_scene.h"
#include "support/game_fixture.h"

namespace tessory {
namespace {

using LaunchTest = GameTest;

TEST_F(LaunchTest, TheGameComesAfterThreeSecondsAndTheLaunchScreenThenLeaves) {
  ASSERT_TRUE(platform::WriteFile(game.machine.files.DataPath("remote_config.json"), "{}"));
  game.Launch();
  game.Wait(2.9);
  EXPECT_EQ(Glance().screen, "Launch");
  // The change has to come between 2.9 and 3.2 seconds.
  EXPECT_TRUE(game.WaitUntil([] { return Glance().screen != "Launch"; }, 0.3));
  ASSERT_TRUE(LoadScene::Find());
  EXPECT_EQ(LoadScene::Find()->node().Get<CanvasGroup>()->alpha, 1) << "it still hides the game";
  game.Wait(1.5);
  EXPECT_FALSE(LoadScene::Find());
}

TEST(TrackingVersion, AsksFromFourteenPointFive) {
  for (const char* version : {"14.5", "14.5.1 (18E212)", "15"}) {
    EXPECT_TRUE(LoadScene::ConditionToShowAskingATT(version)) << version;
  }
  // The first fails on its minor number, 4 being below 5. The rest are malformed, and a major
  // number of 15 does not save them.
  for (const char* version : {"14.4.9", "", "15.x", "15."}) {
    EXPECT_FALSE(LoadScene::ConditionToShowAskingATT(version)) << version;
  }
}

}  // namespace
}  // namespace tessory
