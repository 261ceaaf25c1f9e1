/*
 * Plays rewarded videos and interstitials through the driver and checks which answer reaches the
 * caller, and when. Note makes a callback that appends to one list, so the list holds the answers
 * of the test in the order they came. Game time decides the outcomes: how long a video has run,
 * and how long ago an interstitial was possible.
 */
#include "foundation/ui/restore_panel.h"
#include "services/ads/ads_limiter.h"
#include "services/ads/ads_manager.h"
#include "services/ads/session_flag.h"
#include "services/overlays/overlay_fixture.h"

namespace tessory {
namespace {

using testing::ElementsAre;

class AdOutcomes : public OverlayTest {
 protected:
  AdOutcomes() { StartAds(); }

  // As the session does.
  void StartAds() {
    LaunchServices();
    AddRestorePanel(SceneRoot());
    AdsLimiter::I().GetCurrentLevel = [] { return 0; };
    // Registered before Load, so that the stored counts have a place to go.
    ads().RegisterSaveData();
    SaveGameManager::I().Load();
    game.Wait(15);
  }

  static AdsManager& ads() { return AdsManager::I(); }
  AdCallback Note() {
    return [this](bool answer) { answers.push_back(answer); };
  }
  void PlayVideo(double seconds) {
    ASSERT_TRUE(ads().ShowRewardVideo(Note(), "Shop"));
    game.Wait(seconds);
  }
  void Dismiss() {
    game.Back();
    game.Wait(3);
  }

  std::vector<bool> answers;
};

TEST_F(AdOutcomes, AWatchedVideoPaysOnceAfterItClosesAndIsCounted) {
  // At 4.5 seconds the video is still up and unanswered. One more second completes it, but the
  // answer waits for the close.
  PlayVideo(4.5);
  EXPECT_EQ(game.State().overlay, "rewarded");
  EXPECT_FALSE(SessionFlag::Enable());
  EXPECT_THAT(answers, ElementsAre());
  game.Wait(1);
  Dismiss();
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(ads().IsAudioPaused());

  // A new launch, so the count of 1 has to come from the saved data.
  StartAds();
  EXPECT_EQ(ads().GetRewardAdsViewNumber(), 1);
}

TEST_F(AdOutcomes, AnAbandonedVideoAnswersFalseAndLeavesNoMarks) {
  PlayVideo(1);
  Dismiss();
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(game.State().overlay, "");
  EXPECT_FALSE(ads().IsRewardShowing());
  EXPECT_FALSE(ads().IsAudioPaused());

  // A second video, watched for 5.5 seconds, shows that the abandoned one blocks nothing.
  PlayVideo(5.5);
  Dismiss();
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdOutcomes, AFailedVideoAnswersFalseWithAnAlertAndAMissingOneNotAtAll) {
  game.SetAds(AdsMode::Fail);
  // The request is accepted and fails later, so the callback gets false. With no ads at all the
  // call itself returns false and the callback stays unused, which is why the list does not grow
  // below.
  PlayVideo(1);
  EXPECT_EQ(game.State().overlay, "alert");
  EXPECT_TRUE(game.State().Shows("There is no rewarded video available at this moment."));
  Dismiss();
  EXPECT_THAT(answers, ElementsAre(false));

  game.SetAds(AdsMode::None);
  EXPECT_FALSE(ads().IsRewardAvailable());
  EXPECT_FALSE(ads().ShowRewardVideo(Note(), "Shop"));
  game.Wait(3);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(ads().IsAudioPaused());
}

TEST_F(AdOutcomes, InterstitialsKeepTheirCoolDown) {
  const auto ask = [&] { ads().ShowInterstitial(Note(), "Gameover"); };
  ask();
  EXPECT_THAT(answers, ElementsAre(false));

  // About 15 seconds after the start was too soon; 16 more end the cool-down.
  game.Wait(16);
  ask();
  EXPECT_TRUE(Settled().Shows("LOADING..."));
  // Asked while the ad above is still loading, this is refused at once. The earlier request is
  // answered later, so its true comes third in the list.
  ask();
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_EQ(Settled().overlay, "interstitial");
  game.Wait(4);
  ask();
  EXPECT_THAT(answers, ElementsAre(false, false, true, false));

  answers.clear();
  game.SetAds(AdsMode::Fail);
  game.Wait(31);
  // The ad counts as available and fails only when shown, which still has to give an answer and
  // bring the sound back.
  ASSERT_TRUE(ads().IsInterstitialAvailabie());
  ask();
  game.Wait(2);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(ads().IsAudioPaused());
}

}  // namespace
}  // namespace tessory
