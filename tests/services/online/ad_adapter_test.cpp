/*
 * Runs the ad services against a network that speaks only when a test tells it to, and checks
 * rewards, interstitials and banners against game time. A test calls NewNetwork, which begins a
 * new run and installs the network before the services are added, then StartAds, then lets time
 * pass with Run. The network notes the second of each load, so the expected lists read as
 * timetables.
 */
#include "engine/core/per_run.h"
#include "engine/timing/time.h"
#include "sdk/ads/ad_network.h"
#include "services/ads/ads_manager.h"
#include "services/online/online_fixture.h"

namespace tessory {
namespace {

using sdk::AdNotice;
using testing::ElementsAre;
using testing::IsEmpty;

// Says only what a test has it say, and notes in which second it was asked for what.
class ScriptedNetwork final : public sdk::AdNetwork {
 public:
  std::string Version() const override { return "scripted"; }
  void Initialize(std::string_view, const std::vector<sdk::AdUnit>&) override {}
  void Subscribe(Listener given) override { listener = std::move(given); }
  void TrackNetworkState(bool) override {}
  void OnApplicationPause(bool) override {}
  // A video is on offer at any time, so the tests decide alone when one is shown.
  bool IsRewardedVideoAvailable() const override { return true; }
  // The opening is reported within the call itself; the close and the reward are left to the test.
  void ShowRewardedVideo() override { Say(AdNotice::RewardedOpened); }
  bool IsInterstitialReady() const override { return hasInterstitial; }
  void ShowInterstitial() override {}
  void LoadInterstitial() override {
    Note(interstitialLoads);
    // Noted before it throws, so failed attempts appear in the list as well.
    if (throws) throw std::runtime_error("broken");
  }
  void LoadBanner(sdk::BannerEdge) override {
    Note(bannerLoads);
    if (bannerAnswer) Say(*bannerAnswer);
  }
  void DisplayBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override { Note(bannersDestroyed); }

  // Needs the listener from Subscribe, so the services must have subscribed before a test speaks.
  void Say(AdNotice notice) const { listener.onNotice(notice, 0); }

  Listener listener;
  bool hasInterstitial = false;
  bool throws = false;
  std::optional<AdNotice> bannerAnswer;
  std::vector<int> interstitialLoads, bannerLoads, bannersDestroyed;

 private:
  static void Note(std::vector<int>& seconds) {
    // Rounds to the nearest second: a call at 17.98 is noted as 18, so the length of a frame does
    // not shift the timetable.
    seconds.push_back(static_cast<int>(std::lround(Time::Scaled())));
  }
};

class AdAdapterTest : public OnlineTest {
 protected:
  ScriptedNetwork& NewNetwork() {
    NewRun();
    // The assignment gives back the services' own pointer, so `installed` refers to it and
    // ownership stays there.
    auto& installed = PerRun<sdk::Services>().adNetwork = std::make_unique<ScriptedNetwork>();
    AddOnlineServices(SceneRoot());
    return static_cast<ScriptedNetwork&>(*installed);
  }

  void StartAds() {
    Step();
    AdsManager::I().SetData("");
  }

  void ShowVideo() {
    ASSERT_TRUE(
        AdsManager::I().ShowRewardVideo([this](bool paid) { answers.push_back(paid); }, ""));
    Run(1);
  }

  std::vector<bool> answers;
};

TEST_F(AdAdapterTest, ARewardJustAfterTheClosePaysAndALateOneIsNotCarriedToTheNextVideo) {
  const ScriptedNetwork& network = NewNetwork();
  StartAds();
  const auto say = [&](AdNotice notice, float thenWait) {
    network.Say(notice);
    Run(thenWait);
  };

  ShowVideo();
  say(AdNotice::RewardedClosed, 0.3f);
  // The close alone does not decide: there is a short grace in which the reward may still come,
  // and at 0.3 seconds it pays.
  EXPECT_THAT(answers, IsEmpty());
  say(AdNotice::RewardedEarned, 2);
  EXPECT_THAT(answers, ElementsAre(true));

  ShowVideo();
  say(AdNotice::RewardedClosed, 1);
  // One second after the close the answer is already false. This reward must neither change it nor
  // be kept for the next video.
  say(AdNotice::RewardedEarned, 1);
  EXPECT_THAT(answers, ElementsAre(true, false));

  ShowVideo();
  say(AdNotice::RewardedClosed, 0.1f);
  // The next video cuts the grace short, and pays only at its own close.
  ShowVideo();
  say(AdNotice::RewardedEarned, 2);
  // The third answer is that of the video cut short. The reward belongs to the open fourth one,
  // which has not answered yet.
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  say(AdNotice::RewardedClosed, 2);
  EXPECT_THAT(answers, ElementsAre(true, false, false, true));
  // Four videos were opened, but the count matches the two that paid.
  EXPECT_EQ(AdsManager::I().GetRewardAdsViewNumber(), 2);
}

TEST_F(AdAdapterTest, AnInterstitialIsAskedForOnlyWhileNoneIsReadyOrOnItsWay) {
  ScriptedNetwork& network = NewNetwork();
  network.throws = true;
  StartAds();
  Run(21);
  // A load that throws does not end the attempts: the next one follows 6 seconds later.
  EXPECT_THAT(network.interstitialLoads, ElementsAre(12, 18));

  network.throws = false;
  Run(20);
  network.hasInterstitial = true;
  network.Say(AdNotice::InterstitialReady);
  Run(10);
  // The load at 24 succeeds, so none follows while its answer is awaited, up to about 41 seconds,
  // nor in the ten seconds in which an interstitial is ready.
  EXPECT_THAT(network.interstitialLoads, ElementsAre(12, 18, 24));

  network.hasInterstitial = false;
  Run(2);
  EXPECT_THAT(network.interstitialLoads, ElementsAre(12, 18, 24, 52));
}

TEST_F(AdAdapterTest, TheBannerIsAskedForAgainWhenItFailsSticksOrGoesStale) {
  struct Case {
    std::optional<AdNotice> answer;
    bool online;
    std::vector<int> loads, destroyed;
  };
  // A loaded banner needs one request in 45 seconds. After a failure the next try comes at 10 and
  // then every 8 seconds: 18, 26, 34, 42. A request without any answer is given up at 26, where
  // the banner is destroyed and asked for again. With no network even a loaded banner is requested
  // anew at 42.
  for (const Case& expected : {Case{AdNotice::BannerLoaded, true, {0}, {}},
                               Case{AdNotice::BannerLoadFailed, true, {0, 10, 18, 26, 34, 42}, {}},
                               Case{std::nullopt, true, {0, 26}, {26}},
                               Case{AdNotice::BannerLoaded, false, {0, 42}, {}}}) {
    machine.system.networkReachable = expected.online;
    // Each case has a run of its own, so its seconds count from 0.
    ScriptedNetwork& network = NewNetwork();
    network.bannerAnswer = expected.answer;
    StartAds();
    Run(45);
    EXPECT_EQ(network.bannerLoads, expected.loads);
    EXPECT_EQ(network.bannersDestroyed, expected.destroyed);
  }
}

}  // namespace
}  // namespace tessory
