// A kill at any statement of an action that stores several values keeps all of them or none.

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/cell.h"
#include "foundation/record/game_progress_snapshot.h"
#include "platform/storage/files.h"
#include "platform/time/date_time.h"
#include "rewards/goals/rules/stored_goals.h"

namespace tessory {
namespace {

using Json = nlohmann::json;

// tessory-drive as a process of its own, asked one command at a time.
class DriverProcess {
 public:
  // Starts the driver with its input and output in this object's hands. Throws if the pipes cannot
  // be made; a failed exec shows later, as an exit status of 127.
  explicit DriverProcess(const std::string& folder) {
    const std::string program = TESSORY_BUILD_DIR "/tessory-drive";
    const char* argv[] = {program.c_str(), "--data-dir", folder.c_str(), nullptr};
    int commands[2], answers[2];
    // Commands go through a socket because send() can take MSG_NOSIGNAL. Close-on-exec matters as
    // several threads start drivers at once: a driver that inherited another's descriptors would
    // keep them open, and the end of that other's output would not be seen in time.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, commands) != 0 ||
        pipe2(answers, O_CLOEXEC) != 0) {
      throw std::runtime_error("no pipes");
    }
    pid_ = fork();
    if (pid_ == 0) {
      // The copies that dup2 makes do not carry the close-on-exec flag, so these three survive
      // execv.
      dup2(commands[1], STDIN_FILENO);
      dup2(answers[1], STDOUT_FILENO);
      // Error output joins the answers, so Ask and Wait collect it in `said`.
      dup2(answers[1], STDERR_FILENO);
      execv(argv[0], const_cast<char* const*>(argv));
      // Not exit(), which would run the parent's exit handlers and flush its buffers a second
      // time.
      _exit(127);
    }
    // The parent must not hold the child's ends, or reading would never meet the end of the
    // output.
    close(commands[1]);
    close(answers[1]);
    in_ = commands[0];
    out_ = answers[0];
  }
  ~DriverProcess() {
    // After Wait has run, pid_ is 0 and neither of these does anything more.
    if (pid_ > 0) kill(pid_, SIGKILL);
    Wait();
  }
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // Null once the process has ended. Lines that are not answers, such as reports, are kept aside.
  Json Ask(const std::string& command) {
    const std::string line = command + "\n";
    // The driver may be dead already, and without MSG_NOSIGNAL the write would then end the test
    // with SIGPIPE.
    if (send(in_, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line)) return Json();
    for (std::string answer; ReadLine(answer);) {
      if (answer.starts_with("{\"ok\"")) return Json::parse(answer);
      said += answer + "\n";
    }
    return Json();
  }

  // The process must still be running: value() throws on the null that Ask gives after its end.
  Json Stored(const std::string& key) { return Ask("pref " + key).value("value", Json()); }

  // The exit status, or 128 and the signal that ended it.
  int Wait() {
    if (pid_ <= 0) return status_;
    // Closing the input tells a driver that is still running that no more commands come. Its
    // output is read to the end before waitpid, since a full pipe would block it and neither side
    // would go on.
    close(in_);
    for (std::string line; ReadLine(line);) said += line + "\n";
    close(out_);
    int ending = 0;
    // Clearing pid_ makes a second call return the stored status.
    waitpid(std::exchange(pid_, 0), &ending, 0);
    // A kill by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(ending) ? WEXITSTATUS(ending) : 128 + WTERMSIG(ending);
    return status_;
  }

  std::string said;

 private:
  bool ReadLine(std::string& line) {
    line.clear();
    for (char c = 0;;) {
      // One byte at a time, so that nothing beyond the line is taken. A last line without a
      // newline still counts; false means that the output ended with nothing left.
      if (read(out_, &c, 1) != 1) return !line.empty();
      if (c == '\n') return true;
      line += c;
    }
  }

  pid_t pid_ = 0;
  int in_ = -1, out_ = -1, status_ = 0;
};

constexpr char kStart[] = "2026-03-10T12:00:00";
constexpr char kAwait[] = "await ";

// A bottom row, and what its blocks carry.
GameProgressSnapshot Row(std::array<int, kBoardCols> values, int highest) {
  GameProgressSnapshot game{.score = 100, .numBlock20 = 2, .highestNum = highest, .startFrom = 5};
  for (int col = 0; col < kBoardCols; ++col) game.blocks[{kBottomRow, col}].num = values[col];
  return game;
}

// A board that the next row ends.
GameProgressSnapshot FullBoard(int highest) {
  GameProgressSnapshot game{.score = 4315, .numBlock20 = 2, .highestNum = highest, .startFrom = 5};
  // Numbers run from highest down to highest - 6. Side by side they differ by 3 or 4 and one above
  // the other by 2 or 5, so no two neighbours are equal: with 12, the top row begins 12, 9, 6.
  for (const Cell cell : kCellsFromTop)
    game.blocks[cell].num = highest - (cell.row * 2 + cell.col * 3) % 7;
  game.timeRemaining = 1;
  return game;
}

using Record = std::vector<std::pair<std::string, Json>>;

// A player past the tutorials and today's bonus, with 500 coins and goals that count merges and
// spent coins. The best score is out of reach, so that the score counting up stores nothing.
Record Player() {
  const std::string today = DateTime::FromIso(kStart)->ToStored();
  using enum GoalType;
  using enum DailyGoalKeys;
  const auto goal = [](GoalType kind, DailyGoalKeys key, int required) {
    return Goal{
        .requiredData = required, .frequency = Frequency::LOW, .prefsKey = key, .goalType = kind};
  };
  return {{"finishTutorial", 1},
          {"did_complete_tutorial", 1},
          {"UNLOCKED_BOOSTER_REFILL_TIME", 1},
          {"UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS", 1},
          {"first_day_daily_bonus", today},
          {"last_time_claim_daily_bonus", today},
          {"daily_bonus_count", 1},
          {"rate", 1},
          {"highestnumber_1", 25},
          {"unlockedEndlessMode", 1},
          {"firstTimePlayEndless", 1},
          {"DAILY_GOALS",
           GoalsToJson({goal(MERGE_BLOCK, MERGE_X_BLOCK, 50), goal(SPEND_COIN, SPEND_X_COIN, 500),
                        goal(WATCH_VIDEO, WATCH_VIDEO_ONCE, 1)})},
          {"DAILY_GOALS_TIME", today},
          {"coin", 500},
          {"PiggyBankProgress", 0},
          {"bestscore_1", "oIYBAAAAAAA="}};
}

struct Action {
  const char* name;
  Record record;
  // Written to the data folder's remote configuration.
  const char* remote;
  // Commands, and `await NAME` for a button to come within reach.
  std::vector<std::string> reach;
  // The action itself; its statements are the ones counted and cut short.
  std::vector<std::string> act;
  // Stored values that must come out of a kill all old or all new.
  std::vector<std::string> keys;
};

const std::vector<std::string> kPlay = {"launch",
                                        "await StateHome.ChooseModeClassic",
                                        "tap StateHome.ChooseModeClassic",
                                        "await StateGame.OnTapToPlay",
                                        "tap StateGame.OnTapToPlay",
                                        "wait 2"};
constexpr char kNoRows[] = R"({"TimePushRow2": "200,200,200,200"})";

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& next) {
  first.insert(first.end(), next.begin(), next.end());
  return first;
}

// Appends rather than replaces: Reach stores the pairs in order, so a highestnumber_1 of 12 added
// here takes the place of Player's 25.
Record With(Record record, const Record& more) {
  record.insert(record.end(), more.begin(), more.end());
  return record;
}

Json Saved(const GameProgressSnapshot& game) { return game.ToJson(); }

std::vector<Action> Actions() {
  // The 3 at row 7, column 1 is dragged to column 0, right above the 3 that carries the coin.
  GameProgressSnapshot dropOntoCoin = Row({3, 5, 7, 8, 9, 10}, 24);
  dropOntoCoin.blocks[{kBottomRow, 0}].rewards.coin = true;
  dropOntoCoin.blocks[{kBottomRow - 1, 1}].num = 3;
  // The second of the two 2s carries the key, so merging them brings the unlock.
  GameProgressSnapshot key = Row({2, 2, 9, 5, 8, 5}, 9);
  key.blocks[{kBottomRow, 1}].rewards.key = true;
  // Two 24s merge into 25, one above the highest number so far, which brings up the praise.
  GameProgressSnapshot praise = Row({24, 24, 5, 7, 8, 5}, 24);
  praise.numBlock20 = 0;
  praise.blocks[{kBottomRow, 1}].rewards.coin = true;
  // Ties the 7 to the 8 beside it, which gives the saw a connector to remove.
  GameProgressSnapshot joined = Row({3, 3, 5, 7, 8, 5}, 8);
  joined.connectors = {{{kBottomRow, 3}, {kBottomRow, 4}}};
  // Without stock, the booster buttons lead to the shop: in play they take from the stock.
  const Record stock = {{"refill_time", 2}, {"remove_all_connection", 2}};
  // FullBoard is lost without a move, so waiting for the button is enough.
  const std::vector<std::string> lose = {"await StateContinue.OnContinueByCoinClicked"};
  // Shared by the saw and the clock: a key that an action leaves alone does not count in KillAt.
  const std::vector<std::string> booster = {"coin", "refill_time", "remove_all_connection",
                                            "STATISTIC_DATA_NORMAL", "gameprogress_1"};
  // The daily bonus starts from a nearly bare record, because Player has claimed today's already.
  return {
      {"a merge onto a coin block",
       With(Player(), {{"gameprogress_1", Saved(dropOntoCoin)}}),
       kNoRows,
       kPlay,
       {"drag 7,1 7,0", "wait 1"},
       {"MERGE_X_BLOCK", "coin", "STATISTIC_DATA_NORMAL", "gameprogress_1"}},
      {"a key's unlock",
       With(Player(), {{"gameprogress_1", Saved(key)}}),
       kNoRows,
       Then(kPlay, {"drag 8,0 8,1", "await PageViewBlockMgr.OnButtonUnlockCliked"}),
       {"tap PageViewBlockMgr.OnButtonUnlockCliked", "wait 1"},
       {"PACKAGE.TIME_FREE_KEY", "packages/blocks/jewel", "packages/blocks/jewel_unlocked_items",
        "packages/blocks/jewel_using_block", "packages/blocks/skin/", "gameprogress_1"}},
      {"a praise's claim",
       With(Player(), {{"gameprogress_1", Saved(praise)}}),
       kNoRows,
       Then(kPlay, {"drag 8,0 8,1", "await Compliment.OnButtonNextClicked",
                    "tap Compliment.OnButtonNextClicked", "await StateGetReward.OnClaimClicked"}),
       {"tap StateGetReward.OnClaimClicked", "wait 1"},
       {"coin", "PiggyBankProgress", "gameprogress_1"}},
      {"a shop row bought with coins",
       Player(),
       "{}",
       {"launch", "await StateHome.OnButtonShopClicked", "tap StateHome.OnButtonShopClicked",
        "await PanelBuyBooster.OnBuyBooster"},
       {"tap PanelBuyBooster.OnBuyBooster", "wait 1"},
       {"SPEND_X_COIN", "coin", "refill_time"}},
      {"a continue for coins",
       With(Player(), {{"highestnumber_1", 12}, {"gameprogress_1", Saved(FullBoard(12))}}),
       "{}",
       Then(kPlay, lose),
       {"tap StateContinue.OnContinueByCoinClicked", "wait 1"},
       {"SPEND_X_COIN", "coin", "STATISTIC_DATA_NORMAL", "gameprogress_1"}},
      {"a start-from for coins",
       With(Player(), {{"highestnumber_1", 18}, {"gameprogress_1", Saved(FullBoard(18))}}),
       R"({"EnableStartFromByCoin": true})",
       Then(Then(kPlay, lose),
            {"tap StateContinue.OnNothanksClicked", "await StateEnd.OnReplayClicked",
             "tap StateEnd.OnReplayClicked", "await StateStartFrom.SelectStartFromLevel3",
             "tap StateStartFrom.SelectStartFromLevel3", "wait 0.5"}),
       {"tap StateStartFrom.OnButtonPlayClicked", "wait 1"},
       {"SPEND_X_COIN", "coin", "startPoint", "playCount", "gameprogress_1"}},
      {"the saw used in play",
       With(Player(), With(stock, {{"gameprogress_1", Saved(joined)}})),
       kNoRows,
       kPlay,
       {"tap BoosterItem.OnBoosterClicked 1"},
       booster},
      {"the clock used in play",
       With(Player(), With(stock, {{"gameprogress_1", Saved(joined)}})),
       kNoRows,
       kPlay,
       {"tap BoosterItem.OnBoosterClicked 0"},
       booster},
      {"the daily bonus's claim",
       {{"finishTutorial", 1}, {"did_complete_tutorial", 1}},
       "{}",
       {"launch", "await PopUpDailyBonus.OnClaim"},
       {"tap PopUpDailyBonus.OnClaim", "wait 1"},
       {"coin", "daily_bonus_count", "last_time_claim_daily_bonus", "first_day_daily_bonus",
        "firebase_daily_reward_continous_times", "ended_streak_daily_bonus"}},
  };
}

using Values = std::vector<Json>;

class KillTableTest : public testing::Test {
 protected:
  // Stores the record and plays up to the action. False, with a reason, if the road fails.
  static bool Reach(DriverProcess& driver, const Action& action, std::string& failure) {
    // Stored before the first command of `reach`, which is the launch, and written as JSON, so
    // strings keep their quotes.
    for (const auto& [key, value] : action.record) driver.Ask("pref " + key + " " + value.dump());
    for (const std::string& command : action.reach) {
      if (command.starts_with(kAwait) && !Await(driver, command.substr(std::strlen(kAwait)))) {
        failure = command + " never came";
        return false;
      }
      if (!command.starts_with(kAwait) && !driver.Ask(command).value("ok", false)) {
        failure = command + " failed";
        return false;
      }
    }
    return true;
  }

  static bool Await(DriverProcess& driver, const std::string& button) {
    // Looks before it waits, and gives up after 240 waits of 0.25, which make 60 seconds.
    for (int tries = 0; tries < 240; ++tries) {
      const Json seen = driver.Ask("state");
      for (const Json& each : seen.value("buttons", Json::array())) {
        if (each["name"] == button) return true;
      }
      driver.Ask("wait 0.25");
    }
    return false;
  }

  static Values Read(DriverProcess& driver, const Action& action) {
    Values values;
    for (const std::string& key : action.keys) values.push_back(driver.Stored(key));
    return values;
  }

  std::string Folder(const Action& action, int n) {
    const std::string folder = scratch.Path(fmt::format("{}-{}", &action - actions.data(), n));
    std::filesystem::create_directories(folder);
    platform::WriteFile(folder + "/remote_config.json", action.remote);
    return folder;
  }

  // Empty when the kill before statement n of the action kept the action whole or not at all.
  std::string KillAt(const Action& action, int n, const Values& before, const Values& after) {
    const std::string folder = Folder(action, n);
    std::string failure;
    {
      DriverProcess driver(folder);
      if (!Reach(driver, action, failure)) return failure;
      // The driver's count already includes what came before the action: with 40 so far, n = 3
      // ends it at 43.
      const int start = driver.Ask("statements")["statements"];
      driver.Ask(fmt::format("end-at-statement {}", start + n));
      // Answers are not checked, as the process dies partway and Ask then returns null.
      for (const std::string& command : action.act) driver.Ask(command);
      // Another ending, such as a crash or a normal exit, proves nothing about the kill.
      if (const int status = driver.Wait(); status != 128 + SIGKILL)
        return fmt::format("ended with {}, not a kill: {}", status, driver.said);
    }
    // A new process has only what reached the disk. The values are read before the launch below,
    // which writes to the record itself.
    DriverProcess relaunched(folder);
    const Values kept = Read(relaunched, action);
    std::string keptBefore, keptAfter, neither;
    for (size_t i = 0; i < kept.size(); ++i) {
      const std::string text = kept[i].dump();
      // A saved game is too long to read in a message.
      const std::string seen = fmt::format("{} {}", action.keys[i],
                                           text.size() > 40 ? text.substr(0, 32) + "..." : text);
      // A key that the action does not change fits both sides and tells nothing.
      if (kept[i] == before[i] && kept[i] == after[i]) continue;
      std::string& list = kept[i] == after[i]    ? keptAfter
                          : kept[i] == before[i] ? keptBefore
                                                 : neither;
      list += (list.empty() ? "" : ", ") + seen;
    }
    // A new coin count beside an old saved game fails; all new or all old passes. A value that is
    // neither fails in either case.
    if (!(keptBefore.empty() || keptAfter.empty()) || !neither.empty()) {
      failure = fmt::format(
          "kept {} as after, but {} as before{}{}", keptAfter.empty() ? "none" : keptAfter,
          keptBefore.empty() ? "none" : keptBefore, neither.empty() ? "" : ", and ",
          neither.empty() ? "" : neither + " as neither");
    }
    // The game must also run from what was kept, and end by itself with status 0.
    relaunched.Ask("launch");
    relaunched.Ask("wait 5");
    if (relaunched.Ask("state").value("screen", "Launch") == "Launch")
      failure += "; the relaunch never starts";
    relaunched.Ask("quit");
    if (relaunched.Wait() != 0) failure += "; the relaunch fails: " + relaunched.said;
    return failure;
  }

  platform::TemporaryFolder scratch;
  const std::vector<Action> actions = Actions();
};

// First runs each action uninterrupted, to count its statements and take its values before and
// after. Then repeats it in a new folder for each statement, with a kill there. An action of 5
// statements thus gives 5 kills.
TEST_F(KillTableTest, AKillAtAnyStatementOfAnActionKeepsAllOfItOrNone) {
  struct Kill {
    const Action* action;
    int n, of;
    Values before, after;
    std::string failure;
  };
  std::vector<Kill> kills;
  for (const Action& action : actions) {
    DriverProcess driver(Folder(action, 0));
    std::string failure;
    ASSERT_TRUE(Reach(driver, action, failure)) << action.name << ": " << failure;
    const Values before = Read(driver, action);
    const int start = driver.Ask("statements")["statements"];
    for (const std::string& command : action.act) {
      // Here the commands must succeed, or the values taken as `after` would be wrong.
      ASSERT_TRUE(driver.Ask(command).value("ok", false)) << action.name << ": " << command;
    }
    const int statements = driver.Ask("statements")["statements"].get<int>() - start;
    const Values after = Read(driver, action);
    // Without statements or a change, the kills below would pass and prove nothing.
    ASSERT_GT(statements, 0) << action.name;
    ASSERT_NE(before, after) << action.name;
    for (int n = 1; n <= statements; ++n)
      kills.push_back({&action, n, statements, before, after, ""});
  }

  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  // hardware_concurrency() may return 0 when it cannot tell, so there are at least two workers.
  for (unsigned worker = 0; worker < std::max(2u, std::thread::hardware_concurrency()); ++worker) {
    workers.emplace_back([&] {
      // The atomic counter hands out an index once, so no two workers write to the same Kill, and
      // the vector itself no longer grows. No lock is needed.
      for (size_t i; (i = next++) < kills.size();) {
        Kill& kill = kills[i];
        kill.failure = KillAt(*kill.action, kill.n, kill.before, kill.after);
      }
    });
  }
  // Destroying the jthreads joins them, so the failures are complete before they are read.
  workers.clear();
  for (const Kill& kill : kills) {
    if (!kill.failure.empty())
      ADD_FAILURE() << kill.action->name << ", N=" << kill.n << " of " << kill.of << ": "
                    << kill.failure;
  }
}

// What the driver has answered is on the disk when a kill comes next: what the launch writes, and a
// value stored while the game holds its commits for a payment that waits for a slide.
TEST_F(KillTableTest, WhatTheDriverAnsweredIsOnTheDiskAtAKill) {
  {
    const std::string folder = scratch.Path("launch");
    std::filesystem::create_directories(folder);
    DriverProcess driver(folder);
    // The scope ends without a quit, so the destructor kills the driver right after its answer.
    ASSERT_TRUE(driver.Ask("launch").value("ok", false));
  }
  EXPECT_FALSE(DriverProcess(scratch.Path("launch")).Stored("DAILY_GOAL_DATE_CREATED").is_null());

  // The held 4 leaves its column, so the 2 above it falls onto the other and slides into it; the 4
  // merges with the 4 that carries a coin during that slide.
  GameProgressSnapshot game = Row({5, 2, 7, 8, 9, 10}, 24);
  game.blocks[{kBottomRow, 1}].rewards.coin = true;
  game.blocks[{kBottomRow - 1, 1}].num = game.blocks[{kBottomRow - 1, 3}].num = 4;
  game.blocks[{kBottomRow - 1, 3}].rewards.coin = true;
  game.blocks[{kBottomRow - 2, 1}].num = 2;
  const Action held{"a store during a held payment",
                    With(Player(), {{"gameprogress_1", Saved(game)}}),
                    kNoRows,
                    kPlay,
                    {},
                    {}};
  const std::string folder = Folder(held, 0);
  {
    DriverProcess driver(folder);
    std::string failure;
    ASSERT_TRUE(Reach(driver, held, failure)) << failure;
    const Json cells = driver.Ask("state")["cells"];
    // Turns a board position into pixels, with the first cell as origin and the second at row 8,
    // column 5. Column 1.25 lies a quarter of the way from column 1 to column 2.
    const auto at = [&cells](double row, double col) {
      const double x = cells[0][0], y = cells[0][1];
      return fmt::format("{} {}", x + (cells[1][0].get<double>() - x) * col / 5,
                         y + (cells[1][1].get<double>() - y) * row / 8);
    };
    driver.Ask("down " + at(7, 1));
    for (int step = 1; step <= 4; ++step) driver.Ask("move " + at(7, 1 + step / 4.0));
    driver.Ask("wait 0.05");
    // Stops at column 2.75, with the pointer still down.
    for (int step = 1; step <= 3; ++step) driver.Ask("move " + at(7, 2 + step / 4.0));
    // The 5 shows that the 4s have merged, so the payment is pending when the mark is stored.
    ASSERT_EQ(driver.Ask("state")["board"][7][3], 5);
    ASSERT_TRUE(driver.Ask("pref mark \"answered\"").value("ok", false));
  }
  DriverProcess relaunched(folder);
  EXPECT_EQ(relaunched.Stored("mark"), "answered");
  EXPECT_EQ(relaunched.Stored("coin"), 500) << "the payment waits for the slide's save";
}

}  // namespace
}  // namespace tessory
