/*
 * Tests the cloud services: the check that has to pass before they are used, signing in, the push
 * token, and the reading of two kinds of short text. The first test replaces the cloud app with
 * one that answers on command, to see what happens to callers in between. The sign-in tests launch
 * the usual services and let a moment pass with Run, because a sign-in is not finished when its
 * call returns.
 */
#include "services/analytics/firebase_analytics.h"
#include "services/cloud/firebase_auth.h"
#include "services/cloud/firebase_manager.h"
#include "services/cloud/firebase_messaging.h"
#include "services/online/online_fixture.h"

namespace tessory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A dependency check that the test answers.
struct SlowCloudApp final : sdk::CloudApp {
  // Keeps the reply without calling it, so the check stays open until the test answers.
  void CheckDependencies(sdk::Reply<> reply) override { checks.push_back(std::move(reply)); }
  std::vector<sdk::Reply<>> checks;
};

TEST_F(OnlineTest, CallersWaitInOrderForOneCheckAndOutlastItsFailure) {
  NewRun();
  auto slow = std::make_unique<SlowCloudApp>();
  // Taken before the move: only the pointer changes hands, so the reference stays good while the
  // services keep the app.
  const auto& checks = slow->checks;
  PerRun<sdk::Services>().cloudApp = std::move(slow);
  std::vector<int> ran;
  const auto ask = [&](int id) {
    // `id` is copied because the callback may run long after `ask` has returned.
    FirebaseManager::CheckAndTryInit([&, id] { ran.push_back(id); });
  };

  ask(1);
  ask(2);
  // The second caller joins the check that is already under way.
  ASSERT_EQ(checks.size(), 1u);
  // The failure neither runs nor forgets the two callers, while an event tracked now is not
  // recorded.
  checks[0](sdk::Outcome::Failure("missing"));
  FirebaseAnalytics::Track("dropped");
  EXPECT_THAT(ran, IsEmpty());
  EXPECT_THAT(TakeEvents(), IsEmpty());

  // A new caller after a failure starts a second check. Its success releases 1, 2 and 3 in order,
  // and the fourth runs at once without another check.
  ask(3);
  ASSERT_EQ(checks.size(), 2u);
  checks[1]({});
  ask(4);
  EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(checks.size(), 2u);
}

TEST_F(OnlineTest, ThePlayerIsSignedInAnonymouslyAsTheSameUserAtEachLaunch) {
  Launch();
  ASSERT_EQ(FirebaseAuth::I().LastLoginInfo(), SignInType::Anonymous);
  // A copy, to compare with the user that the next launch signs in.
  const std::string id = FirebaseAuth::I().CurrentUser()->id;
  Launch();
  EXPECT_EQ(FirebaseAuth::I().CurrentUser()->id, id);

  FirebaseAuth::I().SignOut();
  EXPECT_FALSE(FirebaseAuth::I().IsLoggedIn());
}

TEST_F(OnlineTest, ARefusedSignInDoesNotBlockTheNext) {
  Launch();
  FirebaseAuth& auth = FirebaseAuth::I();
  int failures = 0;
  std::vector<bool> answers;
  auth.onLogInFailed.Connect(auth, [&] { ++failures; });
  const auto signInWith = [&](std::string token) {
    auth.SignIn(SignInType::Facebook, {{token, [&](bool success) { answers.push_back(success); }}});
  };

  // Three refusals: no token, a guest, and an empty token. Only the last one passes a callback,
  // hence the single false in `answers`.
  auth.SignIn(SignInType::Facebook);
  auth.SignIn(SignInType::Guest);
  signInWith("");
  Run(0.1f);
  EXPECT_EQ(failures, 3);
  EXPECT_FALSE(auth.IsLoggingIn());

  signInWith("token");
  // Comes while the sign-in with the token is still open. It is turned away with a log line and
  // does not disturb the other, which ends as Facebook.
  auth.SignIn(SignInType::Anonymous);
  EXPECT_TRUE(log.Contains("SignIn: Is logging in"));
  Run(0.1f);
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(auth.LastLoginInfo(), SignInType::Facebook);
}

TEST_F(OnlineTest, ThePushTokenArrivesAndStaysOutOfTheLog) {
  Launch();
  const std::string token = FirebaseMessaging::FirebaseMessagingToken().value;
  ASSERT_FALSE(token.empty());
  EXPECT_TRUE(log.Contains("Received Registration Token"));
  // The arrival may be logged, but never the token itself.
  EXPECT_FALSE(log.Contains(token));
}

TEST(CloudTexts, AreReadOrRefused) {
  EXPECT_EQ(ReadApiLevel("Android OS 13 / API-33 (TQ3A)"), 33);
  // A number must directly follow API-; the 105 in the last text comes after a dash but is no API
  // level.
  for (const char* other : {"", "API-", "API-x", "Linux 5.15.0-105-generic"}) {
    EXPECT_EQ(ReadApiLevel(other), std::nullopt) << other;
  }
  EXPECT_EQ(ConvertToSignInType("GameCenter"), SignInType::GameCenter);
  EXPECT_EQ(ConvertToSignInType("-1"), SignInType::None);
  // Names are read, and so is -1 for None, but another number gives no value at all, which is not
  // the same as None.
  EXPECT_EQ(ConvertToSignInType("4"), std::nullopt);
}

}  // namespace
}  // namespace tessory
