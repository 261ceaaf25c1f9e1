/*
 * Drives the consent form and the tracking prompt through their overlays and checks when the game
 * may go on and what reaches the usage log. UmpManager holds the launch while it waits for
 * consent, and the log has to stay empty without it. Answers outlive a run, so the tests launch
 * again to see whether one is remembered.
 */
#include "sdk/consent.h"

#include "scenes/developer_scenes.h"
#include "sdk/analytics.h"
#include "sdk/permissions.h"
#include "services/consent/ump_manager.h"
#include "services/overlays/overlay_fixture.h"

namespace tessory {
namespace {

using testing::HasSubstr;

class ConsentForm : public OverlayTest {
 protected:
  ConsentForm() { Configure(R"({"consent": {"required": true}})"); }
};

TEST_F(ConsentForm, HoldsTheLaunchAndComesBackUntilItIsAnswered) {
  game.Launch();
  game.Wait(8);
  EXPECT_EQ(game.State().overlay, "consent");
  // Closing is not an answer, so the form is back within the next 8 seconds and the launch is
  // still held.
  Tap("Overlay.Close");
  game.Wait(8);
  EXPECT_EQ(game.State().overlay, "consent");
  EXPECT_TRUE(UmpManager::I().WaitForConsent());
  EXPECT_EQ(UsageLog(), "");

  Tap("Overlay.Accept");
  EXPECT_TRUE(game.WaitUntil([] { return Glance().screen != "Launch"; }));
  // Proves that the log does record after consent, which gives the empty log above its meaning.
  services().crashReporter->LeaveBreadcrumb("agreed");
  EXPECT_THAT(UsageLog(), HasSubstr("agreed"));
}

TEST_F(ConsentForm, ARefusalIsRememberedAndKeepsTheLogEmpty) {
  LaunchServices();
  Tap("Overlay.Decline");
  LaunchServices();
  EXPECT_EQ(Settled().overlay, "");
  // A refusal ends the wait as consent does, but the breadcrumb below is dropped.
  EXPECT_FALSE(UmpManager::I().WaitForConsent());
  services().crashReporter->LeaveBreadcrumb("refused");
  EXPECT_EQ(UsageLog(), "");

  UmpManager::ResetConsent();
  LaunchServices();
  EXPECT_EQ(Settled().overlay, "consent");
}

// Wants consent, and fails at one of the three steps.
struct FailingConsent final : sdk::Consent {
  explicit FailingConsent(int step) : failing(step) {}
  // Steps count from 0: update, load, show. The status stays Required throughout, so it is the
  // error and not a new status that ends the wait.
  void Answer(int step, const sdk::Reply<>& reply) const {
    reply(step == failing ? sdk::Outcome::Failure("broken") : sdk::Outcome{});
  }
  void UpdateInformation(bool, sdk::Reply<> reply) override { Answer(0, reply); }
  void LoadForm(sdk::Reply<> reply) override { Answer(1, reply); }
  void ShowForm(sdk::Reply<> reply) override { Answer(2, reply); }
  sdk::ConsentStatus Status() const override { return sdk::ConsentStatus::Required; }
  bool IsFormAvailable() const override { return true; }
  void Reset() override {}

  int failing;
};

TEST_F(ConsentForm, AnyErrorEndsTheWait) {
  game.Launch({"Empty", [](Node&) {}});
  for (const int step : {0, 1, 2}) {
    // The failing service has to be in place before the manager is added, since the manager works
    // with it from its first frame.
    services().consent = std::make_unique<FailingConsent>(step);
    const UmpManager& manager = SceneRoot().AddChild("Consent").Add<UmpManager>();
    // The failing service replies at once, yet the wait lasts until frames have run.
    EXPECT_TRUE(manager.WaitForConsent());
    game.Wait(0.1);
    EXPECT_FALSE(manager.WaitForConsent()) << step;
  }
}

using TrackingPrompt = OverlayTest;

TEST_F(TrackingPrompt, AllowingStartsTheGameAndIsNotAskedAgain) {
  game.Launch(FindDeveloperScene("TrackingPrompt"));
  game.Wait(0.5);
  Tap("ATTController.OnAllowclicked");
  EXPECT_EQ(Settled().overlay, "permission");
  Tap("Overlay.Accept");
  // The manager appears when the game starts, so its presence stands for the start. The direct
  // request below opens nothing, because the answer is remembered.
  EXPECT_TRUE(game.WaitUntil([] { return UmpManager::Find() != nullptr; }, 3));
  EXPECT_EQ(prefs().GetInt("ShowATT"), 1);
  services().permissions->Request(sdk::Permission::Tracking);
  EXPECT_EQ(Settled().overlay, "");
}

TEST_F(TrackingPrompt, AfterARefusalTwoTapsStartTheGameOnce) {
  game.Launch(FindDeveloperScene("TrackingPrompt"));
  Tap("ATTController.OnAllowclicked");
  Tap("Overlay.Close");
  game.Wait(3);
  // A refusal alone does not start the game; a tap on the background does.
  EXPECT_EQ(UmpManager::Find(), nullptr);
  Tap("ATTController.OnBackgroundClicked");
  Tap("ATTController.OnBackgroundClicked");
  game.Wait(2);
  // A second start would add a second manager, so counting them shows that the second tap did
  // nothing.
  int launches = 0;
  SceneRoot().ForEach<UmpManager>([&](UmpManager&) { ++launches; });
  EXPECT_EQ(launches, 1);
}

}  // namespace
}  // namespace tessory
