/*
 * Serves remote configuration bodies and checks which of their values reach the remote values and
 * the live game rules. The fetch starts with the launch, so a body has to be served before it.
 * Each launch rebuilds the runtime but keeps the machine, which lets the tests see whether
 * accepted values outlast a later failure. A rejected value costs only itself: the other keys of
 * the same body still apply.
 */
#include "foundation/constant.h"
#include "services/online/online_fixture.h"
#include "services/remote/firebase_remote_config_mgr.h"

namespace tessory {
namespace {

using testing::Contains;
using testing::ElementsAre;

class RemoteConfigTest : public OnlineTest {
 protected:
  // The address is set before any launch. Tests that use OnlineTest directly run without one.
  RemoteConfigTest() { Configure({{"remoteConfig", {{"url", server.Url("/config")}}}}); }

  void LaunchWith(const Json& config) {
    server.Serve("/config", config.dump());
    Launch();
  }
  static auto& Values() { return FirebaseRemoteConfigMgr::Values(); }
  static auto& Rules() { return Constant::Live(); }
};

TEST_F(RemoteConfigTest, FetchedValuesTuneTheGame) {
  LaunchWith({{"TimePushRow2", "12,12,11.5,11,10"},
              {"TimePushRowEndless", "1, 2, 3, 4"},
              {"BlockRandomRatio2", "1,2,3,0|5,6,7"},
              {"SpinWheelItemRatio", "1,0,0,0,0,0,0,9,5"},
              {"TimeBetween2StopSpin", 1800},
              {"TimeAutoGoHome", "90"},
              {"AFKDuration", 20.0},
              {"RatingOption", "3|x"},
              {"ContinueOption", "1|5,0|6,1|7,0|8"},
              {"EnableStartFromByCoin", true}});

  EXPECT_TRUE(Values().isRemoteConfigInitialized);
  EXPECT_THAT(TakeEvents(), Contains("cloud firebase_load_Success"));
  // Five numbers were sent and the list holds four, so the surplus 10 is dropped.
  EXPECT_THAT(Rules().TIME_PUSH_ROW_LIST, ElementsAre(12, 12, 11.5f, 11));
  EXPECT_THAT(Rules().TIME_PUSH_ROW_ENDLESS_LIST, ElementsAre(1, 2, 3, 4));
  // The two halves around '|' are judged apart: the first is taken, while the refused second
  // leaves its list at 10, 50, 40.
  EXPECT_THAT(Rules().BLOCK_RANDOM_RATIO_PRE_5Z, ElementsAre(1, 2, 3, 0));
  EXPECT_THAT(Rules().BLOCK_RANDOM_RATIO_AFTER_5Z, ElementsAre(10, 50, 40)) << "too short";
  // Nine ratios were sent and eight are kept, so the final 5 is dropped.
  EXPECT_THAT(Values().SPIN_WHEEL_RATIO, ElementsAre(1, 0, 0, 0, 0, 0, 0, 9));
  // The remote number is divided by 3600, so 1800 becomes 0.5.
  EXPECT_EQ(Values().durationBetween2Spin, 0.5f);
  EXPECT_EQ(Rules().TIME_AUTO_GO_HOME, 90);
  EXPECT_EQ(Values().afkDuration, 20);
  // The pieces of "3|x" are read one by one: the first gives 3, and the unreadable second leaves
  // 0.
  EXPECT_EQ(Values().ratingNotShowYet, 3);
  EXPECT_EQ(Values().ratingDidShow, 0);
  EXPECT_EQ(Rules().CONTINUE_CONFIGS, "1|5,0|6,1|7,0|8");
  EXPECT_TRUE(Values().enableStartFromByCoin);
}

TEST_F(RemoteConfigTest, ChoicesOutOfRangeTakeTheirDefault) {
  const struct {
    int remote, rewardToRevive, startFrom;
  } cases[] = {{-1, 3, 0}, {0, 3, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 0}, {5, 3, 0}};
  for (const auto& c : cases) {
    LaunchWith({{"RewardToRevive", c.remote}, {"DefaultStartFrom", c.remote}});
    EXPECT_EQ(Rules().REWARD_TO_REVIVE, c.rewardToRevive) << c.remote;
    EXPECT_EQ(Rules().DEFAULT_START_FROM, c.startFrom) << c.remote;
  }
}

TEST_F(RemoteConfigTest, AValueThatWouldStopTheGameIsSkippedAndCostsNoOther) {
  const auto tuning = [] {
    // The tuple holds copies, so builtIn does not change when later launches change the live
    // values.
    return std::tuple(Rules().TIME_PUSH_ROW_LIST, Rules().BLOCK_RANDOM_RATIO_PRE_5Z,
                      Rules().CONTINUE_CONFIGS, Values().SPIN_WHEEL_RATIO, Values().stopSpinPrice,
                      Values().ratingNotShowYet, Values().AdBeforeCompliment);
  };
  // No online services are added here, so the values are read before any configuration can touch
  // them.
  NewRun();
  const auto builtIn = tuning();

  // The lists fail for a missing number, a zero time, a value that is not finite or does not fit a
  // float, a negative weight, or weights that sum to nothing. Two weights of 2000000000 each fit
  // an int, but their sum of 4000000000 does not. A price has to be a whole number that is not
  // negative.
  const std::pair<const char*, Json> cases[] = {
      {"TimePushRow2", "12,12,11"},
      {"TimePushRow2", "12,0,11,11"},
      {"TimePushRow2", "12,nan,11,11"},
      {"TimePushRow2", "12,12,11,1e99"},
      {"BlockRandomRatio2", "1,2,3,4"},
      {"BlockRandomRatio2", "0,0,0,0|"},
      {"SpinWheelItemRatio", "9,9,9,-1,9,9,9,9"},
      {"SpinWheelItemRatio", "2000000000,2000000000,1,1,1,1,1,1"},
      {"StopSpinPrice", -5},
      {"StopSpinPrice", 6.5},
      {"StopSpinPrice", "ten"},
      {"StopSpinPrice", Json::array({1})},
      {"RatingOption", "4"},
      {"AdBeforeCompliment", "perhaps"},
      {"ContinueOption", "1|30,1|60"},
      {"ContinueOption", "1|30,1|60,1|90,0|-3"},
      {"ContinueOption", "1|30,1|60,1|90,0|9999999999"},
  };
  // The reward rises with each case, 21, then 22 and so on, so a match proves that this body was
  // applied and not one kept from an earlier launch.
  int reward = 20;
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(value.dump());
    const int skipped = log.Count("is skipped");
    LaunchWith({{key, value}, {"FreeCoinReward", ++reward}});
    EXPECT_EQ(tuning(), builtIn);
    EXPECT_EQ(Values().freeCoinReward, reward);
    // The log spans all launches, so the count is compared with the one before. The right side is
    // reached only when no skip was added, and it needs a string value, because get throws on any
    // other type.
    EXPECT_TRUE(log.Count("is skipped") > skipped ||
                log.Contains(value.get<std::string>() + " is incorrect format"));
  }
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheLastGoodValuesInForce) {
  LaunchWith({{"FreeCoinReward", 25}});
  // The failures are a bad status, a body that is not JSON, JSON that is not an object, a server
  // that does not answer and no network. The last two are not undone, so they come after the cases
  // that need an answer.
  const std::function<void()> failures[] = {
      [&] { server.Serve("/config", "{}", 500); },      [&] { server.Serve("/config", "<html>"); },
      [&] { server.Serve("/config", "[1]"); },          [&] { server.Stall("/config"); },
      [&] { machine.system.networkReachable = false; },
  };
  for (const auto& fail : failures) {
    fail();
    TakeEvents();
    Launch();
    // The flag is set after a failed fetch too, so it does not tell success from failure. The
    // event does.
    EXPECT_TRUE(Values().isRemoteConfigInitialized);
    EXPECT_EQ(Values().freeCoinReward, 25);
    EXPECT_THAT(TakeEvents(), Contains("cloud firebase_load_failed"));
  }
}

TEST_F(OnlineTest, WithoutAnAddressTheFileInTheDataFolderIsTheRemoteConfiguration) {
  const std::string path = machine.files.DataPath("remote_config.json");
  platform::WriteFile(path, R"({"StopSpinPrice": 7})");
  Launch();
  EXPECT_EQ(FirebaseRemoteConfigMgr::Values().stopSpinPrice, 7);

  platform::RemoveFile(path);
  Launch();
  // The price is 50 again and not 7, so a value read from the file does not outlast it, unlike one
  // that was fetched.
  EXPECT_EQ(FirebaseRemoteConfigMgr::Values().stopSpinPrice, 50);
  EXPECT_FALSE(log.Contains("is skipped")) << "every built-in default reads";
}

TEST_F(OnlineTest, TheShippedSettingsMakeNoWebRequest) {
  // Launch would wait for requests before each step, and one could be over before it was noticed.
  // Stepping by hand lets the loop look at the client before every frame.
  NewRun();
  AddOnlineServices(SceneRoot());
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_FALSE(machine.http.IsBusy());
    Step();
  }
  EXPECT_TRUE(FirebaseRemoteConfigMgr::Values().isRemoteConfigInitialized);
}

}  // namespace
}  // namespace tessory
